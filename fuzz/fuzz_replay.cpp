// A replay file with its verification block, as the replay screen and a watched game read
// it: the header, the chapter blocks and the block after them; a file that loads is then
// started and played for a few ticks, so that what its records feed (lives, the summed
// records, the score) runs too.
#include <cstddef>
#include <cstdint>
#include "fuzz_files.h"
#include "game/score.h"
#include "persist/replay_file.h"
#include "persist/replay_trailer.h"
#include "platform/platform.h"
#include "stage/game_flow.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    qv::fuzz::EnterWorkFolder();
    return plat::Init(plat::Backend::Null, {});
  }();
  (void)ready;
  qv::fuzz::WriteInput(qv::ReplayPath(0), data, size);
  qv::ReplayHeader shown;
  qv::ReadReplayHeader(shown, 0);
  qv::ReplayTrailer trailer;
  qv::DecodeTrailer(qv::ReadReplayTrailer(0), trailer);
  if (!shown.IsReplay()) return 0;
  qv::ResetWorld();
  qv::StartGame(shown.startChapter, false, 0, shown.gameKind);
  for (int tick = 0; tick < 4; ++tick) qv::GameTick();
  return qv::TotalScore() < 0 || qv::TotalSpringRate() < 0 ? 1 : 0;
}
