// Chapter 3, "the river valley": upstream along a river between wooded banks, over a
// waterfall and into an orange dusk; two mid-bosses, and the tengu pair at the end.
#pragma once
#include "world/stage_state.h"

namespace qv {

void Chapter3(StageState& s);
// The valley, camera, fog and music as the boss fight has them, for a spell started alone.
void Chapter3BossScene();

}  // namespace qv
