/*
 * Feeds StepCursor the live hold counts, pairing Up or Left with the low bound and Down or Right
 * with the high one.
 */
#include "scenes/scene_input.h"

#include "input/buttons.h"
#include "input/step_cursor.h"

namespace qv {

bool StepUpDown(int lo, int hi, int& value, int step) {
  return StepCursor(lo, input.ButtonHold[kBtnUp], hi, input.ButtonHold[kBtnDown], value, step);
}

bool StepLeftRight(int lo, int hi, int& value, int step) {
  return StepCursor(lo, input.ButtonHold[kBtnLeft], hi, input.ButtonHold[kBtnRight], value, step);
}

}  // namespace qv
