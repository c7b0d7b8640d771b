// Chapter 1's waves: the plain waves of its table, the conditional beats, the formations
// and the re-arming lanes, each run once a tick.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter1 {

void RunWaves(StageState& s);
void SecondRingFairy(StageState& s);
void StationaryBurstBeat(StageState& s);
void Formations(StageState& s);
void Lanes(StageState& s);

}  // namespace qv::chapter1
