// Games started from the simulator's command line and played by its bot: repeatable to the
// bit, with the records printed at the end and nothing written to the debug log.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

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
