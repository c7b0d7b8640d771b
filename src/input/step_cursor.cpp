#include "input/step_cursor.h"

namespace qv {
namespace {
bool Active(int hold) { return hold == 1 || (hold > 30 && hold % 6 == 0); }
}  // namespace

bool StepCursor(int lo, int upHold, int hi, int downHold, int& value, int step) {
  // A value off the step's grid (a volume read from an older file) stops at the end it would
  // pass, so stepping never leaves lo..hi.
  if (Active(upHold)) {
    if (value > lo) value = value - step < lo ? lo : value - step;
    else value += hi - lo;
    return true;
  }
  if (Active(downHold)) {
    if (value < hi) value = value + step > hi ? hi : value + step;
    else value += lo - hi;
    return true;
  }
  return false;
}

}  // namespace qv
