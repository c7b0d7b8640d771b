// The special chapter's waves between its beats: the leaf drizzle, the cherry cores of
// each kind, and the lanes that re-arm on clears.
#pragma once
#include "world/stage_state.h"

namespace qv::special {

void RunWaves(StageState& s);
void Lanes(StageState& s);

}  // namespace qv::special
