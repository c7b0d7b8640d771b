#include "scenes/replay_mark.h"

#include "game/game_state.h"
#include "persist/replay_file.h"
#include "scenes/scene_draw.h"

namespace qv {
namespace {
// Under the left column's counters, clear of the field.
constexpr double kMarkX = 20, kMarkY = 556;
}  // namespace

void DrawReplayMark() {
  if (!game.InGame || !game.replayPlayback) return;
  plat::SetBlend(plat::kBlendAlpha, 255);
  DrawText(kMarkX, kMarkY, "■回放　" + replayHeader.name, 1);
}

}  // namespace qv
