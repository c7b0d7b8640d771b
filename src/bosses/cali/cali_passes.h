// Calith's two passing appearances: she flies over the field, fires, and is gone after
// kPassTicks without a fight.
#pragma once
#include "bosses/cali/cali.h"

namespace qv::cali {

constexpr int kPassTicks = 700;

// The first pass: she crosses the top of the field and back, her volley turned down on
// the ship; her colour changes every few seconds.
void VolleyPass(C_CaliObj& b, int t);
// The second: she drifts across and drops cherry cores ringed by leaves.
void CorePass(C_CaliObj& b, int t);

}  // namespace qv::cali
