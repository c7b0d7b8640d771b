// The field drift that turns the screen into a moving map: down, still, left, still, up,
// still, with the forest and the ground below moving the same way.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter2 {

// Where the running drift brings things in from, and so where the map's next band is laid.
enum class Upstream { kTop, kRight, kBottom };

// On the frames of the schedule the drift changes, and the scenery's ground with it.
void DriftStep(const StageState& s);

}  // namespace qv::chapter2
