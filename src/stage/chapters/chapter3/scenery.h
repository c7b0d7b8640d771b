// Chapter 3's scenery and camera: the river valley flowing past, the waterfall that comes
// down the river and passes under the camera, and the fog turning to dusk.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter3 {

void SceneryBeats(const StageState& s);
// The valley as the beats have left it when the boss comes.
void SceneryAtTheBoss();

}  // namespace qv::chapter3
