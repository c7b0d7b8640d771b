// The three's combined attack, one beat of 240 ticks at a time: Tobri's fences of the other
// colour cut the field into three lanes, Gessa's members fill two of them and burst, and
// Wendle plays a trick of the home colour (the three's own) in the open one. The open lane
// turns every beat; each refill of the pool starts the beats afresh, one lane on.
#pragma once
#include "bosses/boss.h"

namespace qv::trio {

void BuildTimelines();
// Each is called every tick with the tick of the cycle in the body's age and the refills so
// far.
void WendlePart(C_BossObj& b, int cycle);
void TobriPart(C_BossObj& b, int cycle);
void GessaPart(C_BossObj& b, int cycle);

}  // namespace qv::trio
