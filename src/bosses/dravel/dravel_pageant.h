// The great tree's pageant while the spring countdown runs: one set piece from each of its
// beats on (petals drifting, roots rising as beams, buds bursting into food, branches turning
// as beams and flowering, leaves falling, wind, then all at once). Rich food, light killers.
#pragma once
#include "bosses/boss.h"

namespace qv::dravel {

// The ticks of the pageant at which a new set piece begins.
constexpr int kBeats[] = {700, 1400, 2200, 2320, 3200, 3800, 5000, 6200};
constexpr int kBeatCount = int(sizeof kBeats / sizeof kBeats[0]);

// The beats passed by tick t: 0 before the first, kBeatCount after the last.
int BeatsPassed(int t);
// One tick t of the pageant's set pieces.
void Pageant(C_BossObj& b, int t);
// The petals of the bloom: flower-symmetric storms of its colour, t the fight's tick.
void BloomStorm(C_BossObj& b, int t);

// The timelines the pageant and the bloom fire with.
void BuildTimelines();

}  // namespace qv::dravel
