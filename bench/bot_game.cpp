#include "bot_game.h"

#include <unistd.h>

#include "input/buttons.h"

namespace qv::bench {

FreshWorkFolder::FreshWorkFolder() {
  char dir[] = "/tmp/qv-bench-XXXXXX";
  if (mkdtemp(dir) && chdir(dir) == 0) path = dir;
}

FreshWorkFolder::~FreshWorkFolder() {
  if (!path.empty()) std::filesystem::remove_all(path);
}

ProgramOptions BotGame(const sim::GameRunOptions& run, plat::Backend backend, std::function<void(int)> eachFrame) {
  ProgramOptions o = UnattendedRun(backend);
  o.beforeFrame = [&run, eachFrame = std::move(eachFrame)](int frame) {
    if (frame == 0) sim::StartGameRun(run);
    SetInjectedButtons(sim::BotButtons());
    if (eachFrame) eachFrame(frame);
  };
  return o;
}

}  // namespace qv::bench
