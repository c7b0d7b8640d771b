/*
 * Reads one slot's replay header once, then each frame turns button presses into a chapter choice,
 * a playback request or a return to the replay list. The header and chapterCursor are the shared
 * state: Update changes the cursor and passes it on, while Draw prints the header and outlines the
 * row the cursor stands on. The counter paces the typed line at the bottom.
 */
#include "scenes/replay_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "scenes/labels.h"
#include "scenes/replay.h"
#include "scenes/result_table.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "stage/game_flow.h"

namespace qv {

C_ReplayCheck::C_ReplayCheck(ISceneChanger* changer, int slot) : C_BaseScene(changer), slot(slot) {
  ReadReplayHeader(header, slot);
  chapterCursor = header.startChapter;
  // The cursor indexes header.chapters and selects the outlined row, so a start chapter outside
  // the story's range is pulled to the nearest end.
  if (header.gameKind == kMainStory) chapterCursor = std::clamp(chapterCursor, int(kChapter1), int(kChapterFinal));
}

void C_ReplayCheck::Update() {
  if (header.gameKind == kMainStory) {
    StepUpDown(kChapter1, kChapterFinal, chapterCursor);
    // Only chapters the replay recorded can be watched.
    if (Pressed(kBtnConfirm) && header.chapters[size_t(chapterCursor)].chapterNo != 0)
      changer_->RequestGame(kMainStory, chapterCursor, slot);
  } else if (Pressed(kBtnConfirm) && header.IsReplay()) {
    // Other modes ignore the cursor and start at the recorded chapter, provided the header holds a
    // replay.
    changer_->RequestGame(header.gameKind, header.startChapter, slot);
  }
  if (Pressed(kBtnCancel))
    changer_->ChangeScene(std::make_unique<C_Replay>(changer_, kReplayWatch), -1, -1, -1.0, -1, true);
  if (counter < kScreenClockCap) counter += 1;
}

void C_ReplayCheck::Draw() {
  DrawText(50, 50, "■详细数据", 2);
  DrawText(20, 120, "姓名　　　　　" + header.name, 1);
  DrawText(20, 150, "难易度　　　　" + std::string(CategoryName(header.category)), 1);
  DrawText(20, 180, "保存日期　　　" + FormatDate(header.savedAt), 1);
  DrawText(20, 250, "最终得分　　　" + FmtGrouped(header.totalScore), 1);
  if (header.gameKind == kReleaseBattle) {
    const ChapterRecord& r = header.chapters[kChapterRelease];
    DrawText(20, 330, "解放时间　　　" + FormatBattleTime(r.battleFrames), 1);
    DrawText(20, 360, "解放次数　　　" + FmtGrouped(r.battleReleases), 1);
  } else {
    DrawRecords();
  }
  DrawTypedLines(counter, 100, 500, 1, {"将开始回放。"});
  DrawKeyHelp("开始回放", "返回", "↑↓：选择");
}

// The single row of a one-chapter mode is framed as the first.
void C_ReplayCheck::DrawRecords() const {
  DrawChapterTable({300, 20, 330, 30}, header.chapters, ChapterRowsFor(header.gameKind));
  // Must match the table's first row at 330 and step of 30: cursor 3 gives 389 to 411 around the
  // text at y 390.
  int m = chapterCursor > 5 ? 1 : chapterCursor;
  DrawOutline(10, 299 + 30 * m, 790, 321 + 30 * m);
}

}  // namespace qv
