// The sound tool's music against the game that plays it: every piece loops where the game's
// music table loops it and lasts as long as the chapter that plays it once; the written
// files sit at their role's loudness under the true-peak ceiling and go on round their
// loop without a step. The loudness meter itself
// is checked against the broadcasters' reference signals first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "arrange.h"
#include "loudness.h"
#include "master.h"
#include "writers.h"

namespace ag {
namespace {

Stereo Sine(double seconds, double hz, double dbfs, double phase = 0) {
  Stereo s(Samples(seconds));
  double a = FromDb(dbfs);
  for (size_t i = 0; i < s.size(); ++i) s.l[i] = s.r[i] = float(a * std::sin(kTwoPi * hz * double(i) / kRate + phase));
  return s;
}

Stereo Joined(const Stereo& a, const Stereo& b) {
  Stereo s = a;
  s.l.insert(s.l.end(), b.l.begin(), b.l.end());
  s.r.insert(s.r.end(), b.r.begin(), b.r.end());
  return s;
}

// EBU Tech 3341 and 3342: a 1 kHz stereo sine at -23 dBFS reads -23 LUFS; 20 s at -20 and
// 20 s at -30 dBFS span 10 LU; a quarter-rate sine sampled 45 degrees off its crests peaks
// 3 dB over its samples.
TEST(AudiogenLoudness, TheMeterReadsTheReferenceSignals) {
  EXPECT_NEAR(IntegratedLufs(Sine(20, 1000, -23)), -23, 0.1);
  EXPECT_NEAR(LoudnessRange(Joined(Sine(20, 1000, -20), Sine(20, 1000, -30))), 10, 1);
  Stereo quarter = Sine(1, kRate / 4.0, 0, kPi / 4);
  EXPECT_NEAR(ToDb(std::fabs(quarter.l[0])), -3.01, 0.01);
  EXPECT_NEAR(TruePeakDb(quarter), 0, 0.3);
  EXPECT_LT(IntegratedLufs(Stereo(Samples(1))), -69);
}

// A loud, spiky signal: the master brings it to the loudness asked for with every peak,
// between the samples too, under the ceiling; looping, the gain runs on across the join.
TEST(AudiogenLoudness, TheMasterHoldsTheCeilingAtTheTargetLoudness) {
  Stereo s = Sine(12, 220, -12);
  for (size_t i = 0; i < s.size(); i += kRate / 4)  // a drum hit every quarter second
    for (size_t k = 0; k < 400 && i + k < s.size(); ++k) s.l[i + k] = s.r[i + k] += float(0.9 * Decay(k / double(kRate), 0.01));
  for (bool loops : {false, true}) {
    Stereo m = s;
    MasterTo(m, -14, -2, loops);
    EXPECT_NEAR(IntegratedLufs(m), -14, 0.3) << "loops " << loops;
    EXPECT_LE(TruePeakDb(m), -2 + 0.05) << "loops " << loops;
    if (loops) {
      // A circle has no start: mastered from its middle, it is the same piece turned round.
      size_t half = s.size() / 2;
      Stereo turned = s;
      std::rotate(turned.l.begin(), turned.l.begin() + long(half), turned.l.end());
      std::rotate(turned.r.begin(), turned.r.begin() + long(half), turned.r.end());
      MasterTo(turned, -14, -2, true);
      float worst = 0;
      for (size_t i = 0; i < s.size(); ++i) worst = std::max(worst, std::fabs(turned.l[i] - m.l[(i + half) % s.size()]));
      EXPECT_LT(worst, 0.01f) << "the gain runs on across the join";
    }
  }
}

// The game's music table: where each piece goes on after its end when it plays looping
// (the title from 10.5 s, the old "Stone-Like" from sample 3077000, the battles from their
// start), or -1 for the pieces the game plays once; and how long a piece played once must
// last, from the longest its chapter can run before another piece takes over (every boss
// spell timing out).
const PieceDef* FindPiece(const std::string& file) {
  for (const PieceDef& p : Pieces())
    if (file == p.file) return &p;
  return nullptr;
}

struct GamePiece {
  const char* file;
  int64_t loopSample;
  double minSeconds;
};
constexpr GamePiece kGameTable[] = {
    {"title", 463050, 0},        {"Chapter1", -1, 0},   {"Chapter2", -1, 0},
    {"Chapter3", -1, 0},         {"Chapter4", -1, 610}, {"ChapterF", -1, 290},
    {"boss1", 0, 0},             {"Stone-Like", 0, 0},  {"Last Spell", 0, 0},
    {"Stone-Like_old", 3077000, 0}, {"ED", -1, 0},      {"ChapterEX", -1, 435},
    {"Veil of Dusk", 0, 0},
};

TEST(AudiogenMusic, EveryPieceLoopsWhereTheGameLoopsItAndLastsItsChapter) {
  ASSERT_EQ(Pieces().size(), std::size(kGameTable));
  for (const GamePiece& game : kGameTable) {
    const PieceDef* def = FindPiece(game.file);
    ASSERT_NE(def, nullptr) << game.file;
    Score score = Arrange(*def);
    int64_t loop = score.loopBeat < 0 ? -1 : score.SampleAt(score.loopBeat);
    double seconds = double(score.SampleAt(score.beats)) / kRate;
    std::printf("%-16s loop %8lld (game %8lld)  %6.1f s\n", game.file, (long long)loop, (long long)game.loopSample,
                seconds);
    EXPECT_EQ(loop, game.loopSample) << game.file;
    EXPECT_GE(seconds, game.minSeconds) << game.file;
  }
}

// What was written, decoded as the game decodes it.
class WrittenPiece : public testing::TestWithParam<const char*> {};

TEST_P(WrittenPiece, SitsAtItsRolesLoudnessUnderTheCeiling) {
  const PieceDef* def = FindPiece(GetParam());
  ASSERT_NE(def, nullptr);
  Stereo s;
  std::string path = std::string(QV_DATA_DIR) + "/BGM/" + def->file + ".ogg";
  ASSERT_TRUE(ReadOgg(path, s)) << path;
  double lufs = IntegratedLufs(s), peak = TruePeakDb(s);
  std::printf("%s: %.1f LUFS, %.2f dBTP\n", def->file, lufs, peak);
  EXPECT_LE(peak, kCeilingDbtp);
  EXPECT_NEAR(lufs, TargetLufs(def->role), 0.5);
  Score score = Arrange(*def);
  if (score.loopBeat < 0) return;
  // Round the loop the wave goes on as it goes on anywhere else: the step from the last
  // sample to the loop start is no larger than all but the steepest hundredth of its own.
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s.l[i] - s.l[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
  size_t loop = size_t(score.SampleAt(score.loopBeat));
  ASSERT_LT(loop, s.size());
  EXPECT_LT(std::fabs(s.l[loop] - s.l.back()), steps[steps.size() * 99 / 100]) << "a step at the join";
}

INSTANTIATE_TEST_SUITE_P(Files, WrittenPiece,
                         testing::Values("title", "Chapter1", "Chapter2", "Chapter3", "Chapter4", "ChapterF",
                                         "boss1", "Stone-Like", "Last Spell", "Stone-Like_old", "ED", "ChapterEX",
                                         "Veil of Dusk"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace ag
