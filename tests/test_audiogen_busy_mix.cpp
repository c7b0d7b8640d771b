// The written music and effects mixed as the game mixes them, through the device's final
// limiter: chapter 4's busiest twenty seconds under a full load of play's effects, and a
// boss's defeat (its five large explosions a twelfth of a second apart) over the boss
// theme. Neither may clip, and the limiter may not flatten the music to get there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game_mix.h"
#include "loudness.h"
#include "platform/audio_limiter.h"
#include "writers.h"

namespace ag {
namespace {

// An effect started every `period` seconds from `first` (a period of 0: once), at play-field x.
struct Cue {
  const char* effect;
  double first, period, x;
};

const std::vector<Cue> kChapterLoad{
    {"se_ferrowind_se_ignition02", 0, 1.0 / 60, 400},  // a shot landing on every frame
    {"se_ferrowind_element_water06", 0.05, 0.25, 250},  // kills in the shot's colour
    {"plodeM", 0.1, 0.5, 560},                          // kills in the other
    {"don04", 1.0, 4.0, 400},                           // large fairies
    {"shoot17", 0.4, 1.5, 400},                         // lasers set off
    {"warp01", 0.2, 0.8, 400},                          // absorbing
    {"eco00", 3.0, 5.0, 400},
    {"crash16_c", 2.5, 6.0, 300},
    {"impact_A02", 1.7, 3.0, 480},
    {"alarm00", 2.0, 0, 400},
    {"kaihou", 10.0, 0, 400},
};

const std::vector<Cue> kBossDefeat{
    {"se_ferrowind_se_ignition02", 0, 1.0 / 60, 420},
    {"warp01", 2.0, 0, 400},
    {"don04", 4.0, 0, 400}, {"don04", 4.0 + 5.0 / 60, 0, 400}, {"don04", 4.0 + 10.0 / 60, 0, 400},
    {"don04", 4.0 + 15.0 / 60, 0, 400}, {"don04", 4.0 + 20.0 / 60, 0, 400},
};

Stereo ReadMusic(const std::string& name) {
  Stereo s;
  EXPECT_TRUE(ReadOgg(std::string(QV_DATA_DIR) + "/BGM/" + name + ".ogg", s)) << name;
  return s;
}

Mono ReadEffect(const std::string& name) {
  Mono m;
  EXPECT_TRUE(ReadWav(std::string(QV_DATA_DIR) + "/SE/" + name + ".wav", m)) << name;
  return m;
}

// The `seconds` of the piece with the most energy, at the game's music volume.
Stereo Busiest(const Stereo& piece, double seconds) {
  size_t len = Samples(seconds), step = Samples(0.5), best = 0;
  double bestEnergy = -1;
  for (size_t at = 0; at + len <= piece.size(); at += step) {
    double e = 0;
    for (size_t i = at; i < at + len; i += 16) e += double(piece.l[i]) * piece.l[i] + double(piece.r[i]) * piece.r[i];
    if (e > bestEnergy) {
      bestEnergy = e;
      best = at;
    }
  }
  Stereo out(std::min(len, piece.size()));
  for (size_t i = 0; i < out.size(); ++i) {
    out.l[i] = float(piece.l[best + i] * kGameMusicGain);
    out.r[i] = float(piece.r[best + i] * kGameMusicGain);
  }
  return out;
}

void AddCues(Stereo& mix, const std::vector<Cue>& cues) {
  double seconds = double(mix.size()) / kRate;
  for (const Cue& c : cues) {
    Mono m = ReadEffect(c.effect);
    for (float& v : m) v = float(v * kGameEffectGain);
    float l, r;
    GamePan(c.x, l, r);
    for (double t = c.first; t < seconds; t += c.period) {
      mix.Add(m, int64_t(Samples(t)), l, r);
      if (c.period <= 0) break;
    }
  }
}

float Peak(const Stereo& s) {
  float top = 0;
  for (size_t i = 0; i < s.size(); ++i) top = std::max({top, std::fabs(s.l[i]), std::fabs(s.r[i])});
  return top;
}

void ExpectNoClipping(const char* what, const std::string& piece, double seconds, const std::vector<Cue>& cues) {
  Stereo music = Busiest(ReadMusic(piece), seconds);
  Stereo mix = music;
  AddCues(mix, cues);
  float before = Peak(mix);
  std::vector<float> interleaved(2 * mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    interleaved[2 * i] = mix.l[i];
    interleaved[2 * i + 1] = mix.r[i];
  }
  plat::detail::FinalLimiter limiter;
  for (size_t at = 0; at < mix.size(); at += 1024)
    limiter.Process(interleaved.data() + 2 * at, int(std::min<size_t>(1024, mix.size() - at)));
  Stereo out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    out.l[i] = interleaved[2 * i];
    out.r[i] = interleaved[2 * i + 1];
  }
  double lost = IntegratedLufs(mix) - IntegratedLufs(out);
  std::printf("%s: music %.1f LUFS, with effects %.1f LUFS, peak %+.1f dBFS before the limiter, %+.1f after; "
              "%.2f LU taken\n",
              what, IntegratedLufs(music), IntegratedLufs(mix), ToDb(before), ToDb(Peak(out)), lost);
  EXPECT_LT(Peak(out), 1.0f) << what;
  EXPECT_LT(lost, 1.0) << what << ": the limiter only catches the peaks";
}

TEST(AudiogenBusyMix, ChapterFourUnderAFullLoadOfEffectsNeverClips) {
  ExpectNoClipping("chapter 4, busiest 20 s", "Chapter4", 20, kChapterLoad);
}

TEST(AudiogenBusyMix, ABossDefeatOverTheBossThemeNeverClips) {
  ExpectNoClipping("boss defeat", "boss1", 8, kBossDefeat);
}

}  // namespace
}  // namespace ag
