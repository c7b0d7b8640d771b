// The live buttons as the screens read them.
#pragma once

namespace qv {

// StepCursor on the live hold counts: Up (or Left) lowers `value` over lo..hi, Down (or
// Right) raises it, both wrap around; true when it moved.
bool StepUpDown(int lo, int hi, int& value, int step = 1);
bool StepLeftRight(int lo, int hi, int& value, int step = 1);

}  // namespace qv
