#include "scenes/history.h"

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "scenes/labels.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"

namespace qv {
namespace {

constexpr int kShownRanks = 5;
// This screen's clock, which types its texts and reveals its rows, stops counting here.
constexpr int kHistoryClockCap = 9999;

bool IsBattle(int category) { return category >= kBattleSyosin; }

// A new table is filled with rows of no score (a record always beats the last row's score):
// they are places still free, not records.
bool IsFreePlace(const HistoryEntry& e) { return e.score <= 0; }
constexpr std::string_view kFree = "－";

}  // namespace

// The result is the last category that may be chosen, not a count. Any progress beyond
// kProgressSpecialOpen opens all three battle tables at once.
int HistoryCategoryLimit() {
  if (Settings.progress < kProgressSpecialOpen) return kKyouki;
  return Settings.progress == kProgressSpecialOpen ? kTokubetu : kBattleKyouki;
}

void C_History::Update() {
  // A new category restarts the clock so that its rows and texts are revealed from the beginning.
  if (StepLeftRight(0, HistoryCategoryLimit(), category)) counter = 0;
  // Stopping five short of the row count keeps scroll + 4, the last rank drawn, inside the table.
  StepUpDown(0, SettingsRecord::kHistoryRows - kShownRanks, scroll);
  if (Pressed(kBtnCancel)) BackToMenu(changer_);
  if (counter < kHistoryClockCap) counter += 1;
}

void C_History::DrawEntry(int rank, int y) const {
  const HistoryEntry& e = Settings.history[size_t(category)][size_t(rank)];
  DrawWhiteLine(30, y, 780, y);
  DrawWhiteLine(330, y + 30, 780, y + 30);
  DrawWhiteLine(330, y + 30, 300, y);
  std::string place = Format("%d位", rank + 1);
  if (IsFreePlace(e)) {
    std::string free(kFree);
    DrawRevealedRow(counter, y - 20, {{50, place}, {100, free}, {350, free}, {500, free}});
    return;
  }
  DrawRevealedRow(counter, y - 20,
                  {{50, place}, {100, e.name}, {350, FmtGrouped(e.score)}, {500, FormatDate(e.savedAt)}});
  RowText a{350, ""}, b{500, ""};
  if (IsBattle(category)) {
    a.text = FmtGrouped(e.valueB);
    b.text = Format("%02d分%02d秒", e.valueA / 3600, e.valueA % 3600 / 60);
  } else {
    a.text = FmtGrouped(e.valueA) + "％";
    b.text = FmtGrouped(e.valueB);
  }
  DrawRevealedRow(counter, y + 10, {{50, ""}, {100, ""}, a, b});
}

void C_History::Draw() {
  DrawText(50, 50, Format("■战历　～%s～", std::string(CategoryName(category)).c_str()), 2);
  DrawKeyHelp("", "返回", "←→：难易度变更　↑↓：名次移动");
  int t = Settings.playTime;
  DrawText(500, 60, Format("总启动时间　%d小时%d分%d秒", t / 3600, t % 3600 / 60, t % 60), 1);
  DrawText(100, 120, "姓名", 1);
  DrawText(350, 120, "得分", 1);
  DrawText(500, 120, "时刻", 1);
  DrawText(350, 150, IsBattle(category) ? "解放次数" : "春率", 1);
  DrawText(500, 150, IsBattle(category) ? "解放用时" : "中弹次数", 1);
  for (int i = 0; i < kShownRanks; ++i) DrawEntry(scroll + i, 200 + 60 * i);
  size_t c = size_t(category);
  DrawTypedText(counter, 100, 500, Format("挑战次数　%d", Settings.playCount[c]));
  if (IsBattle(category)) return;
  DrawTypedText(counter, 100, 525, Format("完成次数　%d", Settings.clearCount[c]));
  DrawTypedText(counter, 100, 550, Format("接续次数　%d", Settings.continueCount[c]));
}

}  // namespace qv
