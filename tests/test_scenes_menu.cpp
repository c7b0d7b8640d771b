// The title, the main menu and the game-start screens.
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/records.h"
#include "stage/scene_changes.h"
#include "scene_support.h"
#include "scenes/archive.h"
#include "scenes/controls_card.h"
#include "scenes/dummy.h"
#include "scenes/ex_game.h"
#include "scenes/game.h"
#include "scenes/history.h"
#include "scenes/menu.h"
#include "scenes/option.h"
#include "scenes/ph_game.h"
#include "scenes/practice.h"
#include "scenes/siyoku_game.h"
#include "scenes/title.h"
#include "scenes/weakup.h"

namespace qv {
namespace {

using MenuScreens = SceneTest;

constexpr int N = -1;  // no move

TEST_F(MenuScreens, CursorTableForEachDirection) {
  // Per item: Up, Left, Right, Down; left and right stay on the line of the diamond the
  // player sees (3 4 5, 1 2, 6 7), the lone top and bottom icons go to the line next to them.
  const int table[kMenuItems][4] = {{N, 1, 2, 4}, {0, 3, 2, 6}, {0, 1, 5, 7}, {1, N, 4, 6}, {0, 3, 5, 8},
                                    {2, 4, N, 7}, {1, 3, 7, 8}, {2, 6, 5, 8}, {4, 6, 7, N}};
  for (int from = 0; from < kMenuItems; ++from) {
    for (int d = 0; d < 4; ++d) {
      int to = MenuCursorMove(from, d == 0, d == 1, d == 2, d == 3);
      EXPECT_EQ(to, table[from][d] == N ? from : table[from][d]) << "from " << from << " direction " << d;
    }
  }
}

TEST_F(MenuScreens, LaterDirectionWinsInTheOrderUpLeftRightDown) {
  EXPECT_EQ(MenuCursorMove(4, true, false, false, true), 8);  // Down over Up
  EXPECT_EQ(MenuCursorMove(4, true, true, false, false), 3);  // Left over Up
  EXPECT_EQ(MenuCursorMove(4, false, true, true, false), 5);  // Right over Left
  EXPECT_EQ(MenuCursorMove(4, true, true, true, true), 8);    // all four: Down
  EXPECT_EQ(MenuCursorMove(3, true, true, false, false), 1);  // Left leads nowhere from 3: Up stands
  EXPECT_EQ(MenuCursorMove(8, false, true, false, true), 6);  // Down leads nowhere from 8
}

TEST_F(MenuScreens, MovingRestartsTheItemTimerAndHoldingDoesNotRepeat) {
  C_Menu m(&MenuSystem, 4);
  for (int i = 0; i < 120; ++i) Step(m);
  // The timer stops at 99 although 120 frames have passed.
  EXPECT_EQ(m.itemTimer, 99);
  Step(m, {kBtnUp});
  EXPECT_EQ(m.cursor, 0);
  // The frame that moves the cursor also counts for the new item, so the timer reads 1 and not 0.
  EXPECT_EQ(m.itemTimer, 1);
  // Down from 0 leads to 4, and a repeat would carry on to 8, so a final cursor of 4 proves a
  // single move.
  for (int i = 0; i < 60; ++i) Step(m, {kBtnDown});  // held: one move only
  EXPECT_EQ(m.cursor, 4);
}

TEST_F(MenuScreens, LockedItemsOpenOnlyWithProgress) {
  struct Case {
    int item, progress;
    bool opens;
  } cases[] = {{1, 5, false}, {1, 6, true}, {2, 6, false}, {2, 7, true}, {0, 1, true}};
  for (const Case& c : cases) {
    Settings.progress = c.progress;
    // Without this reset, the screen opened by the case {1, 6} would still be waiting in the next
    // case, and the locked item 2 would look as if it had opened.
    MenuSystem.nextScene.reset();
    EXPECT_EQ(MenuItemLocked(c.item), !c.opens);
    C_Menu m(&MenuSystem, c.item);
    Press(m, {kBtnConfirm});
    EXPECT_EQ(MenuSystem.nextScene != nullptr, c.opens) << "item " << c.item << " progress " << c.progress;
    EXPECT_EQ(menu.LastMenuItem, c.item);  // remembered even when locked
  }
}

TEST_F(MenuScreens, EachItemOpensItsScreenAndMovesTheBackdrop) {
  Settings.progress = 7;
  // Item 8 is left out because it asks to quit; the test with both buttons held covers it.
  for (int item = 0; item < 8; ++item) {
    MenuSystem.Reset();
    C_Menu m(&MenuSystem, item);
    Press(m, {kBtnConfirm});
    ASSERT_NE(MenuSystem.nextScene, nullptr) << item;
    // The travel is the item's target minus (400, 300), so a target x of 600 would give a delta of
    // 200.
    EXPECT_EQ(MenuSystem.moveDeltaX, MenuItemAt(item).targetX - 400) << item;
    EXPECT_EQ(MenuSystem.moveDeltaY, MenuItemAt(item).targetY - 300) << item;
    EXPECT_EQ(MenuSystem.zoomTimer, item == 4 ? 30 : 0) << item;  // only the story zooms (to 1.0)
    EXPECT_TRUE(MenuSystem.backdropOn);
  }
  MenuSystem.Reset();
  C_Menu m(&MenuSystem, 4);
  Press(m, {kBtnConfirm});
  EXPECT_NE(Next<C_Game>(), nullptr);
}

TEST_F(MenuScreens, HiddenBattleNeedsEveryAchievementTheStoryItemAndPauseHeld) {
  // The first case meets all three conditions, and each of the others drops exactly one of them,
  // so a failure points at the condition that was ignored.
  struct Case {
    bool all;
    int cursor;
    bool pause;
    bool hidden;
  } cases[] = {{true, 4, true, true}, {true, 4, false, false}, {false, 4, true, false}, {true, 3, true, false}};
  for (const Case& c : cases) {
    MenuSystem.Reset();
    Settings.achievements.fill(0);
    if (c.all)
      for (int i = 0; i < 28; ++i) Settings.achievements[size_t(i)] = 1;
    C_Menu m(&MenuSystem, c.cursor);
    Hold({});
    if (c.pause) input.ButtonHold[kBtnPause] = 40;  // held for a while: any hold counts
    // The hold counts are written by hand and Update is called directly, so that confirm can be on
    // its first frame while pause has been down for 40.
    input.ButtonHold[kBtnConfirm] = 1;
    m.Update();
    EXPECT_EQ(Next<C_SiyokuGame>() != nullptr, c.hidden);
  }
}

TEST_F(MenuScreens, QuittingAsksOnceWithNoFirst) {
  C_Menu m(&MenuSystem, 8);
  Press(m, {kBtnConfirm});
  EXPECT_TRUE(m.askingQuit);
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Press(m, {kBtnConfirm});  // No is chosen first
  EXPECT_FALSE(m.askingQuit);
  EXPECT_EQ(transition.pendingKind, kNoTransition);
  Press(m, {kBtnConfirm});
  Press(m, {kBtnCancel});  // cancel backs out of the question, not to the title
  EXPECT_FALSE(m.askingQuit);
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Press(m, {kBtnConfirm});
  Press(m, {kBtnLeft});
  EXPECT_EQ(m.cursor, 8);  // the question holds the cursor
  Press(m, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, kToQuit);
  EXPECT_EQ(transition.pendingDelay, 60);
}

TEST_F(MenuScreens, ConfirmAndCancelTogetherGoToTheTitleButQuitStillRuns) {
  C_Menu quit(&MenuSystem, 8);
  quit.askingQuit = true;
  quit.quitChoice = 0;
  Press(quit, {kBtnConfirm, kBtnCancel});
  EXPECT_NE(Next<C_Dummy>(), nullptr);  // the question answered yes: the quit runs
  EXPECT_EQ(transition.pendingKind, kToQuit);
  EXPECT_EQ(transition.pendingDelay, 60);
  MenuSystem.Reset();
  transition = PendingTransition{};
  C_Menu story(&MenuSystem, 4);
  Press(story, {kBtnConfirm, kBtnCancel});
  EXPECT_NE(Next<C_Title>(), nullptr);
  EXPECT_EQ(transition.pendingKind, kNoTransition);
}

TEST_F(MenuScreens, SplashIgnoresButtonsAndHandsOverAtFrame300) {
  for (int progress : {0, 3}) {
    MenuSystem.Reset();
    Settings.progress = progress;
    C_WeakUp w(&MenuSystem);
    for (int f = 0; f < 300; ++f) {
      Press(w, {kBtnConfirm, kBtnCancel});
      ASSERT_EQ(MenuSystem.nextScene, nullptr) << f;
    }
    // This is the 301st update. Counting from 0 it is frame 300, the first one allowed to set a
    // scene.
    Press(w, {});
    ASSERT_NE(MenuSystem.nextScene, nullptr);
    EXPECT_EQ(Next<C_Title>() != nullptr, progress != 0);
  }
}

TEST_F(MenuScreens, TitleOpensTheMenuOnTheStory) {
  C_Title t(&MenuSystem);
  Press(t, {kBtnConfirm});
  auto* m = Next<C_Menu>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cursor, 4);
  // The zoom is stored as a difference from the current value, target 1.5 minus zoom, not as the
  // target itself.
  EXPECT_DOUBLE_EQ(MenuSystem.zoomDelta, 1.5 - MenuSystem.zoom);
}

TEST_F(MenuScreens, PracticeOffersTheChaptersReachedSoFar) {
  // Progress 0 still offers chapter 1, and from 5 upwards the limit stays at 5.
  const int limits[][2] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {7, 5}};
  for (const auto& [progress, limit] : limits) {
    Settings.progress = progress;
    EXPECT_EQ(PracticeChapterLimit(), limit) << progress;
    startChoices.practiceChapter = 1;
    C_Practice p(&MenuSystem);
    Press(p, {kBtnDown});
    Press(p, {kBtnDown});
    ASSERT_EQ(p.row, 2);
    std::vector<int> seen;
    // Starting from chapter 1, as many Right presses as there are chapters make one full round.
    // With a limit of 3 the list is 2, 3, 1: its maximum is the limit and its last entry is 1
    // again.
    for (int i = 0; i < limit; ++i) {
      Press(p, {kBtnRight});
      seen.push_back(startChoices.practiceChapter);
    }
    EXPECT_EQ(seen.back(), 1) << "wraps to the first chapter, progress " << progress;
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), limit);
  }
}

TEST_F(MenuScreens, PracticeStartStoresTheChoicesInfiniteLivesAs99) {
  Settings.progress = 4;
  startChoices = {1, 2, 2, 9, 3, 1};
  {
    // The inner scope ends the screen's life before the checks, so anything it writes on leaving
    // is already on disk when the file is looked for.
    C_Practice p(&MenuSystem);
    Press(p, {kBtnConfirm});  // row 0: not the start row
    EXPECT_EQ(transition.pendingKind, kNoTransition);
    p.row = 3;
    Press(p, {kBtnConfirm});
  }
  EXPECT_EQ(Settings.category, 2);
  EXPECT_EQ(Settings.lives, 99);
  EXPECT_EQ(Settings.practiceChapter, 3);
  EXPECT_EQ(transition.pendingKind, StartOf(kPractice));
  EXPECT_EQ(transition.pendingChapter, 3);
  EXPECT_EQ(transition.pendingDelay, 90);
  EXPECT_TRUE(std::filesystem::exists("Save/System.zolb"));  // the screen writes the settings as it goes
}

TEST_F(MenuScreens, StoryStartAndTheRememberedChoices) {
  {
    C_Game g(&MenuSystem);
    Press(g, {kBtnRight});  // difficulty 1 -> 2
    Press(g, {kBtnDown});
    Press(g, {kBtnLeft});  // lives 2 -> 1
    Press(g, {kBtnCancel});
    EXPECT_NE(Next<C_Menu>(), nullptr);
  }
  // This is a new object, so category 2 and one life can come only from the choices kept outside
  // the first screen, which was cancelled without starting a game.
  C_Game again(&MenuSystem);
  Press(again, {kBtnConfirm});
  EXPECT_EQ(Settings.category, 2);
  EXPECT_EQ(Settings.lives, 1);
  EXPECT_EQ(transition.pendingKind, StartOf(kMainStory));
  EXPECT_EQ(MenuSystem.gameMode, 0);
  // The lives list ends with nine, not with the infinite choice.
  startChoices.storyLives = 9;
  C_Game nine(&MenuSystem);
  Press(nine, {kBtnConfirm});
  EXPECT_EQ(Settings.lives, 9);
}

// The transition is not cleared between these screens, so each start has to overwrite the kind and
// chapter left by the one before it.
TEST_F(MenuScreens, OtherStartScreens) {
  Settings.category = kSyosin;
  C_PhGame ph(&MenuSystem);
  Press(ph, {kBtnLeft});  // 1 -> 0
  Press(ph, {kBtnConfirm});
  EXPECT_EQ(Settings.category, 0);  // the game flow adds 4
  EXPECT_EQ(transition.pendingKind, StartOf(kReleaseBattle));
  EXPECT_EQ(transition.pendingChapter, 7);
  C_ExGame ex(&MenuSystem);
  Press(ex, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, StartOf(kSpecialChapter));
  EXPECT_EQ(transition.pendingChapter, 6);
  C_SiyokuGame sy(&MenuSystem);
  Press(sy, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, StartOf(kPurpleWing));
  menu.LastMenuItem = 4;
  C_SiyokuGame back(&MenuSystem);
  Press(back, {kBtnCancel});
  ASSERT_NE(Next<C_Menu>(), nullptr);
  EXPECT_EQ(Next<C_Menu>()->cursor, 4);
}

TEST_F(MenuScreens, TheControlsCardComesOnceBeforeTheFirstGame) {
  // The other start tests go straight to the game, so the flag must be cleared here for the card
  // to appear.
  Settings.controlsCardSeen = 0;
  startChoices.practiceChapter = 3;
  Settings.progress = 4;
  C_Practice p(&MenuSystem);
  p.row = 3;
  Press(p, {kBtnConfirm});
  C_ControlsCard* card = Next<C_ControlsCard>();
  ASSERT_NE(card, nullptr) << "the card, not yet the game";
  EXPECT_EQ(transition.pendingKind, 0);
  EXPECT_EQ(card->mode, 1);
  EXPECT_EQ(card->chapter, 3);
  // Taking ownership keeps the object behind the raw pointer alive for the presses below, whatever
  // happens to nextScene meanwhile.
  TaskPtr owned = std::move(MenuSystem.nextScene);
  Press(*card, {kBtnConfirm});  // the press that opened it, or a quick second one: ignored
  EXPECT_EQ(transition.pendingKind, 0);
  // Forty frames are enough to get past the opening delay; the test does not fix its exact length.
  for (int f = 0; f < 40; ++f) Step(*card);
  Press(*card, {kBtnCancel});  // skipping starts the game as well
  EXPECT_EQ(transition.pendingKind, 2);
  EXPECT_EQ(transition.pendingChapter, 3);
  EXPECT_EQ(Settings.controlsCardSeen, 1);
  // Loading into a separate record shows that the flag reached the file and is not just set in
  // memory.
  SettingsRecord saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.controlsCardSeen, 1) << "remembered on disk at once";
  Press(*card, {kBtnConfirm});
  EXPECT_EQ(MenuSystem.gameMode, 1) << "one start only";

  // Both results of the practice start are cleared, so the checks below see only what the story
  // screen does.
  transition = PendingTransition{};
  MenuSystem.nextScene.reset();
  C_Game story(&MenuSystem);
  Press(story, {kBtnConfirm});
  EXPECT_EQ(Next<C_ControlsCard>(), nullptr) << "never twice";
  EXPECT_EQ(transition.pendingKind, 1);
}

TEST_F(MenuScreens, TheControlsCardShowsTheBindingsAsTheyAre) {
  auto keysOf = [](std::string_view action) {
    // The lines are fetched again on each call, so later calls see the changed bindings. The match
    // is on the start of the action text, and a missing action gives "none", which fails the
    // comparison.
    for (const ControlLine& l : ControlLines())
      if (l.action.find(action) == 0) return l.keys;
    return std::string("none");
  };
  EXPECT_EQ(keysOf("死蝶　前方"), "Z　／　①");
  EXPECT_EQ(keysOf("属性转换"), "C　／　⑥");
  EXPECT_EQ(keysOf("低速移动（按住）"), "L Shift　／　⑧");
  EXPECT_EQ(keysOf("暂停"), "Esc　／　⑨");
  KeyConfig.keyCode[kBtnShot] = 17;
  // The number shown is the pad bit minus 3: bit 8 appears as ⑤, just as the slow button's bit 11
  // appears as ⑧.
  KeyConfig.padBit[kBtnSwitch] = 8;
  // The slow type changes the wording of the action, from holding to toggling, while its keys stay
  // the same.
  KeyConfig.slowType = 1;
  EXPECT_EQ(keysOf("死蝶　前方"), "W　／　①");
  EXPECT_EQ(keysOf("属性转换"), "C　／　⑤");
  EXPECT_EQ(keysOf("低速移动（按一次切换）"), "L Shift　／　⑧");
}

}  // namespace
}  // namespace qv
