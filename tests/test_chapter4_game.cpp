// Chapter 4 played whole in the simulator: by the bot, which earns the bloom, through the
// three bosses and the three together to the result; and by a player who never shoots, who
// earns no bloom, so the chapter ends on its own after the last boss.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "test_support.h"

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

}  // namespace
}  // namespace qv
