// The menus' cursor step with hold-to-repeat.
#pragma once

namespace qv {

// Up acts on a hold of 1, or above 30 on every 6th frame; otherwise Down likewise.
// Up moves towards lo and wraps to hi; Down towards hi and wraps to lo.
bool StepCursor(int lo, int upHold, int hi, int downHold, int& value, int step);

}  // namespace qv
