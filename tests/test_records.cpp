#include <gtest/gtest.h>

#include "game/achievements.h"
#include "input/buttons.h"
#include "persist/records.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

struct Records : ::testing::Test {
  void SetUp() override {
    Settings = SettingsRecord{};
    game = GameFlow{};
    ClearReplayLists();
    ResetInput();
  }
};

TEST_F(Records, HistoryEntersOnlyAboveTheTenthAndTiesLandBelow) {
  auto& t = Settings.history[1];
  for (int i = 0; i < 10; ++i) t[size_t(i)].score = 1000 - 100 * i;  // 1000 .. 100
  EXPECT_FALSE(InsertHistory(1, 100, 0, 0));  // equal to the tenth: not entered
  EXPECT_TRUE(InsertHistory(1, 101, 7, 8));    // one more: pushes the old tenth out
  EXPECT_EQ(t[9].score, 101);
  EXPECT_EQ(t[9].valueA, 7);
  Settings.name = "Second";
  // The table now reads 1000, 900, 800, 700, 600, 500, 400, 300, 200, 101, so the old 500 stays at
  // index 5 and the new one takes index 6.
  EXPECT_TRUE(InsertHistory(1, 500, 1, 2));  // ties the entry of 500: lands below it
  EXPECT_EQ(t[5].score, 500);
  EXPECT_EQ(t[5].name, "Calith");
  EXPECT_EQ(t[6].score, 500);
  EXPECT_EQ(t[6].name, "Second");
  for (size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i - 1].score, t[i].score);
  // This score would head the table, so only the table index can cause the refusal.
  EXPECT_FALSE(InsertHistory(-1, 1 << 30, 0, 0));
  EXPECT_FALSE(InsertHistory(10, 1 << 30, 0, 0));
}

TEST_F(Records, AchievementGuards) {
  struct Case {
    AchievementId flag;
    void (*arrange)();
    bool set;
  };
  using enum AchievementId;
  const Case cases[] = {
      {kChapter1Cleared, [] {}, true},
      {kChapter1Cleared, [] { game.replayPlayback = true; }, false},
      {kChapter1Cleared, [] { game.gameKind = kPractice; }, false},  // practice never sets one
      {kChapter1EverySpring, [] { game.current.hits = 1; }, false},
      {kChapter1EverySpring, [] { game.current.hits = 0; }, true},
      {kClearedNormal, [] { game.category = kZyukuren; }, true},
      {kClearedNormal, [] { game.category = kKyouki; }, false},
      {kBattleNormal, [] { game.category = kBattleZyukuren; game.current.battleReleases = 100; }, true},
      {kBattleNormal, [] { game.category = kBattleZyukuren; game.current.battleReleases = 99; }, false},
      {kNoShotChapter, [] { game.noShot = false; }, false},
      {kNoShotStory, [] { Settings.noShotClears = 0x1F; }, true},
      {kNoShotStory, [] { Settings.noShotClears = 0x2F; }, false},
      {kCount, [] {}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    UnlockAchievement(c.flag);
    bool set = c.flag != kCount && Settings.achievements[size_t(c.flag)];
    EXPECT_EQ(set, c.set) << "flag " << int(c.flag);
  }
}

TEST_F(Records, AllAchievementsIgnoresTheHiddenBattlesFlags) {
  for (int i = 0; i < 28; ++i) Settings.achievements[size_t(i)] = 1;
  EXPECT_TRUE(AllAchievements());
  Settings.achievements[27] = 0;
  // 29 flags are now set, more than the 28 that sufficed above, yet they do not make up for flag
  // 27.
  Settings.achievements[28] = Settings.achievements[29] = 1;
  EXPECT_FALSE(AllAchievements());
}

TEST_F(Records, SetNameKeepsTwentyCodePageBytes) {
  SetName("夜桜");
  EXPECT_EQ(Settings.name, "夜桜");
  EXPECT_EQ(Settings.nameLength, 4);
  SetName("一二三四五六七八九十壱");  // eleven double-byte characters: the last does not fit
  EXPECT_EQ(Settings.name, "一二三四五六七八九十");
  EXPECT_EQ(Settings.nameLength, 20);
}

void Frame(int mask, int frame) {
  input.ButtonMask = mask;
  // The holds are stepped before UpdateGameInput, which works from them and the mask.
  for (int b = 0; b < kButtonCount; ++b) StepHold(input.ButtonHold[b], (mask >> b) & 1);
  UpdateGameInput(false, frame, 1);
}

TEST_F(Records, RecordingKeepsOneEntryPerChange) {
  for (int f = 0; f < 500; ++f) Frame(1 << kBtnShot, f);
  EXPECT_EQ(replay.replayFrames[1], std::vector<int32_t>{0});  // a constant mask: frame 0 only

  ClearReplayLists();
  ResetInput();
  Frame(0, 0);  // frame 0 is always recorded, even with nothing held
  Frame(1, 1);
  Frame(3, 2);  // two consecutive changes: both
  Frame(3, 3);
  Frame(0, 4);
  EXPECT_EQ(replay.replayFrames[1], (std::vector<int32_t>{0, 1, 2, 4}));
  EXPECT_EQ(replay.replayMasks[1], (std::vector<int32_t>{0, 1, 3, 0}));
  EXPECT_EQ(replay.replayCursor[1], 4);
}

TEST_F(Records, PlaybackRebuildsTheHoldCountsTheGameSaw) {
  std::vector<int> masks = {0, 1 << kBtnShot, 1 << kBtnShot, 3, 3, 3, 0, 1};
  std::vector<std::array<int, kButtonCount>> seen;
  for (size_t f = 0; f < masks.size(); ++f) {
    Frame(masks[f], int(f));
    std::array<int, kButtonCount> h{};
    std::copy(input.GameHold, input.GameHold + kButtonCount, h.begin());
    seen.push_back(h);
  }
  ReplayLists recorded = replay;
  // A file adds one trailing entry that playback never uses, whatever its frame.
  recorded.replayFrames[1].push_back(5);
  recorded.replayMasks[1].push_back(0x7FF);
  ResetInput();
  replay = recorded;
  // Recording left the cursor past its last entry, and the copy brought that back; playback must
  // begin at the first.
  replay.replayCursor = {};
  for (size_t f = 0; f < masks.size(); ++f) {
    UpdateGameInput(true, int(f), 1);
    EXPECT_EQ(input.GameMask, masks[f]) << f;
    for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(input.GameHold[b], seen[f][size_t(b)]) << f;
  }
  // A chapter with no entries plays with no buttons.
  UpdateGameInput(true, 0, 2);
  // Chapter 1 ended with a mask of 1, so the 0 shows that it was replaced and not left over.
  EXPECT_EQ(input.GameMask, 0);
}

}  // namespace
}  // namespace qv
