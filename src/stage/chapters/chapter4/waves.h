// Chapter 4's waves between the bosses: the opening fairies and the waves while the title
// shows, the fillers after an early fall, and the droppers before the second boss.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter4 {

// The waves armed at their frames.
void RunWaves(StageState& s);
// The fillers after a boss that fell early: waves up to a fixed frame, so that the timeline
// after it does not depend on how fast the player was.
void FillAfterTobri(StageState& s);
void FillAfterGessa(StageState& s);

}  // namespace qv::chapter4
