// The first-start name prompt, the name entry and the score history.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/text.h"
#include "scene_support.h"
#include "scenes/history.h"
#include "scenes/menu.h"
#include "scenes/name_ask.h"
#include "scenes/name_entry.h"
#include "scenes/option.h"
#include "scenes/title.h"

namespace qv {
namespace {

using NameScreens = SceneTest;

TEST_F(NameScreens, GridRowsHoldSeventeenCharactersEach) {
  for (int s = 0; s < kNameSets; ++s) {
    for (int r = 0; r < kNameRows; ++r) {
      for (int c = 0; c < kNameColumns; ++c) {
        std::string_view ch = NameGridChar(s, r, c);
        ASSERT_FALSE(ch.empty()) << s << " " << r << " " << c;
        EXPECT_EQ(CodePageLength(ch), 2) << s << " " << r << " " << c;  // one double-byte character
      }
      EXPECT_TRUE(NameGridChar(s, r, kNameColumns).empty());
    }
  }
  EXPECT_EQ(NameGridChar(0, 0, 0), "あ");
  EXPECT_EQ(NameGridChar(2, 3, 12), "×");
  EXPECT_EQ(NameGridChar(2, 4, 16), "※");
}

TEST_F(NameScreens, NameLimitsAndDeletion) {
  std::string name;
  for (int i = 0; i < 12; ++i) NameAppend(name, "あ");
  EXPECT_EQ(CodePageLength(name), 20);  // ten characters, no more
  std::string nineteen(19, 'a');
  NameAppend(nineteen, "あ");
  EXPECT_EQ(nineteen.size(), 19u);  // a wide character would pass 20 bytes
  struct Case {
    std::string before, after;
  } cases[] = {{"", ""}, {"Calith", "Calit"}, {"あい", "あ"}, {"あa", "あ"}, {"a", ""}, {"ａｂ", "ａ"}};
  for (const Case& c : cases) {
    std::string s = c.before;
    NameDeleteLast(s);
    EXPECT_EQ(s, c.after) << c.before;
  }
}

TEST_F(NameScreens, TypingDeletingAndTheCommandRow) {
  Settings.name = "";
  C_NameEntry e(&MenuSystem);
  Press(e, {kBtnConfirm});  // あ
  Press(e, {kBtnRight});
  Press(e, {kBtnConfirm});  // か
  EXPECT_EQ(e.text, "あか");
  Press(e, {kBtnCancel});
  EXPECT_EQ(e.text, "あ");
  for (int i = 0; i < 3; ++i) Press(e, {kBtnCancel});  // deleting an empty name does nothing
  EXPECT_EQ(e.text, "");
  e.column = 10;
  Press(e, {kBtnUp});  // row 0 wraps to the command row: column 10 is under "中止"
  EXPECT_EQ(e.row, kNameCommandRow);
  EXPECT_EQ(e.column, 2);
  Press(e, {kBtnRight});
  Press(e, {kBtnDown});  // back to row 0 from "确定": the last column
  EXPECT_EQ(e.row, 0);
  EXPECT_EQ(e.column, 16);
  e.row = kNameCommandRow;
  e.onCommandRow = true;
  e.column = 0;
  Press(e, {kBtnConfirm});  // 切换: the next character set
  EXPECT_EQ(e.set, 1);
}

TEST_F(NameScreens, TheKeyboardTypesBesideTheGrid) {
  struct Case {
    std::string typed, name;
  } cases[] = {
      {"Alex 7", "Alex 7"},
      {"ａｂ１", "ab1"},                     // full-width Latin as the keyboard's own
      {"あ\t\x7f😀ア", "あア"},            // controls and what the files cannot hold are left out
      {"abcdefghijklmnopqrstuv", "abcdefghijklmnopqrst"},  // 20 bytes at most
  };
  for (const Case& c : cases) {
    std::string name;
    NameType(name, c.typed);
    EXPECT_EQ(name, c.name) << c.typed;
  }
  std::string grid;
  NameAppend(grid, NameGridChar(2, 0, 0));
  EXPECT_EQ(grid, "A");  // the grid's Ａ spaces as a typed A does

  C_NameEntry e(&MenuSystem);
  EXPECT_TRUE(e.selected);  // the default name goes at the first letter typed
  // Z typed: a letter of the name, not the confirm button it is bound to.
  plat::InjectTypedText({"Zo", 0, false, false});
  Press(e, {kBtnConfirm});
  EXPECT_EQ(e.text, "Zo");
  plat::InjectTypedText({"", 1, false, false});
  Step(e);
  EXPECT_EQ(e.text, "Z");
  plat::InjectTypedText({"", 0, false, true});  // an input method composing: no button acts
  Press(e, {kBtnCancel});
  EXPECT_EQ(e.text, "Z");
  plat::InjectTypedText({"", 0, false, false});  // the composition given up
  // Once a direction has moved the grid's cursor, the bound keys work the grid again.
  Press(e, {kBtnRight});
  EXPECT_TRUE(e.onGrid);
  plat::InjectTypedText({"z", 0, false, false});
  Press(e, {kBtnConfirm});
  EXPECT_EQ(e.text, "Zか");
  plat::InjectTypedText({"q", 0, false, false});  // any other typing types again
  Step(e);
  EXPECT_EQ(e.text, "Zかq");
  EXPECT_FALSE(e.onGrid);
  plat::InjectTypedText({"", 0, true, false});
  Step(e);
  EXPECT_EQ(Settings.name, "Zかq");
  EXPECT_NE(Next<C_Option>(), nullptr);
}

TEST_F(NameScreens, AbortOnFirstStartStillMarksTheNameEntered) {
  Settings.progress = 0;
  {
    C_NameEntry e(&MenuSystem);
    e.row = kNameCommandRow;
    e.onCommandRow = true;
    e.column = 2;  // 中止
    Press(e, {kBtnConfirm});
  }
  EXPECT_EQ(Settings.progress, 1);
  EXPECT_EQ(Settings.name, "Calith");
  EXPECT_NE(Next<C_Title>(), nullptr);
  EXPECT_TRUE(std::filesystem::exists("Save/System.zolb"));
}

TEST_F(NameScreens, AcceptFromTheOptionsSavesTheNameAndReturns) {
  Settings.progress = 3;
  C_NameEntry e(&MenuSystem);
  e.text = "ＱＶ";
  e.row = kNameCommandRow;
  e.onCommandRow = true;
  e.column = 3;  // 确定
  Press(e, {kBtnConfirm});
  EXPECT_EQ(Settings.name, "ＱＶ");
  EXPECT_EQ(Settings.nameLength, 4);
  EXPECT_EQ(Settings.progress, 3);
  EXPECT_NE(Next<C_Option>(), nullptr);
}

TEST_F(NameScreens, NamePromptWaitsThenAnyInputOpensTheEntry) {
  Settings.progress = 0;
  C_NameAsk a(&MenuSystem);
  for (int f = 0; f <= 120; ++f) Press(a, {kBtnShot});
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Step(a);  // nothing held
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  plat::SetInjectedKey(57, true);  // Space, bound to nothing
  Step(a);
  EXPECT_NE(Next<C_NameEntry>(), nullptr);
}

TEST_F(NameScreens, HistoryOffersTheCategoriesUnlockedByProgress) {
  const int limits[][2] = {{1, 2}, {5, 2}, {6, 3}, {7, 6}};
  for (const auto& [progress, limit] : limits) {
    Settings.progress = progress;
    EXPECT_EQ(HistoryCategoryLimit(), limit);
    C_History h(&MenuSystem);
    Press(h, {kBtnLeft});  // wraps from the first table to the last one offered
    EXPECT_EQ(h.category, limit) << progress;
    Press(h, {kBtnRight});
    EXPECT_EQ(h.category, 0);
    EXPECT_EQ(h.counter, 1);  // the reveal restarts with the table
  }
}

TEST_F(NameScreens, HistoryScrollsFiveRanksAndReturnsToTheMenuItem) {
  menu.LastMenuItem = 6;
  C_History h(&MenuSystem);
  Press(h, {kBtnUp});
  EXPECT_EQ(h.scroll, 5);  // ranks 6..10
  Press(h, {kBtnDown});
  EXPECT_EQ(h.scroll, 0);
  Press(h, {kBtnCancel});
  ASSERT_NE(Next<C_Menu>(), nullptr);
  EXPECT_EQ(Next<C_Menu>()->cursor, 6);
}

}  // namespace
}  // namespace qv
