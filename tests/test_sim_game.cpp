// Games started from the simulator's command line and played by its bot: repeatable to the
// bit, with the records printed at the end and nothing written to the debug log.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace qv {
namespace {

// The run's output without the line naming its (fresh) work folder.
std::string Output(const std::string& args, const std::string& log) {
  std::string text;
  if (RunSim(args + " --log " + log, &text) != 0) return "";
  return std::regex_replace(text, std::regex("frames (\\d+) workdir .*\n"), "frames $1\n");
}

TEST(SimGame, TheBotPlaysChapterOneTheSameWayTwice) {
  TempDir dir;
  const std::string args = "--mode 0 --chapter 1 --difficulty 2 --lives 9 --bot --frames 2400 --hash-every 600";
  std::string first = Output(args, dir.path + "/a.log");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Output(args, dir.path + "/b.log"), first);
  const std::regex hashLine("hash \\d+ [0-9a-f]{16}");
  EXPECT_EQ(std::distance(std::sregex_iterator(first.begin(), first.end(), hashLine), std::sregex_iterator()), 4);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(first, m, std::regex("running chapter 1 score (\\d+) .* kills (\\d+)")));
  EXPECT_GT(std::stoll(m[1]), 0);
  EXPECT_GT(std::stoi(m[2]), 0);  // it shoots, and hits
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/a.log"), 0u);
}

TEST(SimGame, RefusesGamesItCannotStart) {
  EXPECT_NE(RunSim("--mode 5 --frames 5"), 0);
  EXPECT_NE(RunSim("--mode 0 --difficulty 3 --frames 5"), 0);
  EXPECT_NE(RunSim("--mode 0 --sandbox world --frames 5"), 0);
  EXPECT_NE(RunSim("--mode 0 --hash-every 0 --frames 5"), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The boss's routine at each logged frame of a bot's run.
std::vector<int> BossRoutines(const std::string& out) {
  std::vector<int> seen;
  std::regex line("boss 0 frame \\d+ stage \\d+ routine (\\d+) ");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    int r = std::stoi((*it)[1]);
    if (seen.empty() || seen.back() != r) seen.push_back(r);
  }
  return seen;
}

TEST(SimGame, ChapterOnesBossIsFoughtThroughItsBonusToTheResult) {
  // The bot spends its releases under the boss, which brings the chapter's spring rate to
  // the bonus; a practice game then ends on the result table.
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--mode 1 --chapter 1 --difficulty 1 --lives 99 --bot --frames 17500 --boss-log 30 --log " +
                       dir.path + "/run.log",
                   &out),
            0);
  std::vector<int> routines = BossRoutines(out);
  ASSERT_GE(routines.size(), 2u) << out;
  EXPECT_EQ(routines.front(), 0);
  for (int r : {1, 5, 6, 7, 8}) EXPECT_NE(std::find(routines.begin(), routines.end(), r), routines.end()) << r;
  EXPECT_EQ(routines.back(), 8);
  EXPECT_NE(out.find("closed chapter 1 score"), std::string::npos) << out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("closed chapter 1 score \\d+ result (\\d)")));
  EXPECT_GE(std::stoi(m[1]), 2);  // the spring condition held
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/run.log"), 0u);
}

}  // namespace
}  // namespace qv
