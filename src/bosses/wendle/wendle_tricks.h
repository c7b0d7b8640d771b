// Wendle's six tricks, one idea each, over 120-tick beats. `t` is the tick within the trick;
// `light` plays it at half its rate, for when two play at once.
#pragma once
#include "bosses/boss.h"

namespace qv::wendle {

enum Trick : int {
  kRain,         // drops of two colours falling from above; the heavier colour turns each beat
  kRebound,      // fans thrown at a side wall that come back in the other colour
  kPaperTrail,   // trails that shed talismans sideways, which then speed away
  kThreads,      // thin lasers weaving towards the ship, the colour turning each volley
  kPendulums,    // two thick lasers of opposite colour swinging mirrored across the field
  kClosingFans,  // fans from both her flanks folding into lanes at the ship
  kTricks
};
constexpr int kBeatTicks = 120;
// Every trick fires until this tick of its last beat, then breathes.
constexpr int kTrickRest = 30;

void PlayTrick(C_BossObj& b, int trick, int t, int length, bool light);

// The timelines the tricks fire with, built afresh when the fight begins.
void BuildTimelines();

}  // namespace qv::wendle
