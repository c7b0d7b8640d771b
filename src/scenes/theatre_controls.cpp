#include "scenes/theatre_controls.h"

#include "input/buttons.h"
#include "stage/replay_theatre.h"

namespace qv {

namespace {

constexpr int kSeekStepFrames = 60;  // one second of the chapter per press
// A held seek button repeats after a short wait, then every few frames.
constexpr int kRepeatAfter = 20;
constexpr int kRepeatEvery = 4;

bool PressedOrRepeating(int button) {
  int hold = input.ButtonHold[button];
  return hold == 1 || (hold > kRepeatAfter && hold % kRepeatEvery == 0);
}

void SeekControls() {
  int direction = PressedOrRepeating(kBtnRight) ? 1 : PressedOrRepeating(kBtnLeft) ? -1 : 0;
  if (direction == 0) return;
  if (input.ButtonHold[kBtnSlow] > 0) theatre.JumpToMark(direction);
  else if (theatre.Paused()) theatre.SeekBy(direction * kSeekStepFrames);
}

}  // namespace

void UpdateTheatreControls() {
  if (!theatre.Controllable()) return;
  if (Pressed(kBtnSpare)) {
    theatre.TakeOver();
    return;
  }
  if (Pressed(kBtnSwitch)) theatre.TogglePause();
  if (Pressed(kBtnShot)) theatre.StepOnce();
  if (Pressed(kBtnUp)) theatre.Faster();
  if (Pressed(kBtnDown)) theatre.Slower();
  SeekControls();
}

}  // namespace qv
