// The achievement screen and the words written for it and for the special ending.
#include <gtest/gtest.h>

#include "assets/text.h"
#include "game/achievements.h"
#include "scene_support.h"
#include "scenes/achievement_texts.h"
#include "scenes/archive.h"
#include "scenes/menu.h"

namespace qv {
namespace {

using Archive = SceneTest;

// The table is in achievement order, so inserting or reordering entries means changing it too.
// Text is measured with CodePageLength, not with the size of the UTF-8 string, because the limit
// of 76 is about width on screen.
TEST_F(Archive, EveryEntryHasItsTitleAndTheNumberOfLinesTheTableGives) {
  const int lines[kAchievementCount] = {2, 2, 2, 2, 3, 5, 3, 3, 5, 5, 2, 2, 5, 4, 5,
                                        3, 2, 3, 3, 2, 2, 1, 2, 2, 3, 3, 1, 1, 3, 4};
  for (int i = 0; i < kAchievementCount; ++i) {
    const AchievementText& a = AchievementAt(i);
    EXPECT_EQ(int(a.lines.size()), lines[i]) << i;
    EXPECT_FALSE(a.title.empty()) << i;
    EXPECT_FALSE(a.name.empty()) << i;
    for (const std::string& l : a.lines) EXPECT_LE(CodePageLength(l), 76) << i << " " << l;  // fits the screen
  }
  EXPECT_EQ(AchievementAt(0).lines[1], "『那么，现在就开始收集春度吧』");
  EXPECT_EQ(AchievementAt(28).lines[1], "　");
  EXPECT_EQ(AchievementAt(28).lines[2], "※按住「暂停」键，选择正篇。");
}

TEST_F(Archive, LockedHintsAndTheHiddenBattleHintByAllAchievements) {
  EXPECT_EQ(AchievementHint(0, false), "第一章 Clear。");  // the name line
  EXPECT_EQ(AchievementHint(2, false), "第一章 BOSS弹幕开花宣言压制成功。");
  EXPECT_EQ(AchievementHint(19, false), "？？？");
  // Everything except entry 27 is unlocked here, the last two included. One missing entry is
  // enough to keep the hint at its condition line; unlocking 27 then switches it to the real one.
  Settings.achievements[28] = Settings.achievements[29] = 1;
  for (int i = 0; i < 27; ++i) Settings.achievements[size_t(i)] = 1;
  EXPECT_FALSE(AllAchievements());
  EXPECT_EQ(AchievementHint(28, AllAchievements()), "条件：最後2つ以外の実績をすべて解除");
  Settings.achievements[27] = 1;
  EXPECT_TRUE(AllAchievements());
  EXPECT_EQ(AchievementHint(28, AllAchievements()), "按住「暂停」键，选择正篇。");
}

TEST_F(Archive, CursorWrapsAndColumnsMoveBeforeRows) {
  C_Archive a(&MenuSystem);
  // One icon per achievement, 30 in all, plus the locked icon at index 30.
  ASSERT_EQ(a.icons.size(), 31u);
  EXPECT_TRUE(a.icons[30].valid());  // the locked icon, from the generated sheet
  // The grid has ten columns and three rows, with selected = row * 10 + column. Left from column 0
  // wraps to 9, and up from row 0 wraps to 2, which gives 2 * 10 + 9 = 29.
  Press(a, {kBtnLeft});
  EXPECT_EQ(a.column, 9);
  EXPECT_EQ(a.selected, 9);
  Press(a, {kBtnUp});
  EXPECT_EQ(a.row, 2);
  EXPECT_EQ(a.selected, 29);
  // The reveal count stands at 1 after the frame that changed the entry and grows by one per
  // frame: 1 + 40 = 41.
  for (int f = 0; f < 40; ++f) Step(a);
  EXPECT_EQ(a.ch, 41);
  Press(a, {kBtnLeft, kBtnUp});  // only the column moves
  EXPECT_EQ(a.column, 8);
  EXPECT_EQ(a.row, 2);
  EXPECT_EQ(a.selected, 28);
  EXPECT_EQ(a.ch, 1);  // the new entry's lines start from nothing
  // Set to a value other than the default so that the check shows the menu reopening on the
  // remembered item.
  menu.LastMenuItem = 7;
  Press(a, {kBtnCancel});
  ASSERT_NE(Next<C_Menu>(), nullptr);
  EXPECT_EQ(Next<C_Menu>()->cursor, 7);
}

TEST_F(Archive, MissingIconFileIsReportedAndTheScreenStillWorks) {
  // With no data root that exists, loading the icons must fail; the constructor has to get through
  // that and leave them invalid.
  plat::SetDataRoots({"/nonexistent"});
  C_Archive a(&MenuSystem);
  EXPECT_FALSE(a.icons[0].valid());
  bool reported = false;
  for (const std::string& l : plat::DebugHistory()) reported = reported || l.find("图像加载失败") != std::string::npos;
  EXPECT_TRUE(reported);
  Press(a, {kBtnRight});
  EXPECT_EQ(a.selected, 1);
}

// The special ending's stops hold the reveal at the end of a group of lines, and the page
// ends when its last line is complete.
TEST_F(Archive, SpecialEndingStopsFallAtTheEndsOfLines) {
  const int lineCounts[kExEndingPages] = {10, 13, 9, 5};
  for (int p = 0; p < kExEndingPages; ++p) {
    const EndingPage& page = ExEndingPage(p);
    EXPECT_EQ(int(page.lines.size()), lineCounts[p]);
    std::vector<int> ends;
    int total = 0;
    // Stores the running total after each line, so ends holds each position at which a line is
    // complete. Stops count full-width characters of two units each: the first stop of page 0, 32,
    // needs a line ending at 64.
    for (const std::string& l : page.lines) ends.push_back(total += CodePageLength(l));
    for (int stop : page.stops)
      EXPECT_NE(std::find(ends.begin(), ends.end(), 2 * stop), ends.end()) << "page " << p << " stop " << stop;
    // last is in the same unit as the stops, so page 3 with last = 60 must hold text of length 120
    // in total.
    EXPECT_EQ(total, 2 * page.last) << "page " << p;
    for (const std::string& l : page.lines) EXPECT_LE(CodePageLength(l), 76) << l;
  }
  EXPECT_EQ(ExEndingPage(0).stops, (std::vector<int>{32, 89}));
  EXPECT_EQ(ExEndingPage(1).stops, (std::vector<int>{24, 61, 84, 126}));
  EXPECT_EQ(ExEndingPage(2).last, 101);
  EXPECT_EQ(ExEndingPage(3).last, 60);
}

}  // namespace
}  // namespace qv
