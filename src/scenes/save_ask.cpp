/*
 * Asks whether to save the replay, in two stages timed by `ch`. Input is ignored for the first
 * kDialogQuietFrames; confirming restarts `ch`, and the answer is acted on when it reaches that
 * count again.
 */
#include "scenes/save_ask.h"

#include "input/buttons.h"
#include "scenes/choice_dialog.h"
#include "scenes/replay.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

const DialogLayout kLayout = {
    950, {{50, 150, "要保存录像吗？"}}, {{0, 280, "是"}, {0, 330, "否"}}, 0, 800, 279,
};

}  // namespace

void C_SaveAsk::Update() {
  if (!decided && ch >= kDialogQuietFrames) {
    StepUpDown(0, 1, choice);
    if (Pressed(kBtnConfirm)) {
      decided = true;
      ch = 0;
    }
  } else if (decided && ch == kDialogQuietFrames) {
    // Tested by equality above, so the request goes out as the count passes, not on every later
    // frame.
    if (choice == 0)
      changer_->ChangeOverlay(std::make_unique<C_Replay>(changer_, kReplaySaveThenTitle), -1, -1);
    else
      RequestTitle();
  }
  if (ch < kScreenClockCap) ch += 1;
}

void C_SaveAsk::Draw() { DrawChoiceDialog(kLayout, "■完成", ch, decided, choice); }

}  // namespace qv
