// The purple-wing battle: Calith purple-winged in the dimension pipes, for at most 300
// seconds.
#pragma once
#include "world/stage_state.h"

namespace qv {

void ChapterPurpleWing(StageState& s);
// The pipes and the music of the battle, for a movement started alone.
void PurpleWingBossScene();

}  // namespace qv
