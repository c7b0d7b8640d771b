// Calith's first three phases, one idea each. `t` is the tick within the phase, counted
// from the end of the breath that opens it; each is called every tick.
#pragma once
#include "bosses/cali/cali.h"

namespace qv::cali {

// Every phase opens with a breath: the field clears and she takes her post unharmed.
constexpr int kBreathTicks = 90;

// Her aimed fives stream on the ship in her colour while her ghosts' volleys fall straight
// in the other: eat the stream between the two fences, and switch with her.
void MirrorVolley(C_CaliObj& b, int t);
// She borrows the ship's release: twelve homing lasers of her colour, a full gauge to eat
// and spend back on her, shoving the ship towards slow rows of the other colour.
void BorrowedRelease(C_CaliObj& b, int t);
// Cherry cores thrown to the flanks shoot at the ship; a core shot down scatters its
// leaves, which fall: choose where and when to kill.
void FallingLeaves(C_CaliObj& b, int t);
// Falling leaves drifting through the field, one every `every` ticks.
void LeafDrizzle(int t, int every);

}  // namespace qv::cali
