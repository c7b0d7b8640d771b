#include "game/achievements.h"

#include "game/game_state.h"
#include "persist/records.h"
#include "persist/settings.h"

namespace qv {

namespace {

bool Condition(int flag) {
  switch (flag) {
    case 1: return game.current.hits == 0;
    case 16: case 17: case 18: return game.category == flag - 16;
    case 23: case 24: case 25:
      return game.category == flag - 19 && game.current.battleReleases >= 100;
    case 26: return game.noShot;
    case 27: return (Settings.noShotClears & 0x1F) == 0x1F;
    default: return true;
  }
}

}  // namespace

void UnlockAchievement(int flag) {
  if (game.replayPlayback || game.unranked || game.gameKind == kPractice) return;
  if (!Condition(flag)) return;
  SetAchievement(flag);
}

}  // namespace qv
