// The special chapter, "through the dimension pipe": tunnels of three tints turning round
// the field, cherry cores and falling leaves, Calith passing twice and fighting at last.
#pragma once
#include "world/stage_state.h"

namespace qv {

void ChapterSpecial(StageState& s);
// The tunnels, music and camera of Calith's fight, for a spell started alone.
void ChapterSpecialBossScene();

}  // namespace qv
