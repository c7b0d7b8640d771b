/*
 * Defines the shared game state and the single pending transition; a request fills the latter but
 * leaves pendingRestart untouched.
 */
#include "game/game_state.h"

namespace qv {

GameFlow game;
PendingTransition transition;

void RequestTransition(int kind, int delay, int chapter, int replaySlot, bool white) {
  transition.pendingKind = kind;
  transition.pendingDelay = delay;
  transition.pendingChapter = chapter;
  transition.pendingReplaySlot = replaySlot;
  transition.fadeWhite = white;
}

}  // namespace qv
