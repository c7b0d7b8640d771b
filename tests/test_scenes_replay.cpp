// The replay browser and the replay details screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/file_notices.h"
#include "scene_support.h"
#include "scenes/dummy.h"
#include "scenes/menu.h"
#include "scenes/replay.h"
#include "scenes/replay_check.h"
#include "stage/replay_header.h"

namespace qv {
namespace {

using ReplayScreens = SceneTest;

// A finished story game of chapters 1 and 2, as the game state holds it.
void FinishedStoryGame() {
  game.gameKind = kMainStory;
  game.category = kZyukuren;
  game.startChapter = 1;
  game.startLives = 2;
  game.seedBase = 4242;
  for (int c : {1, 2}) {
    game.chapterRecords[size_t(c)].chapterNo = c;
    game.chapterRecords[size_t(c)].score = 1000 * c;
    game.chapterRecords[size_t(c)].livesAtStart = 2;
  }
  replay.replayFrames[1] = {0, 40};
  replay.replayMasks[1] = {0, 16};
  replay.replayCursor[1] = 2;
  replay.replayFrames[2] = {0};
  replay.replayMasks[2] = {0};
  replay.replayCursor[2] = 1;
}

TEST_F(ReplayScreens, SavingFillsTheSlotAndReplacesWithoutAsking) {
  FinishedStoryGame();
  replayBrowse = {1, 3};
  C_Replay r(&MenuSystem, kReplaySaveThenTitle);
  Press(r, {kBtnConfirm});
  EXPECT_TRUE(std::filesystem::exists(ReplayPath(13)));
  EXPECT_TRUE(r.headers[3].IsReplay());
  EXPECT_EQ(r.headers[3].totalScore, 3000);
  EXPECT_EQ(r.headers[3].seedBase, 4242);
  game.seedBase = 77;  // a second save replaces the first
  Press(r, {kBtnConfirm});
  ReplayHeader h;
  ReadReplayHeader(h, 13);
  EXPECT_EQ(h.seedBase, 77);
  Press(r, {kBtnCancel});
  EXPECT_NE(Next<C_Dummy>(), nullptr);
  EXPECT_FALSE(MenuSystem.backdropOn);
  EXPECT_EQ(transition.pendingKind, kToTitleScreen);
  EXPECT_EQ(transition.pendingDelay, 90);
}

TEST_F(ReplayScreens, ALeftoverTemporaryNeverBlocksASaveAndAFailedSaveIsShown) {
  FinishedStoryGame();
  replayBrowse = {1, 4};
  // What an interrupted save of an older build left: a folder where its temporary went.
  std::filesystem::create_directories("Replay/ZOLB02_Rep_14.zolb.tmp/inside");
  C_Replay r(&MenuSystem, kReplaySaveThenTitle);
  plat::ClearNotices();
  Press(r, {kBtnConfirm});
  EXPECT_TRUE(r.headers[4].IsReplay());
  EXPECT_EQ(plat::CurrentNotice(), "");
  // No folder to save into: the row shows what the slot holds (nothing that can be read),
  // and the screen says the save failed.
  std::filesystem::remove_all("Replay");
  std::ofstream("Replay") << "not a folder";
  Press(r, {kBtnConfirm});
  EXPECT_FALSE(r.headers[4].IsReplay());
  EXPECT_EQ(plat::CurrentNotice(), "录像保存失败");
  plat::ClearNotices();
  std::filesystem::remove("Replay");
  std::filesystem::create_directories("Replay");
}

TEST_F(ReplayScreens, SaveThenContinueAndThePlaceKeptBetweenVisits) {
  {
    C_Replay r(&MenuSystem, kReplaySaveThenContinue);
    Press(r, {kBtnLeft});  // page 0 wraps to 9
    Press(r, {kBtnUp});    // row 0 wraps to 9
    // Page 9 and row 9 give 9 * 10 + 9 = 99, the last slot.
    EXPECT_EQ(replayBrowse.Slot(), 99);
    Press(r, {kBtnCancel});
    EXPECT_EQ(transition.pendingKind, kToContinue);
    EXPECT_EQ(transition.pendingDelay, 60);
  }
  // The place is kept outside the screen and shared between modes: browsing to save moved it, and
  // the watch screen opens there.
  C_Replay again(&MenuSystem, kReplayWatch);
  EXPECT_EQ(replayBrowse.Slot(), 99);
  menu.LastMenuItem = 3;
  Press(again, {kBtnCancel});
  ASSERT_NE(Next<C_Menu>(), nullptr);
  EXPECT_EQ(Next<C_Menu>()->cursor, 3);
}

TEST_F(ReplayScreens, WatchingOpensOnlyUsedSlots) {
  // Nothing has been saved in slot 0 yet, so confirm must not open the details screen.
  C_Replay empty(&MenuSystem, kReplayWatch);
  Press(empty, {kBtnConfirm});
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  FinishedStoryGame();
  ReplayHeader h;
  FillReplayHeader(h);
  ASSERT_TRUE(SaveReplay(h, 0));
  C_Replay r(&MenuSystem, kReplayWatch);
  Press(r, {kBtnConfirm});
  auto* check = Next<C_ReplayCheck>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->slot, 0);
  EXPECT_EQ(MenuSystem.moveDeltaX, 200);  // the backdrop moves to (600, 300)
}

TEST_F(ReplayScreens, AStoryReplayStartsOnlyAtChaptersItRecorded) {
  FinishedStoryGame();
  ReplayHeader h;
  FillReplayHeader(h);
  ASSERT_TRUE(SaveReplay(h, 5));
  C_ReplayCheck c(&MenuSystem, 5);
  EXPECT_EQ(c.chapterCursor, 1);
  Press(c, {kBtnDown});
  // The cursor may rest on a chapter without a record; the refusal comes at confirm, which leaves
  // no transition pending. One step up, chapter 2 has a record and starts.
  Press(c, {kBtnDown});  // chapter 3: not recorded
  Press(c, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, kNoTransition);
  Press(c, {kBtnUp});
  Press(c, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, StartOf(kMainStory));
  EXPECT_EQ(transition.pendingChapter, 2);
  EXPECT_EQ(transition.pendingReplaySlot, 5);
}

TEST_F(ReplayScreens, OtherReplaysStartWithTheirOwnModeAndChapter) {
  game.gameKind = kSpecialChapter;
  game.category = kTokubetu;
  game.startChapter = 6;
  game.chapterRecords[6].chapterNo = 6;
  replay.replayFrames[6] = {0};
  replay.replayMasks[6] = {0};
  replay.replayCursor[6] = 1;
  ReplayHeader h;
  FillReplayHeader(h);
  ASSERT_TRUE(SaveReplay(h, 7));
  C_ReplayCheck c(&MenuSystem, 7);
  Press(c, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, StartOf(kSpecialChapter));
  EXPECT_EQ(transition.pendingChapter, 6);
  EXPECT_EQ(transition.pendingReplaySlot, 7);
  Press(c, {kBtnCancel});
  ASSERT_NE(Next<C_Replay>(), nullptr);
  EXPECT_EQ(Next<C_Replay>()->mode, kReplayWatch);
}

}  // namespace
}  // namespace qv
