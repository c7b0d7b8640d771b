// The release battle: Orvane in the cloud tunnel for as long as the ship lasts.
#pragma once
#include "world/stage_state.h"

namespace qv {

void ChapterReleaseBattle(StageState& s);

}  // namespace qv
