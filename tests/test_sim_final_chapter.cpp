// The final chapter played by the simulator's bot to its end: through the cherry road,
// Orvane and the road's end into the ending its spring rate earns, with nothing in the debug
// log; the game recorded while that ending waits for the player watches back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "persist/replay_file.h"
#include "test_support.h"

namespace qv {
namespace {

// Past the bad ending the bot's rate earns at every difficulty.
constexpr int kToTheEnding = 26000;

struct Played {
  int code = -1;
  std::string out;
};

Played Sim(const std::string& args) {
  Played p;
  p.code = RunSim(args, &p.out, true);
  return p;
}

int RecordedRate(const std::string& out) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("springs=(\\d+) absorbed=(\\d+) kills=(\\d+) releases=(\\d+)"))) return -1;
  return std::stoi(m[1]) / 100 + std::stoi(m[2]) / 50 + std::stoi(m[3]) / 10 + std::stoi(m[4]) / 10;
}

class SimFinalChapter : public ::testing::Test {
 protected:
  TempDir dir;
  std::string Work() const { return dir.path + "/work"; }
  std::string File(int slot) const { return Work() + "/" + ReplayPath(slot); }
  std::string Log(const char* name) const { return dir.path + "/" + name; }
};

TEST_F(SimFinalChapter, EachDifficultyIsPlayedToItsEndingAndWatchedBackTheSame) {
  for (int d : {0, 1, 2}) {
    std::string game = "--mode 1 --chapter 5 --difficulty " + std::to_string(d) + " --lives 99 --bot --frames " +
                       std::to_string(kToTheEnding);
    Played rec = Sim(game + " --record 1 --workdir " + Work() + " --log " + Log("play.log"));
    ASSERT_EQ(rec.code, 0) << rec.out;
    // The game ended on its own: the ending waits, the chapter still open.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rec.out, m, std::regex("chapter 5 end (\\d+) [0-9a-f]{16} open"))) << rec.out;
    EXPECT_LT(std::stoi(m[1]) + 300, kToTheEnding) << d;
    EXPECT_LT(RecordedRate(rec.out), 500) << d;  // the bot's rate earns the bad ending
    EXPECT_EQ(std::filesystem::file_size(Log("play.log")), 0u) << d;

    Played ver = Sim("--verify " + File(1) + " --log " + Log("watch.log"));
    EXPECT_EQ(ver.code, 0) << ver.out;
    EXPECT_NE(ver.out.find("chapter 5 end " + m[1].str() + " same"), std::string::npos) << ver.out;
    EXPECT_NE(ver.out.find("verify ok"), std::string::npos) << ver.out;
    EXPECT_EQ(std::filesystem::file_size(Log("watch.log")), 0u) << d;
  }
}

TEST_F(SimFinalChapter, AStoryGameBegunThereWatchesBackFromTheFinalChapter) {
  Played rec = Sim("--mode 0 --chapter 5 --difficulty 1 --lives 99 --bot --frames " + std::to_string(kToTheEnding) +
                   " --record 2 --workdir " + Work());
  ASSERT_EQ(rec.code, 0) << rec.out;
  EXPECT_NE(rec.out.find("kind 0 category 1 start chapter 5"), std::string::npos) << rec.out;
  Played ver = Sim("--verify " + File(2) + " --chapter 5");
  EXPECT_EQ(ver.code, 0) << ver.out;
  EXPECT_NE(ver.out.find("watched from chapter 5"), std::string::npos) << ver.out;
  EXPECT_NE(ver.out.find("verify ok"), std::string::npos) << ver.out;
}

}  // namespace
}  // namespace qv
