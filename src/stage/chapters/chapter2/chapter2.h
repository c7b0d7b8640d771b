// Chapter 2, "the drifting forest": the field drifts over a forest map, down, left and up,
// carrying trees, turrets and waves in with it; a mid-boss in the clearing between; the
// puppeteer Pelma at its end.
#pragma once
#include "world/stage_state.h"

namespace qv {

void Chapter2(StageState& s);
// The forest, camera and music as the boss fight has them, for a spell started alone.
void Chapter2BossScene();

}  // namespace qv
