#include "scenes/pause_menu.h"

#include "input/buttons.h"
#include "scenes/choice_dialog.h"
#include "scenes/pause_ask.h"
#include "scenes/resume_grace.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_input.h"

namespace qv {
namespace {

const DialogLayout kLayout = {
    1000,
    {{150, 238, "休息后返回战斗。"}, {150, 288, "从头开始。"}, {150, 338, "回到标题画面。"}},
    {{0, 230, "复归"}, {0, 280, "重试"}, {0, 330, "中断"}},
    190,
    610,
    229,
};

}  // namespace

void C_PauseMenu::Update() {
  if (closing) {
    if (ch == kDialogQuietFrames) {
      if (ResumeGraceApplies())
        changer_->ChangeOverlay(std::make_unique<C_ResumeGrace>(changer_), 0, -1);
      else
        RunGameAgain(changer_);
    }
  } else if (ch >= kDialogQuietFrames) {
    StepUpDown(0, 2, choice);
    if (Pressed(kBtnPause) || (Pressed(kBtnConfirm) && choice == 0))
      changer_->ChangeOverlay(std::make_unique<C_PauseMenu>(changer_, true), 0, -1);
    else if (Pressed(kBtnConfirm))
      changer_->ChangeOverlay(std::make_unique<C_PauseAsk>(changer_, choice - 1), -1, -1);
  }
  ch += 1;
}

void C_PauseMenu::Draw() { DrawChoiceDialog(kLayout, "■休憩", ch, closing, choice); }

TaskPtr NewPauseMenu(ISceneChanger* changer) { return std::make_unique<C_PauseMenu>(changer, false); }

}  // namespace qv
