/*
 * Asks yes or no before a retry or a return to the title, then carries out the answer. Update
 * takes no input until the dialog's quiet frames have passed, after which Decide either goes back
 * to the pause menu or requests the change.
 */
#include "scenes/pause_ask.h"

#include "input/buttons.h"
#include "scenes/choice_dialog.h"
#include "scenes/dummy.h"
#include "scenes/pause_menu.h"
#include "scenes/scene_input.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

DialogLayout LayoutFor(int kind) {
  return {1000,
          {{50, 150, kind == 0 ? "重新开始。" : "回到标题画面。"},
           {50, 180, "游戏状况全部被废弃"},
           {50, 210, "这样可以吗？"}},
          {{0, 280, "是"}, {0, 330, "否"}},
          190,
          610,
          279};
}

}  // namespace

void C_PauseAsk::Update() {
  if (ch >= kDialogQuietFrames) {
    StepUpDown(0, 1, choice);
    if (Pressed(kBtnConfirm)) Decide();
  }
  ch += 1;
}

void C_PauseAsk::Decide() {
  if (choice == 1) {
    changer_->ChangeOverlay(std::make_unique<C_PauseMenu>(changer_, false), -1, -1);
    return;
  }
  // Shared by both kinds: the dialog gives way and the game stays halted while the request is
  // made.
  changer_->ChangeOverlay(std::make_unique<C_Dummy>(changer_), 255, kGameHalted);
  if (kind == 1) {
    RequestTitle();
    return;
  }
  // A retry repeats the last start exactly, a replay included.
  RequestRetry();
}

void C_PauseAsk::Draw() { DrawChoiceDialog(LayoutFor(kind), kind == 0 ? "■再试一次" : "■中断", ch, false, choice); }

}  // namespace qv
