// Chapter 4, "three in a row": an evening sky turning overhead, fairies between three
// bosses fought one after another, and, when the player has earned it, the three together.
#pragma once
#include "world/stage_state.h"

namespace qv {

void Chapter4(StageState& s);
// The sky, camera and music as the three's fights have them, for a spell started alone.
void Chapter4BossScene();

}  // namespace qv
