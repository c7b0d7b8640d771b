// Games recorded by the simulator and watched back headless: the same records and the same
// world hash at every 600th frame, and differences named where a file was altered.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "persist/replay_file.h"
#include "persist/replay_trailer.h"
#include "persist/scramble.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv {
namespace {

struct SimRun {
  int code = -1;
  std::string out;
};

SimRun Sim(const std::string& args) {
  SimRun r;
  r.code = RunSim(args, &r.out, true);
  return r;
}

// "chapter C hash F HEX" lines, as the recording prints them and the verification repeats
// them with its verdict.
std::vector<std::string> Hashes(const std::string& out, const std::string& verdict) {
  std::vector<std::string> found;
  std::regex line("chapter \\d hash \\d+ [0-9a-f]{16}" + verdict);
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    std::string s = it->str();
    found.push_back(s.substr(0, s.size() - verdict.size()));
  }
  return found;
}

std::string Field(const std::string& out, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(out, m, std::regex(pattern)) ? m[1].str() : "";
}

class SimReplay : public ::testing::Test {
 protected:
  TempDir dir;
  std::string Work() const { return dir.path + "/work"; }
  std::string File(int slot) const { return Work() + "/" + ReplayPath(slot); }

  // Records a bot game into slot 1 and checks what a verification of it says.
  SimRun RecordAndVerify(const std::string& game, int frames, SimRun& verified) {
    SimRun rec = Sim(game + " --bot --frames " + std::to_string(frames) + " --record 1 --workdir " + Work());
    verified = Sim("--verify " + File(1));
    return rec;
  }

  static void ExpectSameReplay(const SimRun& rec, const SimRun& ver) {
    ASSERT_EQ(rec.code, 0) << rec.out;
    EXPECT_EQ(ver.code, 0) << ver.out;
    std::vector<std::string> recorded = Hashes(rec.out, "");
    EXPECT_GE(recorded.size(), 3u) << rec.out;
    EXPECT_EQ(Hashes(ver.out, " same"), recorded) << ver.out;
    std::string record = Field(rec.out, "chapter 1 recorded (.*)");
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(Field(ver.out, "chapter 1 replayed (.*)"), record);
    EXPECT_NE(ver.out.find("chapter 1 record same"), std::string::npos);
    EXPECT_NE(ver.out.find("verify ok"), std::string::npos);
  }

  std::vector<uint8_t> Bytes(int slot) const {
    std::vector<uint8_t> b;
    plat::ReadFile(File(slot), b);
    return b;
  }
  void Write(int slot, const std::vector<uint8_t>& b) const {
    ASSERT_TRUE(plat::WriteFileAtomic(File(slot), b.data(), b.size()));
  }
};

TEST_F(SimReplay, ChapterOneAtEachDifficultyReplaysToTheSameRecordsAndHashes) {
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    SCOPED_TRACE("difficulty " + std::to_string(difficulty));
    SimRun ver;
    SimRun rec = RecordAndVerify("--mode 0 --difficulty " + std::to_string(difficulty), 4000, ver);
    EXPECT_EQ(Field(rec.out, "category (\\d)"), std::to_string(difficulty));
    ExpectSameReplay(rec, ver);
  }
}

TEST_F(SimReplay, AGameWithContinuesReplaysFromTheLastContinue) {
  // No lives to spare, and confirm tapped every half second: the result table is passed
  // and the continue prompt answered with its first choice, "continue", each time.
  std::string script = dir.path + "/confirms.input";
  std::ofstream in(script);
  for (int f = 0; f < 20000; f += 30) in << f << " confirm\n" << f + 1 << " -\n";
  in.close();
  SimRun ver;
  SimRun rec = RecordAndVerify("--mode 0 --difficulty 2 --lives 0 --input " + script, 9000, ver);
  EXPECT_NE(Field(rec.out, "continues (\\d+)"), "0") << rec.out;
  ExpectSameReplay(rec, ver);
}

TEST_F(SimReplay, AButtonHeldThroughAPauseReplaysAsItPlayed) {
  // Switch is pressed while paused and held on past the resume: the game and its replay must
  // agree on whether that is a press.
  std::string script = dir.path + "/pause.input";
  std::ofstream in(script);
  in << "0 shot\n900 pause\n901 shot\n940 shot,switch\n970 shot,switch,confirm\n971 shot,switch\n1060 shot\n";
  in.close();
  SimRun ver;
  SimRun rec = RecordAndVerify("--mode 0 --difficulty 0 --lives 9 --input " + script, 1900, ver);
  ExpectSameReplay(rec, ver);
}

TEST_F(SimReplay, AGameQuitFromThePauseDialogIsSavedAsPlayLeftIt) {
  // Paused, "中断", then yes: the title shows, and the chapter is saved as it stood.
  std::string script = dir.path + "/quit.input";
  std::ofstream in(script);
  in << "0 shot\n900 pause\n901 -\n930 down\n931 -\n935 down\n936 -\n950 confirm\n951 -\n980 confirm\n981 -\n";
  in.close();
  SimRun rec = Sim("--mode 0 --difficulty 0 --lives 9 --input " + script + " --frames 1300 --record 1 --workdir " + Work());
  ASSERT_EQ(rec.code, 0) << rec.out;
  EXPECT_NE(rec.out.find(" open\n"), std::string::npos) << rec.out;
  SimRun ver = Sim("--verify " + File(1));
  EXPECT_EQ(ver.code, 0) << ver.out;
}

TEST_F(SimReplay, AStoryReplayIsWatchedFromEachRecordedChapterOnly) {
  // Through chapter 1's boss and its result into chapter 2.
  SimRun ver;
  SimRun rec = RecordAndVerify("--mode 0 --difficulty 1 --lives 99", 17000, ver);
  ASSERT_EQ(rec.code, 0) << rec.out;
  EXPECT_NE(rec.out.find("closed chapter 1"), std::string::npos) << rec.out;
  EXPECT_NE(rec.out.find("running chapter 2"), std::string::npos) << rec.out;
  EXPECT_EQ(ver.code, 0) << ver.out;
  SimRun from2 = Sim("--verify " + File(1) + " --chapter 2");
  EXPECT_EQ(from2.code, 0) << from2.out;
  EXPECT_NE(from2.out.find("watched from chapter 2"), std::string::npos) << from2.out;
  SimRun from3 = Sim("--verify " + File(1) + " --chapter 3");
  EXPECT_EQ(from3.code, 2);
  EXPECT_NE(from3.out.find("chapter 3 was not recorded"), std::string::npos) << from3.out;
}

TEST_F(SimReplay, NineLivesAndAClearedChapterWithoutAMissSaveAReplayThatLoads) {
  // The most lives given, chapter 1 cleared without a miss: chapter 2 starts with one life
  // more than a start screen gives, and the replay holding it must load and play back.
  SimRun ver;
  SimRun rec = RecordAndVerify("--mode 0 --chapter 1 --difficulty 1 --lives 9", 20000, ver);
  ASSERT_EQ(rec.code, 0) << rec.out;
  ASSERT_EQ(Field(rec.out, "chapter 1 recorded .* hits=(\\d+)"), "0") << rec.out;
  EXPECT_EQ(Field(rec.out, "chapter 2 recorded .* lives=(\\d+)"), "10") << rec.out;
  ExpectSameReplay(rec, ver);
  SimRun from2 = Sim("--verify " + File(1) + " --chapter 2");
  EXPECT_EQ(from2.code, 0) << from2.out;
  EXPECT_NE(from2.out.find("verify ok"), std::string::npos) << from2.out;
}

TEST_F(SimReplay, ARunEndingInAWatchedReplayRecordsNothingAndAnEmptyFileIsNoReplay) {
  // A game, given up from the pause; then, from the title, the replay browser's slot 00
  // watched, and the run ends while it plays.
  SimRun first;
  SimRun rec = RecordAndVerify("--mode 0 --difficulty 1 --lives 9", 2000, first);
  ASSERT_EQ(rec.code, 0) << rec.out;
  std::filesystem::rename(File(1), File(0));
  std::string script = dir.path + "/watch.input";
  std::ofstream in(script);
  in << "0 shot\n1000 pause\n1001 -\n1030 down\n1031 -\n1035 down\n1036 -\n1050 confirm\n1051 -\n"
     << "1080 confirm\n1081 -\n1400 confirm\n1403 -\n1449 left\n1452 -\n1458 left\n1461 -\n"
     << "1467 confirm\n1470 -\n1536 confirm\n1539 -\n1605 confirm\n1608 -\n";
  in.close();
  SimRun watched = Sim("--mode 0 --difficulty 0 --lives 2 --frames 2400 --input " + script + " --record 1 --workdir " + Work());
  EXPECT_EQ(watched.code, 1) << watched.out;
  EXPECT_NE(watched.out.find("last game was a replay watched from the menus"), std::string::npos) << watched.out;
  EXPECT_FALSE(std::filesystem::exists(File(1)));

  std::string empty = dir.path + "/empty.zolb";
  std::ofstream{empty};
  SimRun ver = Sim("--verify " + empty);
  EXPECT_EQ(ver.code, 2);
  EXPECT_NE(ver.out.find("is empty"), std::string::npos) << ver.out;
}

TEST_F(SimReplay, AlteredFilesNameWhatDiffers) {
  // Played to its game over (no lives to spare), as the game saves replays: every chapter in it
  // closed.
  SimRun ver;
  SimRun rec = RecordAndVerify("--mode 0 --difficulty 2 --lives 0", 6000, ver);
  ASSERT_EQ(ver.code, 0) << ver.out;
  ASSERT_EQ(rec.out.find(" open\n"), std::string::npos) << rec.out;
  const std::vector<uint8_t> good = Bytes(1);
  std::vector<uint8_t> trailerBytes;
  {
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(Work().c_str()), 0);
    trailerBytes = ReadReplayTrailer(1);
    ASSERT_EQ(chdir(old), 0);
  }
  ReplayTrailer trailer;
  ASSERT_TRUE(DecodeTrailer(trailerBytes, trailer));
  const size_t blocksEnd = good.size() - trailerBytes.size();

  // A chapter record that the replay does not reproduce.
  std::vector<uint8_t> f = good;
  std::vector<uint8_t> header(f.begin() + 1, f.begin() + 1 + ReplayHeader::kBytes);
  ApplyKeystream(f[0], header.data(), header.size());
  size_t score = 96 + 56 * 1 + 8;
  PutI64(&header[score], GetI64(&header[score]) + 10);
  ApplyKeystream(f[0], header.data(), header.size());
  std::copy(header.begin(), header.end(), f.begin() + 1);
  Write(2, f);
  SimRun r = Sim("--verify " + File(2));
  EXPECT_EQ(r.code, 3) << r.out;
  EXPECT_NE(r.out.find("chapter 1 record differs"), std::string::npos) << r.out;

  // A hash that the replay does not reproduce: the first differing frame is named.
  ASSERT_GE(trailer.chapters[1].hashes.size(), 3u);
  trailer.chapters[1].hashes[1] ^= 1;
  f.assign(good.begin(), good.begin() + std::ptrdiff_t(blocksEnd));
  std::vector<uint8_t> altered = EncodeTrailer(trailer);
  f.insert(f.end(), altered.begin(), altered.end());
  Write(3, f);
  r = Sim("--verify " + File(3));
  EXPECT_EQ(r.code, 3) << r.out;
  EXPECT_NE(r.out.find("first difference at chapter 1 frame 1200"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("chapter 1 record same"), std::string::npos);

  // Rehashing keeps the game and writes the hashes this build computes: here the recorded
  // file back, byte for byte. A replay that plays differently is refused and nothing written.
  std::string rehashed = dir.path + "/rehashed.zolb";
  r = Sim("--verify " + File(3) + " --rehash " + rehashed);
  EXPECT_EQ(r.code, 0) << r.out;
  std::vector<uint8_t> written;
  EXPECT_TRUE(plat::ReadFile(rehashed, written));
  EXPECT_EQ(written, good);
  r = Sim("--verify " + File(2) + " --rehash " + dir.path + "/refused.zolb");
  EXPECT_EQ(r.code, 3) << r.out;
  EXPECT_NE(r.out.find("rehash refused"), std::string::npos) << r.out;
  EXPECT_FALSE(plat::FileExists(dir.path + "/refused.zolb"));

  // Without the block (a replay the game itself saved) only the records are compared.
  f.assign(good.begin(), good.begin() + std::ptrdiff_t(blocksEnd));
  Write(4, f);
  r = Sim("--verify " + File(4));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("no verification block"), std::string::npos);

  // Not a replay at all, or nothing to verify.
  Write(5, std::vector<uint8_t>(100, 7));
  EXPECT_EQ(Sim("--verify " + File(5)).code, 2);
  EXPECT_EQ(Sim("--verify " + dir.path + "/missing.zolb").code, 2);
  EXPECT_EQ(Sim("--verify " + File(1) + " --mode 0").code, 2);
  EXPECT_EQ(Sim("--frames 10 --record 1").code, 1);  // no game was played
}

}  // namespace
}  // namespace qv
