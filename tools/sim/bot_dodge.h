// The bot's look-ahead: before it moves, it checks the move it wants against where the
// bullets and laser pieces of the other colour and the enemy bodies will be over the next
// frames, and when that move would bring one too close it takes the safest of its moves
// instead (the eight directions and standing, at full and at slow speed).
#pragma once

namespace qv::sim {

struct BotMove {
  int buttons = 0;  // direction buttons, and slow when it moves slowly
};

// The move to make, given the direction buttons the bot wants.
BotMove SafeMove(int wanted);

}  // namespace qv::sim
