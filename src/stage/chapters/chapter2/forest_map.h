// The forest map the drift carries in: bands of trees and ground turrets laid just outside
// the field upstream of the drift, and the two great trees ringed by their spirits.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter2 {

void LayForestMap(StageState& s);
void GreatTrees(StageState& s);

}  // namespace qv::chapter2
