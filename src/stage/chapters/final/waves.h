// The final chapter's plain waves: the opening hundred phantoms and the waves between the
// listed beats, each armed at its frame and run once a tick.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter_final {

void RunWaves(StageState& s);

}  // namespace qv::chapter_final
