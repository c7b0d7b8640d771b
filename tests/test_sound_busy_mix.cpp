// The game's own busiest moments, heard as its mixer hears them: chapter 4 played whole by
// the bot, every effect it starts logged (which one, its pitched copy, volume and pan, and
// where the music stood), then the written music and effects mixed at those places through
// the device's final limiter. The densest 20 s of effects over the chapter's music and the
// busiest boss defeat over whatever played then must not clip, and the limiter may only
// catch peaks, not flatten the music; a boss defeat over the boss theme of chapters 1-3
// (the defeat's own cues: the charge, then five large explosions a twelfth of a second
// apart) likewise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "game/game_state.h"
#include "input/buttons.h"
#include "game_run.h"
#include "loudness.h"
#include "persist/settings.h"
#include "platform/audio_limiter.h"
#include "platform/audio_pitch.h"
#include "platform/audio_stream.h"
#include "platform/files.h"
#include "sound/sound.h"
#include "test_sound_fixture.h"
#include "test_support.h"
#include "world/world.h"
#include "writers.h"

namespace qv {
namespace {

constexpr int kSamplesPerTick = 735;
constexpr int kTicksPerSecond = 60;

// One effect started: on which frame, and how; what music played then and where it stood.
struct Started {
  int frame, music;
  int64_t musicSample;
  int effect, volume, pan;
  double pitch;  // how much faster than the effect's own file its copy plays
};

std::vector<Started> PlayChapterFour() {
  ResetWorld();
  TempDir dir;
  char old[4096];
  EXPECT_TRUE(getcwd(old, sizeof old));
  EXPECT_EQ(chdir(dir.path.c_str()), 0);
  plat::SetDataRoots({test::GeneratedDataDir()});
  sim::GameRunOptions run;
  run.mode = 1;
  run.chapter = 4;
  run.lives = 99;
  run.bot = true;
  std::vector<Started> log;
  std::set<uint32_t> known;
  ProgramOptions o = UnattendedRun(plat::Backend::Null);
  o.beforeFrame = [&](int frame) {
    if (frame == 0) sim::StartGameRun(run);
    sim::BeforeGameFrame(run);
    SetInjectedButtons(sim::BotButtons());
  };
  o.afterDraw = [&](int frame) {
    std::set<uint32_t> live;
    for (const PlayingSe& p : snd.playingSe) {
      live.insert(p.copy.id);
      if (known.count(p.copy.id) || p.effect < 0) continue;
      double own = double(plat::SoundLength(snd.seHandles[p.effect]));
      int music = snd.musicNo >= 0 && snd.musicNo < kBgmCount ? snd.musicNo : -1;
      log.push_back({frame, music, music >= 0 ? plat::SoundPosition(snd.bgmHandles[music]) : 0, p.effect,
                     plat::SoundVolume(p.copy), plat::SoundPan(p.copy),
                     own / double(std::max<int64_t>(1, plat::SoundLength(p.copy)))});
    }
    known = live;
  };
  o.stopAfter = [](int frame) { return frame + 1 >= 40000 || (frame > 600 && !game.InGame); };
  EXPECT_EQ(RunProgram(o), 0);
  EXPECT_EQ(chdir(old), 0);
  plat::SetDataRoots({});
  return log;
}

const char* const kMusicFiles[kBgmCount] = {"title", "Chapter1", "Chapter2", "Chapter3", "Chapter4", "ChapterF", "",
                                            "boss1", "Stone-Like", "Last Spell", "Stone-Like_old", "ED", "ChapterEX",
                                            "Veil of Dusk"};
const char* const kEffectFiles[kSeCount] = {
    "system_se_C_03", "power33", "se_ferrowind_se_ignition02", "wind08", "gun11_r", "shoot17",
    "se_ferrowind_element_water06", "plodeM", "don04", "warp01", "eco00", "myshipdead",
    "voice034", "kaihou", "alarm00", "crash16_c", "puu21", "mizu04", "impact_A02", "impact_A06"};

std::string DataFile(const std::string& path) { return test::GeneratedDataDir() + "/" + path; }

// `ticks` of music `n` from sample `from` on, at the music volume; a looping piece goes round.
ag::Stereo MusicAt(int n, int64_t from, int ticks) {
  ag::Stereo piece, out(size_t(ticks) * kSamplesPerTick);
  EXPECT_TRUE(ag::ReadOgg(DataFile(std::string("BGM/") + kMusicFiles[n] + ".ogg"), piece)) << kMusicFiles[n];
  if (piece.size() == 0) return out;
  float gain = plat::detail::GainForVolume(Settings.musicVolume);
  for (size_t i = 0; i < out.size(); ++i) {
    size_t at = size_t(std::max<int64_t>(0, from) + int64_t(i)) % piece.size();
    out.l[i] = piece.l[at] * gain;
    out.r[i] = piece.r[at] * gain;
  }
  return out;
}

void AddEffect(ag::Stereo& mix, const Started& s, int fromFrame) {
  static std::map<int, ag::Mono> files;
  ag::Mono& m = files[s.effect];
  if (m.empty()) {
    EXPECT_TRUE(ag::ReadWav(DataFile(std::string("SE/") + kEffectFiles[s.effect] + ".wav"), m));
  }
  ag::Mono played = std::abs(s.pitch - 1) < 1e-6 ? m : plat::detail::Resampled(m.data(), m.size(), 1, s.pitch);
  float l, r;
  plat::detail::GainsForPan(s.pan, l, r);
  float gain = plat::detail::GainForVolume(s.volume);
  mix.Add(played, int64_t(s.frame - fromFrame) * kSamplesPerTick, l * gain, r * gain);
}

std::vector<Started> Within(const std::vector<Started>& log, int from, int ticks) {
  std::vector<Started> out;
  for (const Started& s : log)
    if (s.frame >= from && s.frame < from + ticks) out.push_back(s);
  return out;
}

float Peak(const ag::Stereo& s) {
  float top = 0;
  for (size_t i = 0; i < s.size(); ++i) top = std::max({top, std::fabs(s.l[i]), std::fabs(s.r[i])});
  return top;
}

ag::Stereo Limited(const ag::Stereo& mix) {
  std::vector<float> x(2 * mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    x[2 * i] = mix.l[i];
    x[2 * i + 1] = mix.r[i];
  }
  plat::detail::FinalLimiter limiter;
  constexpr size_t kBlock = 1024;  // the device's
  for (size_t at = 0; at < mix.size(); at += kBlock)
    limiter.Process(x.data() + 2 * at, int(std::min(kBlock, mix.size() - at)));
  ag::Stereo out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    out.l[i] = x[2 * i];
    out.r[i] = x[2 * i + 1];
  }
  return out;
}

// The effects started from frame `from` for `ticks` frames, over the music that played then.
void ExpectNoClipping(const char* what, int from, int ticks, const std::vector<Started>& effects) {
  ASSERT_FALSE(effects.empty()) << what;
  const Started& first = effects.front();
  ASSERT_GE(first.music, 0) << what;
  int64_t musicFrom = first.musicSample - int64_t(first.frame - from) * kSamplesPerTick;
  ag::Stereo alone = MusicAt(first.music, musicFrom, ticks), mix = alone;
  for (const Started& s : effects) AddEffect(mix, s, from);
  ag::Stereo out = Limited(mix);
  double lost = ag::IntegratedLufs(mix) - ag::IntegratedLufs(out);
  std::printf("%s: %zu effects over %s from %.1f s: music %.1f LUFS, with effects %.1f LUFS, peak %+.1f dBFS before "
              "the limiter, %+.1f after, %.2f LU taken\n",
              what, effects.size(), kMusicFiles[first.music], double(musicFrom) / (kSamplesPerTick * kTicksPerSecond),
              ag::IntegratedLufs(alone), ag::IntegratedLufs(mix), ag::ToDb(Peak(mix)), ag::ToDb(Peak(out)), lost);
  EXPECT_LT(Peak(out), 1.0f) << what;
  EXPECT_LT(lost, 1.0) << what << ": the limiter only catches the peaks";
}

// The effects started within `ticks` frames of each other, over one piece, among which the
// most are ones that `counts`; their first frame in `from`.
std::vector<Started> Busiest(const std::vector<Started>& log, int ticks, int& from, bool (*counts)(int)) {
  size_t best = 0, bestCount = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    size_t c = 0;
    for (size_t j = i; j < log.size() && log[j].frame < log[i].frame + ticks; ++j)
      c += log[j].music == log[i].music && counts(log[j].effect);
    if (c > bestCount) {
      bestCount = c;
      best = i;
    }
  }
  from = log.empty() ? 0 : log[best].frame;
  return Within(log, from, ticks);
}

TEST(SoundBusyMix, ChapterFoursBusiestMomentsNeverClip) {
  std::vector<Started> log = PlayChapterFour();
  ASSERT_GT(log.size(), 1000u) << "the bot played the chapter";
  int from = 0;
  constexpr int kDensest = 20 * kTicksPerSecond, kDefeat = 8 * kTicksPerSecond;
  std::vector<Started> densest = Busiest(log, kDensest, from, [](int) { return true; });
  ExpectNoClipping("chapter 4, densest 20 s", from, kDensest, densest);
  // The second with the most large explosions (a boss's defeat), from four seconds before.
  Busiest(log, kTicksPerSecond, from, [](int e) { return e == kSeExplosion; });
  from -= kDefeat / 2;
  ExpectNoClipping("chapter 4, the loudest boss defeat", from, kDefeat, Within(log, from, kDefeat));
}

TEST(SoundBusyMix, ABossDefeatOverTheBossThemeNeverClips) {
  Settings = SettingsRecord{};
  constexpr int kDefeat = 30 * kTicksPerSecond;  // in the piece's loudest stretch
  std::vector<Started> cues;
  auto cue = [&](int frame, int effect, int pan) {
    cues.push_back({frame, kMusicBoss, int64_t(frame) * kSamplesPerTick, effect, Settings.seVolume, pan, 1});
  };
  for (int t = -240; t < 20; ++t) cue(kDefeat + t, kSeHit, 200);  // the last shots landing
  cue(kDefeat - 120, kSeChargeShort, 0);
  for (int t = 0; t <= 20; t += 5) cue(kDefeat + t, kSeExplosion, 0);
  ExpectNoClipping("boss defeat", kDefeat - 4 * kTicksPerSecond, 8 * kTicksPerSecond, cues);
}

}  // namespace
}  // namespace qv
