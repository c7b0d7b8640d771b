// Watching a replay at other speeds, seeking in it and taking it over never changes what it
// plays: every world reached is the one straight play reaches at that frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "game_run.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "stage/game_flow.h"
#include "theatre_support.h"

namespace qv {
namespace {

// Every world a changed run reached is the straight run's at the same chapter and frame.
void ExpectSameWorlds(const WatchedRun& straight, const WatchedRun& other) {
  int compared = 0;
  for (const auto& [at, hash] : other.hashes) {
    auto it = straight.hashes.find(at);
    ASSERT_NE(it, straight.hashes.end()) << "chapter " << at.first << " frame " << at.second;
    ASSERT_EQ(hash, it->second) << "chapter " << at.first << " frame " << at.second;
    ++compared;
  }
  EXPECT_GT(compared, 1000);
}

struct SpeedScript {
  const char* name;
  std::function<void()> atStart;
};

// Speeds up and down, held still and stepped: all of it in one chapter of a boss fight.
TEST(ReplayTheatre, SpeedsPausesAndStepsNeverChangeTheWorld) {
  WatchedRun straight = WatchGolden("ch1_boss.zolb");
  ASSERT_GT(straight.hashes.size(), 10000u);
  const SpeedScript scripts[] = {
      {"eight times", [] { for (int i = 0; i < 3; ++i) theatre.Faster(); }},
      {"a quarter", [] { theatre.Slower(); theatre.Slower(); }},
      {"past the fastest", [] { for (int i = 0; i < 9; ++i) theatre.Faster(); }},
  };
  for (const SpeedScript& s : scripts) {
    SCOPED_TRACE(s.name);
    bool set = false;
    WatchedRun run = WatchGolden("ch1_boss.zolb", [&] {
      if (set || !theatre.Controllable()) return;
      s.atStart();
      set = true;
    });
    EXPECT_TRUE(set);
    ExpectSameWorlds(straight, run);
  }
  // Held still for a while, stepped ten ticks, then on at twice the speed.
  int frames = 0, stepped = 0;
  WatchedRun held = WatchGolden("ch1_boss.zolb", [&] {
    if (!theatre.Controllable()) return;
    ++frames;
    if (frames == 100) theatre.TogglePause();
    if (frames > 100 && frames < 200 && frames % 10 == 0 && stepped < 10) {
      theatre.StepOnce();
      ++stepped;
    }
    if (frames == 200) {
      theatre.TogglePause();
      theatre.Faster();
    }
  });
  EXPECT_EQ(stepped, 9);
  ExpectSameWorlds(straight, held);
}

// The chapter's speed is felt: eight times as fast takes about an eighth of the frames.
TEST(ReplayTheatre, EightTimesRunsSeveralTicksAShownFrame) {
  int frames = 0;
  int firstFrame = -1, lastFrame = 0;
  WatchGolden("ch1_d0.zolb", [&] {
    if (!theatre.Controllable()) return;
    if (firstFrame < 0) {
      for (int i = 0; i < 3; ++i) theatre.Faster();
      firstFrame = stage.stageFrame;
    }
    ++frames;
    lastFrame = stage.stageFrame;
  });
  EXPECT_GT(lastFrame - firstFrame, 6 * frames);
}

class GoldenSeeks : public ::testing::TestWithParam<const char*> {};

// Seeks to random frames of the chapter, back and forth, each landing on the world straight
// play has at that frame (the first frame at or past it where a script moves the clock on).
TEST_P(GoldenSeeks, LandOnTheWorldsOfStraightPlay) {
  std::string name = GetParam();
  WatchedRun straight = WatchGolden(name);
  std::mt19937 pick(std::hash<std::string>{}(name) & 0xffffffu);
  int seeks = 0, backward = 0;
  int chapter = -1;
  WatchedRun run = WatchGolden(name, [&] {
    if (!theatre.Controllable() || seeks >= 8) return;
    if (game.chapter != chapter) chapter = game.chapter;
    int now = stage.stageFrame;
    int length = theatre.Timeline().Length();
    if (now < 400 || length < 800 || now % 97 != 0) return;
    int target = std::uniform_int_distribution<int>(0, length - 1)(pick);
    backward += target < now ? 1 : 0;
    SeekOutcome o = theatre.Seek(target);
    ++seeks;
    if (o == SeekOutcome::kRefused) return;
    auto it = straight.hashes.lower_bound({game.chapter, target});
    ASSERT_NE(it, straight.hashes.end());
    if (theatre.Controllable()) {
      EXPECT_EQ(stage.stageFrame, it->first.second) << name << " seek to " << target;
      EXPECT_EQ(ReplayHash(), it->second) << name << " seek to " << target;
    }
  });
  EXPECT_GE(seeks, 4) << name;
  EXPECT_GE(backward, 1) << name;
  ExpectSameWorlds(straight, run);
}

std::vector<const char*> GoldenReplays() {
  static std::vector<std::string> names;
  if (names.empty())
    for (const auto& e : std::filesystem::directory_iterator(QV_GOLDEN_DIR))
      if (e.path().extension() == ".zolb") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<const char*> out;
  for (const std::string& n : names) out.push_back(n.c_str());
  return out;
}

// A spell in the chapter 4 fight is declared where straight play declares it, and a miss is
// marked: the marks come from the world as it plays.
TEST(ReplayTheatre, TheTimelineMarksTheBossTheSpellsAndTheMisses) {
  WatchGolden("ch4_boss.zolb");
  int counts[kMarkKinds] = {};
  for (const TimelineMark& m : theatre.Timeline().Marks()) counts[m.kind] += 1;
  EXPECT_GE(counts[kMarkBoss], 1);
  EXPECT_GE(counts[kMarkSpell], 5);
  EXPECT_GE(counts[kMarkMiss], 1);
  EXPECT_LE(counts[kMarkMiss], 17);  // the chapter's record counts 17 hits
  EXPECT_EQ(theatre.Timeline().Length(), 28910);  // the chapter as the golden recorded it
  int spell = theatre.Timeline().NextMark(19000);
  EXPECT_GT(spell, 19000);
  EXPECT_EQ(theatre.Timeline().PreviousMark(spell + 1), spell);
}

INSTANTIATE_TEST_SUITE_P(EveryGolden, GoldenSeeks, ::testing::ValuesIn(GoldenReplays()));

// Before the start is the start; past the end is the recorded end, where the chapter's
// result takes over; nothing is sought when no replay is being watched.
TEST(ReplayTheatre, SeeksOutsideTheChapterAreClamped) {
  EXPECT_EQ(theatre.Seek(100), SeekOutcome::kRefused);
  WatchedRun straight = WatchGolden("ch2_boss.zolb");
  std::vector<SeekOutcome> outcomes;
  std::vector<int> landed;
  std::vector<uint64_t> hashes;
  int length = 0;
  bool playsOnAtEnd = true;
  WatchGolden("ch2_boss.zolb", [&] {
    if (!theatre.Controllable() || stage.stageFrame < 3000 || !outcomes.empty()) return;
    length = theatre.Timeline().Length();
    for (int target : {-500, 2000, 1 << 30}) {
      outcomes.push_back(theatre.Seek(target));
      landed.push_back(stage.stageFrame);
      hashes.push_back(ReplayHash());
    }
    playsOnAtEnd = theatre.Controllable();
  });
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0], SeekOutcome::kClamped);
  EXPECT_EQ(landed[0], 0);
  EXPECT_EQ(hashes[0], straight.hashes.at({2, 0}));
  EXPECT_EQ(outcomes[1], SeekOutcome::kLanded);
  EXPECT_EQ(hashes[1], straight.hashes.at({2, 2000}));
  EXPECT_EQ(outcomes[2], SeekOutcome::kClamped);
  // The chapter's end, where its last tick stopped play as it did in straight play (which
  // ticked no more after it).
  EXPECT_LE(landed[2], length);
  EXPECT_EQ(landed[2], straight.hashes.rbegin()->first.second + 1);
  EXPECT_FALSE(playsOnAtEnd);
}

// An older replay, without the block that gives its chapters' lengths: the timeline is as
// long as what was seen, and a seek far past it runs on (past the recording's end, the last
// buttons held) only until play stops, and never unboundedly.
TEST(ReplayTheatre, WithoutAVerificationBlockASeekOnRunsToWherePlayStops) {
  WatchedRun straight = WatchGolden("ch1_d0.zolb");
  int lengthBefore = -1, landed = -1;
  bool playsOn = true;
  SeekOutcome outcome = SeekOutcome::kRefused;
  WatchGolden(
      "ch1_d0.zolb",
      [&] {
        if (landed >= 0 || !theatre.Controllable() || stage.stageFrame < 2000) return;
        lengthBefore = theatre.Timeline().Length();
        outcome = theatre.Seek(1 << 30);
        landed = stage.stageFrame;
        playsOn = theatre.Controllable();
      },
      nullptr, true);
  EXPECT_EQ(lengthBefore, 2000);
  EXPECT_EQ(outcome, SeekOutcome::kClamped);
  EXPECT_GT(landed, straight.hashes.rbegin()->first.second);
  EXPECT_LE(landed, 2000 + kLongestUnseenRun);
  EXPECT_FALSE(playsOn);
}

// Taken over in the main story: the player plays on live, the replay's later buttons gone,
// and nothing of it reaches the settings: no progress, record, history or achievement.
TEST(ReplayTheatre, ATakenOverGameIsUnrankedAndRecordsNothing) {
  constexpr int kTakeoverFrame = 3000;
  SettingsRecord before;
  bool tookOver = false, closedChapter = false;
  int keptEntries = -1, laterEntries = 0;
  WatchGolden(
      "ch1_d0.zolb",
      [&] {
        if (!tookOver && theatre.Controllable() && stage.stageFrame >= kTakeoverFrame) {
          before = Settings;
          tookOver = theatre.TakeOver();
          keptEntries = replay.replayCursor[1];
          for (int32_t f : replay.replayFrames[1]) laterEntries += f >= kTakeoverFrame ? 1 : 0;
          EXPECT_FALSE(theatre.Controllable());
        }
        // The chapter cleared and the next begun: the game ends here as a give-up would end it.
        if (tookOver && !closedChapter && game.chapter == 2 && stage.stageFrame > 100) {
          closedChapter = true;
          RecordResult();
        }
      },
      [&] { return tookOver ? sim::BotButtons() : 0; });
  ASSERT_TRUE(tookOver);
  EXPECT_TRUE(game.unranked);
  EXPECT_FALSE(game.replayPlayback);
  EXPECT_GT(keptEntries, 0);
  EXPECT_EQ(laterEntries, 0);
  EXPECT_TRUE(closedChapter);
  EXPECT_NE(game.chapterRecords[1].chapterNo, 0);
  SettingsRecord after = Settings;
  after.playTime = before.playTime;
  EXPECT_TRUE(after == before);
  EXPECT_EQ(after.progress, before.progress);
  EXPECT_EQ(after.history, before.history);
  EXPECT_EQ(after.achievements, before.achievements);
}

}  // namespace
}  // namespace qv
