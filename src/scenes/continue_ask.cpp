/*
 * Runs the dialog in two phases on one clock: ch counts while the player chooses, restarts at the
 * confirm, and then times the slide out. Only when that second count reaches 15 does Act carry out
 * the choice.
 */
#include "scenes/continue_ask.h"

#include "input/buttons.h"
#include "scenes/choice_dialog.h"
#include "scenes/replay.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

// The marker start of 229 fits choices 50 apart: choice 2 gets lines at 329 and 359, around its
// text at 330.
const DialogLayout kLayout = {
    950,
    {{180, 238, "再接再厉。"},
     {180, 288, "录像重新保存。"},
     {180, 338, "录像保存结束。"},
     {180, 388, "什么也不做就结束。"}},
    {{0, 230, "继续"}, {0, 280, "保存继续"}, {0, 330, "保存结束"}, {0, 380, "结束"}},
    0,
    800,
    229,
};

}  // namespace

void C_Continue::Update() {
  if (!decided && ch >= kDialogQuietFrames) {
    StepUpDown(0, 3, choice);
    if (Pressed(kBtnConfirm)) {
      decided = true;
      ch = 0;
    }
  } else if (decided && ch == kDialogQuietFrames) {
    // The test is for equality because ch goes on counting afterwards; with "at least" the action
    // would be repeated on later frames.
    Act();
  }
  if (ch < kScreenClockCap) ch += 1;
}

void C_Continue::Act() {
  switch (choice) {
    case 0: RequestContinue(); break;
    case 1: changer_->ChangeOverlay(std::make_unique<C_Replay>(changer_, kReplaySaveThenContinue), -1, -1); break;
    case 2: changer_->ChangeOverlay(std::make_unique<C_Replay>(changer_, kReplaySaveThenTitle), -1, -1); break;
    default: RequestTitle(); break;
  }
}

void C_Continue::Draw() { DrawChoiceDialog(kLayout, "■续关判断", ch, decided, choice); }

}  // namespace qv
