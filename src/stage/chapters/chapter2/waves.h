// Chapter 2's waves: the plain waves of its table, the mid-boss of the clearing with the
// filler after it, and the lunging fairies before the last drift, each run once a tick.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter2 {

void RunWaves(StageState& s);
void MidBoss(StageState& s);
void LungingFairies(StageState& s);

}  // namespace qv::chapter2
