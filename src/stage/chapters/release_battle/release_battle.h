// The release battle: Orvane in the cloud tunnel for as long as the ship lasts.
#pragma once
#include "world/stage_state.h"

namespace qv {

void ChapterReleaseBattle(StageState& s);
// The tunnel, camera and music of the battle, for its spell started alone.
void ReleaseBattleBossScene();

}  // namespace qv
