#include "scenes/replay.h"

#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "scenes/dummy.h"
#include "scenes/labels.h"
#include "scenes/menu.h"
#include "scenes/replay_check.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/replay_header.h"

namespace qv {

ReplayBrowse replayBrowse;

namespace {

std::vector<RowText> SlotTexts(const ReplayHeader& h) {
  if (!h.IsReplay())
    return {{70, "－－－－－－－－－－"}, {290, "－－－－－"}, {420, "－－"}, {510, "－－－－－－－－－－－－－"}};
  return {{70, h.name},
          {290, FmtGrouped(h.totalScore)},
          {420, (h.gameKind == kSpellPractice ? "符" : "") + std::string(ShortCategoryName(h.category))},
          {510, FormatDate(h.savedAt)}};
}

}  // namespace

C_Replay::C_Replay(ISceneChanger* changer, int mode) : C_BaseScene(changer), mode(mode) { ReadPage(); }

void C_Replay::ReadPage() {
  // Page 3 reads slots 30 to 39.
  for (int i = 0; i < 10; ++i) ReadReplayHeader(headers[size_t(i)], replayBrowse.replayPage * 10 + i);
}

void C_Replay::Update() {
  StepUpDown(0, 9, replayBrowse.replayRow);
  if (StepLeftRight(0, 9, replayBrowse.replayPage)) {
    // Must come before Confirm, which would otherwise act on a header of the page just left.
    ReadPage();
    counter = 0;
  }
  if (Pressed(kBtnConfirm)) Confirm();
  if (Pressed(kBtnCancel)) Cancel();
  if (counter < kScreenClockCap) counter += 1;
}

void C_Replay::Confirm() {
  int slot = replayBrowse.Slot();
  ReplayHeader& row = headers[size_t(replayBrowse.replayRow)];
  if (mode == kReplayWatch) {
    if (row.IsReplay())
      changer_->ChangeScene(std::make_unique<C_ReplayCheck>(changer_, slot), 600, 300, -1.0, -1, true);
    return;
  }
  // An occupied slot is replaced without asking; the player may save into several.
  PlaySe(400, kSeReward);
  FillReplayHeader(row);
  SaveReplay(row, slot, RecordedTrailer());  // a failure is told to the player there
  ReadReplayHeader(row, slot);
}

void C_Replay::Cancel() {
  if (mode == kReplayWatch) {
    BackToMenu(changer_);
    return;
  }
  // Saving stays on this screen; cancel is what moves on, to the continue prompt or the title.
  changer_->ChangeScene(std::make_unique<C_Dummy>(changer_), 400, 300, -1.0, 255, false);
  if (mode == kReplaySaveThenContinue)
    RequestTransition(kToContinue, 60, 1, -1, false);
  else
    RequestTransition(kToTitleScreen, 90, 1, -1, false);
}

void C_Replay::Draw() {
  bool watch = mode == kReplayWatch;
  DrawText(50, 50, watch ? "■回放" : "■经历保存", 2);
  int r = replayBrowse.replayRow;
  DrawOutline(10, 148 + 30 * r, 788, 172 + 30 * r);
  DrawText(70, 120, "姓名", 1);
  DrawText(290, 120, "得分", 1);
  DrawText(420, 120, "难易度", 1);
  DrawText(510, 120, "时间", 1);
  for (int i = 0; i < 10; ++i) {
    int y = 150 + 30 * i;
    DrawText(20, y, Format("%02d", replayBrowse.replayPage * 10 + i), 1);
    DrawRevealedRow(counter, y, SlotTexts(headers[size_t(i)]));
  }
  DrawTypedLines(counter, 100, 500, 1, {watch ? "选择回放的录像。" : "选择录像保存路径。"});
  DrawKeyHelp("确认", "返回", "↑↓：选择　←→：页面切换");
  // Pages show from 1 but slots from 0: page 0 reads 01 / 10 and lists 00 to 09.
  DrawText(380, 460, Format("%02d / 10", replayBrowse.replayPage + 1), 1);
}

}  // namespace qv
