// What the benchmarks that play chapter 1 with the simulator's bot share: a work folder of
// their own, and the frame loop's options for a bot game.
#pragma once
#include <filesystem>
#include <functional>

#include "app/program.h"
#include "game_run.h"
#include "platform/platform.h"

namespace qv::bench {

// A fresh folder made the working folder, and removed again: each run is a first start
// (settings saved by an earlier run, the controls card seen, would start the game at
// another frame). `path` is empty when it could not be made.
struct FreshWorkFolder {
  std::filesystem::path path;
  FreshWorkFolder();
  ~FreshWorkFolder();
  FreshWorkFolder(const FreshWorkFolder&) = delete;
  FreshWorkFolder& operator=(const FreshWorkFolder&) = delete;
};

// The frame loop on `backend`, silent and on the virtual clock, starting `run` on its first
// frame and letting the bot press the buttons before each; `eachFrame` runs after that.
// `run` must outlive the loop.
ProgramOptions BotGame(const sim::GameRunOptions& run, plat::Backend backend,
                       std::function<void(int)> eachFrame = nullptr);

}  // namespace qv::bench
