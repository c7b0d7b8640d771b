// The simulator's theatre: a replay sent back and forth still verifies hash for hash, and a
// replay taken over in a boss fight by the bot saves a replay of its own that verifies from
// the chapter's start, the same as the watched one up to the takeover.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "persist/replay_file.h"
#include "test_support.h"

namespace qv {
namespace {

std::string Golden(const std::string& name) { return std::string(QV_GOLDEN_DIR) + "/" + name; }

// "chapter C hash F HEX" of the lines with `verdict`, up to frame `upTo`.
std::vector<std::string> HashLines(const std::string& out, const std::string& verdict, int upTo = 1 << 30) {
  std::vector<std::string> found;
  std::regex line("chapter \\d hash (\\d+) [0-9a-f]{16}" + verdict);
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    if (std::stoi((*it)[1].str()) <= upTo) found.push_back(it->str().substr(0, it->str().size() - verdict.size()));
  return found;
}

TEST(SimTheatre, AReplaySentBackAndForthVerifiesEveryHash) {
  std::string plain, sought;
  ASSERT_EQ(RunSim("--verify " + Golden("ch3_boss.zolb"), &plain), 0);
  ASSERT_EQ(RunSim("--verify " + Golden("ch3_boss.zolb") + " --seek 9000,1200,0,20000,4500,999999", &sought), 0)
      << sought;
  EXPECT_EQ(HashLines(sought, " same"), HashLines(plain, " same"));
  EXPECT_EQ(HashLines(sought, " differs").size(), 0u);
  EXPECT_NE(sought.find("from 9000 to 1200 landed at 1200"), std::string::npos) << sought;
  EXPECT_NE(sought.find("from 1200 to 0 landed at 0"), std::string::npos) << sought;
  EXPECT_NE(sought.find("to 999999 clamped"), std::string::npos) << sought;
  EXPECT_NE(sought.find("verify ok"), std::string::npos);
}

TEST(SimTheatre, ATakeoverInABossFightSavesAReplayThatVerifiesFromTheStart) {
  constexpr int kTakeover = 20000;  // in the chapter 4 fight, between two spells
  TempDir dir;
  std::string taken, verified, watched;
  ASSERT_EQ(RunSim("--verify " + Golden("ch4_boss.zolb") + " --takeover 20000 --bot --record 5 --workdir " + dir.path,
                   &taken, true),
            0)
      << taken;
  EXPECT_NE(taken.find("takeover chapter 4 frame 20000"), std::string::npos) << taken;
  ASSERT_EQ(RunSim("--verify " + dir.path + "/" + ReplayPath(5), &verified, true), 0) << verified;
  EXPECT_NE(verified.find("verify ok"), std::string::npos);
  ASSERT_EQ(RunSim("--verify " + Golden("ch4_boss.zolb"), &watched), 0);
  std::vector<std::string> before = HashLines(watched, " same", kTakeover);
  EXPECT_EQ(before.size(), size_t(kTakeover / 600));
  EXPECT_EQ(HashLines(verified, " same", kTakeover), before);
  EXPECT_GT(HashLines(verified, " same").size(), before.size());
}

TEST(SimTheatre, SeekAndTakeoverNeedAWatchedReplay) {
  std::string out;
  EXPECT_EQ(RunSim("--mode 0 --seek 10,20", &out, true), 2);
  EXPECT_NE(out.find("go with --verify"), std::string::npos);
  EXPECT_EQ(RunSim("--verify " + Golden("ch1_d0.zolb") + " --bot", &out, true), 2);
  EXPECT_EQ(RunSim("--verify " + Golden("ch1_d0.zolb") + " --seek 10,x", &out, true), 2);
}

}  // namespace
}  // namespace qv
