// Starting a game from a replay file, and what a watched replay leaves of the records.
#include <unistd.h>

#include "game/achievements.h"
#include "game/score.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "world/stage_state.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

class ReplayStart : public WorldTest {
 protected:
  TempDir dir;
  char old[4096] = {};
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    plat::MakeDir("Replay");
    Settings = SettingsRecord{};
  }
  void TearDown() override {
    ResetWorld();
    ASSERT_EQ(chdir(old), 0);
  }

  // A main-story game of three chapters, the third still running when it was saved.
  static ReplayHeader Story(int continues) {
    ReplayHeader h;
    h.tag = ReplayHeader::kTag;
    h.category = kZyukuren;
    h.gameKind = kMainStory;
    h.startChapter = 1;
    h.startLives = 4;
    h.continues = continues;
    h.seedBase = 31337;
    h.slowType = 1;
    const int lives[] = {0, 4, 3, 1};
    for (int c = 1; c <= 3; ++c) {
      ChapterRecord& r = h.chapters[size_t(c)];
      r.chapterNo = c;
      r.score = 1000 * c;
      r.livesAtStart = lives[c];
      r.hits = c;
      r.killCount = 10 * c;
    }
    return h;
  }
  static void Save(const ReplayHeader& h, int slot) {
    ClearReplayLists();
    replay.replayFrames[3] = {0};
    replay.replayMasks[3] = {1 << kBtnShot};
    replay.replayCursor[3] = 1;
    ASSERT_TRUE(SaveReplay(h, slot));
    ClearReplayLists();
  }
};

TEST_F(ReplayStart, WatchedFromALaterChapterKeepsTheEarlierResults) {
  Save(Story(0), 2);
  StartGame(3, false, 2, kMainStory);
  EXPECT_TRUE(game.replayPlayback);
  EXPECT_EQ(game.chapter, 3);
  EXPECT_EQ(game.lives, 1);  // the lives at the start of chapter 3
  EXPECT_EQ(game.current.livesAtStart, 1);  // the replayed record starts as the recorded one
  EXPECT_EQ(game.startLives, 4);
  EXPECT_EQ(game.category, 1);
  EXPECT_EQ(game.seedBase, 31337);
  EXPECT_EQ(player.slowToggle, 1);
  EXPECT_EQ(game.chapterRecords[1].score, 1000);
  EXPECT_EQ(game.chapterRecords[2].killCount, 20);
  EXPECT_EQ(game.chapterRecords[3], ChapterRecord{});  // played again from here
  EXPECT_EQ(TotalScore(), 3000);
  EXPECT_EQ(replay.recordedCount[3], 1);
  EXPECT_EQ(Settings.playCount[1], 0);  // a replay counts nowhere
}

TEST_F(ReplayStart, TheContinueDigitGoesOnlyIntoTheChapterThePlayBeganWith) {
  // A game continued in chapter 1: its record already ends in the digit.
  ReplayHeader h = Story(12);
  h.chapters[1].score = 1009;
  Save(h, 5);
  StartGame(1, false, 5, kMainStory);
  EXPECT_EQ(game.current.score, 9);  // ten or more continues still show 9
  StartGame(2, false, 5, kMainStory);
  EXPECT_EQ(game.current.score, 0);
  EXPECT_EQ(TotalScore(), 1009);  // as it stood when the recorded game began chapter 2

  h.startChapter = 2;  // continued in chapter 2: the digit is that chapter's
  h.continues = 1;
  Save(h, 5);
  StartGame(2, false, 5, kMainStory);
  EXPECT_EQ(game.current.score, 1);
}

TEST_F(ReplayStart, OtherModesTakeTheFilesModeAndCategory) {
  ReplayHeader h = Story(2);
  h.gameKind = kReleaseBattle;
  h.category = kBattleZyukuren;
  h.startChapter = 7;
  Save(h, 6);
  StartGame(7, false, 6, kMainStory);  // the mode argument is replaced by the file's
  EXPECT_EQ(game.gameKind, kReleaseBattle);
  EXPECT_EQ(game.category, 5);  // not raised by 4 again
  EXPECT_EQ(game.chapter, 7);
  EXPECT_EQ(game.lives, 0);
  EXPECT_EQ(game.current.score, 0);  // no continue digit in the battle
  EXPECT_EQ(game.chapterRecords[1], ChapterRecord{});

  h.gameKind = kPractice;
  h.startChapter = 4;
  h.category = kKyouki;
  Save(h, 6);
  Settings.practiceChapter = 2;
  StartGame(0, false, 6, kPractice);
  EXPECT_EQ(game.chapter, 4);  // the file's chapter, not the practice setting
  EXPECT_EQ(game.lives, 4);
}

TEST_F(ReplayStart, AMissingFilePlaysAsAnEmptyMainStory) {
  StartGame(1, false, 9, kMainStory);
  EXPECT_TRUE(game.InGame);
  EXPECT_TRUE(game.replayPlayback);
  EXPECT_EQ(game.chapter, 1);
  for (int c = 0; c < 10; ++c) EXPECT_TRUE(replay.replayFrames[size_t(c)].empty());
  GameTick();  // no recorded input: no buttons
  EXPECT_EQ(input.GameMask, 0);
}

TEST_F(ReplayStart, TheResultOfAWatchedReplayChangesNoRecord) {
  Save(Story(0), 2);
  const std::vector<uint8_t> before = EncodeSettings(Settings);
  StartGame(3, false, 2, kMainStory);
  game.current.score = 5000;
  game.current.battleReleases = 200;
  UnlockAchievement(AchievementId::kChapter1Cleared);
  RecordResult();
  EXPECT_FALSE(game.InGame);
  EXPECT_EQ(game.chapterRecords[3].chapterNo, 3);  // the chapter is still closed
  EXPECT_EQ(EncodeSettings(Settings), before);

  // The same game played live enters the history with its totals.
  ResetWorld();
  StartGame(1, false, -1, kMainStory);
  game.current.score = 777;
  game.current.hits = 2;
  game.chapterRecords[1].hits = 3;  // as if closed in an earlier part of the game
  game.chapterRecords[1].score = 100;
  game.current.killCount = 25;
  RecordResult();
  const HistoryEntry& top = Settings.history[size_t(game.category)][0];
  EXPECT_EQ(top.score, 877);
  EXPECT_EQ(top.valueA, 2);  // the spring rate: 25 kills / 10
  EXPECT_EQ(top.valueB, 5);  // every chapter's hits
  EXPECT_EQ(Settings.playCount[size_t(game.category)], 1);
}

}  // namespace
}  // namespace qv
