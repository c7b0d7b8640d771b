// Chapter 4 played whole in the simulator: by the bot, which earns the bloom, through the
// three bosses and the three together to the result; and by a player who never shoots, who
// earns no bloom, so the chapter ends on its own after the last boss.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "bosses/boss_pool.h"
#include "game/game_state.h"
#include "game_run.h"
#include "persist/random.h"
#include "world/snapshot.h"
#include "world/stage_state.h"
#include "world/world_dump.h"
#include "world/world_hash.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

// The (slot, routine) pairs the boss log shows.
std::set<std::pair<int, int>> SlotRoutines(const std::string& out) {
  std::set<std::pair<int, int>> seen;
  std::regex line("boss (\\d) frame \\d+ stage \\d+ routine (\\d+) ");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    seen.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
  return seen;
}

int ClosedResult(const std::string& out) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("closed chapter 4 score \\d+ result (\\d)"))) return -1;
  return std::stoi(m[1]);
}

TEST(ChapterFourGame, TheBotFightsTheThreeInARowAndTogetherToTheResult) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--mode 1 --chapter 4 --difficulty 1 --lives 99 --bot --frames 36000 --boss-log 60 --log " +
                       dir.path + "/run.log",
                   &out),
            0);
  std::set<std::pair<int, int>> seen = SlotRoutines(out);
  for (int r = 0; r <= 6; ++r) EXPECT_TRUE(seen.count({0, r})) << "routine " << r;  // Tobri's and Gessa's
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(seen.count({slot, 10})) << "the three, slot " << slot;
  EXPECT_GE(ClosedResult(out), 2) << out;  // cleared, with the spring condition
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/run.log"), 0u);
}

TEST(ChapterFourGame, WithoutTheBloomTheChapterEndsAfterTheLastBoss) {
  // Never shooting: every boss runs out of time (and still counts), nothing is killed, and
  // the spring rate stays far from the bloom. The result is confirmed once it can be.
  TempDir dir;
  std::string input = dir.path + "/confirms.input";
  {
    std::FILE* f = std::fopen(input.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "0 -\n");
    for (int frame = 36800; frame < 38000; frame += 20) std::fprintf(f, "%d confirm\n%d -\n", frame, frame + 10);
    std::fclose(f);
  }
  std::string out;
  ASSERT_EQ(RunSim("--mode 1 --chapter 4 --difficulty 1 --lives 99 --input " + input +
                       " --frames 38200 --boss-log 300 --log " + dir.path + "/run.log",
                   &out),
            0);
  std::set<std::pair<int, int>> seen = SlotRoutines(out);
  EXPECT_TRUE(seen.count({0, 4}));  // Wendle's fall, the last of the three
  EXPECT_FALSE(seen.count({0, 10}));
  EXPECT_EQ(ClosedResult(out), 4) << out;  // cleared without a shot
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/run.log"), 0u);
}

// A chapter-4 game put back at a frame plays on to the world of the straight run: the
// beams that turn with Tobri, Gessa's members tied to her, the three on their shared pool.
class ChapterFourSnapshot : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    Settings.lives = kInfiniteLives;
    Settings.practiceChapter = kChapter4;
  }
  void TearDown() override { Settings = SettingsRecord{}; }
  void Start() {
    ResetWorld();
    sim::bot = {};
    SeedRandom(4444);
    StartGame(kChapter4, false, -1, kPractice);
    game.current.springCount = 100 * 100;  // the bloom earned, whatever the bot collects
  }
  static void Step() {
    int mask = sim::BotButtons();
    for (int b = 0; b < kButtonCount; ++b) StepHold(input.ButtonHold[b], (mask >> b) & 1);
    input.ButtonMask = mask;
    GameTick();
  }
  static void PlayTo(int frame) {
    while (stage.stageFrame < frame) Step();
  }
  // The first stage frame from `after` on at which the boss in `slot` runs `routine` past
  // `age`, or -1.
  int FrameOf(int after, int slot, int routine, int age) {
    Start();
    while (stage.stageFrame < 32000) {
      const C_BossObj* b = bossPool.objects[size_t(slot)].get();
      bool there = b && b->alive && b->routineNo == routine && b->age > age;
      if (there && stage.stageFrame >= after) return stage.stageFrame;
      Step();
    }
    return -1;
  }
};

TEST_F(ChapterFourSnapshot, PutBackInEachFightTheGamePlaysOnToTheSameWorld) {
  struct Case {
    const char* what;
    int after, slot, routine, age;
  };
  const Case cases[] = {
      {"Tobri's orrery", 1600, 0, 5, 300}, {"Gessa's collapse", 11550, 0, 4, 250}, {"the three", 21300, 2, 10, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int from = FrameOf(c.after, c.slot, c.routine, c.age);
    ASSERT_GT(from, 0);
    ASSERT_EQ(game.chapter, kChapter4);
    int to = from + 600;
    PlayTo(to);
    const uint64_t straight = WorldHash();

    Start();
    PlayTo(from);
    const std::string atN = DumpWorld();
    WorldSnapshot snap = WorldSnapshot::Take();
    const sim::BotState botAtN = sim::bot;
    for (int again = 0; again < 2; ++again) {
      snap.Restore();
      sim::bot = botAtN;
      EXPECT_EQ(DumpWorld(), atN) << "restore " << again;
      PlayTo(to);
      EXPECT_EQ(WorldHash(), straight) << "restore " << again;
    }
  }
}

}  // namespace
}  // namespace qv
