#include "game/game_state.h"

namespace qv {

GameFlow game;
PendingTransition transition;

}  // namespace qv
