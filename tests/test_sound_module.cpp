// The sound module over the real mixer back end (the dummy driver plays in real time, in
// silence) with the generated sound files.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "persist/random.h"
#include "persist/settings.h"
#include "platform/audio.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "sound/sound.h"
#include "test_sound_fixture.h"

namespace qv {
namespace {

// kSeKillOther ("plodeM") lasts 0.9 s, kSeHit 30 ms; kMusicChapter1 is played once, synchronised.

class SoundModule : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::SetDataRoots({test::GeneratedDataDir()});
    plat::InitAudio(false);
    Settings = SettingsRecord{};
    snd = SoundState{};
    LoadSounds();
    SetVolumes(Settings.musicVolume, Settings.seVolume);
    ResetSound();
  }
  void TearDown() override {
    plat::ShutdownAudio();
    plat::SetDataRoots({});
    snd = SoundState{};
  }
};

// Polls until `done` holds or `seconds` pass: the device plays in real time.
template <class F>
bool WaitFor(F done, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(SoundModule, EveryFileOfBothTablesLoadsAndMusicSixHasNone) {
  for (int i = 0; i < kSeCount; ++i) EXPECT_TRUE(snd.seHandles[i].valid()) << "effect " << i;
  for (int i = 0; i < kBgmCount; ++i) EXPECT_EQ(snd.bgmHandles[i].valid(), i != 6) << "music " << i;
  EXPECT_EQ(plat::SoundRate(snd.bgmHandles[kMusicTitle]), 44100);
}

TEST_F(SoundModule, TenCallersInOneFrameStartOneCopyPannedByTheFirst) {
  for (int k = 0; k < 10; ++k) PlaySe(250 + 30 * k, kSeKillOther);
  PlaySe(400, kSeHit);  // another effect in the same frame has its own copy
  ASSERT_EQ(snd.playingSe.size(), 2u);
  plat::Sound copy = snd.playingSe[0].copy;
  EXPECT_EQ(plat::SoundPan(copy), -1500);
  EXPECT_NEAR(plat::SoundVolume(copy), Settings.seVolume, 18) << "a kill varies within 1.5 dB";
  EXPECT_FALSE(snd.playingSe[0].started);

  UpdateSound();
  EXPECT_TRUE(snd.playingSe[0].started);
  EXPECT_TRUE(plat::IsSoundPlaying(copy));
  PlaySe(600, kSeKillOther);  // a new frame: the effect may start again and overlap itself
  EXPECT_EQ(snd.playingSe.size(), 3u);
}

// The frequent effects vary per copy, in pitch (a pitched copy is shorter or longer) and in
// level, from the sound's own draws: the game's generator is untouched, so replays never
// hear them. The rare ones play as they are.
TEST_F(SoundModule, FrequentEffectsVaryPerCopyWithoutTouchingTheGamesGenerator) {
  SeedRandom(1234);
  std::set<int64_t> lengths;
  std::set<int> volumes;
  for (int frame = 0; frame < 200; ++frame) {
    PlaySe(400, kSeHit);
    PlaySe(400, kSeAlarm);
    ASSERT_EQ(snd.playingSe.size(), 2u);
    plat::Sound hit = snd.playingSe[0].copy, alarm = snd.playingSe[1].copy;
    lengths.insert(plat::SoundLength(hit));
    volumes.insert(plat::SoundVolume(hit));
    EXPECT_EQ(plat::SoundVolume(alarm), Settings.seVolume);
    EXPECT_EQ(plat::SoundLength(alarm), plat::SoundLength(snd.seHandles[kSeAlarm]));
    ResetSound();
  }
  EXPECT_EQ(lengths.size(), size_t(kSePitches + 1)) << "its own pitch and every pitched copy";
  EXPECT_GT(volumes.size(), 10u);
  EXPECT_GE(*volumes.begin(), 183) << "within 1.5 dB of 200 on the 40 dB a decade scale";
  EXPECT_LE(*volumes.rbegin(), 218);
  uint32_t next = RandomU(1000000);
  SeedRandom(1234);
  EXPECT_EQ(next, RandomU(1000000));
}

TEST_F(SoundModule, PanFollowsTruncatedXAndStaysInThePlatformRange) {
  struct Case {
    double x;
    int pan;
  } cases[] = {{400, 0},        {190, -2100},   {610, 2100},     {0, -4000},     {800, 4000},
               {399.9, -10},    {-0.5, -4000},  {-250, -6500},   {1100, 7000},   {-600, -10000},
               {1400, 10000},   {-5000, -10000}, {1e12, 10000},  {NAN, 0}};
  for (const Case& c : cases) {
    ResetSound();
    PlaySe(c.x, kSeHit);
    ASSERT_EQ(snd.playingSe.size(), 1u);
    EXPECT_EQ(plat::SoundPan(snd.playingSe[0].copy), c.pan) << "x " << c.x;
  }
}

TEST_F(SoundModule, FinishedCopiesAreReleasedAndResetReleasesTheRest) {
  PlaySe(400, kSeHit);
  PlaySe(400, kSeKillOther);
  UpdateSound();
  plat::Sound tick = snd.playingSe[0].copy;
  ASSERT_TRUE(WaitFor([&] { return !plat::IsSoundPlaying(tick); }, 3.0));
  UpdateSound();
  ASSERT_EQ(snd.playingSe.size(), 1u);  // the tick went, the explosion still plays
  plat::Sound boom = snd.playingSe[0].copy;
  EXPECT_TRUE(plat::IsSoundPlaying(boom));
  ResetSound();
  EXPECT_TRUE(snd.playingSe.empty());
  EXPECT_FALSE(plat::IsSoundPlaying(boom));
  EXPECT_EQ(plat::SoundLength(boom), 0);  // released: the handle is dead
}

TEST_F(SoundModule, FadeOutTakes250StepsOver500Frames) {
  StartMusic(kMusicTitle, true, false);
  FadeOutMusic();
  UpdateSound();
  EXPECT_EQ(snd.musicVolume, 250);  // every second frame
  UpdateSound();
  EXPECT_EQ(snd.musicVolume, 249);
  for (int frame = 3; frame < 500; ++frame) UpdateSound();
  EXPECT_EQ(snd.musicVolume, 1);
  EXPECT_EQ(snd.musicFade, kFadeOut);
  UpdateSound();
  EXPECT_EQ(snd.musicVolume, 0);
  EXPECT_EQ(snd.musicFade, kFadeNone);
  EXPECT_EQ(plat::SoundVolume(snd.bgmHandles[kMusicTitle]), 0);
  UpdateSound();
  EXPECT_EQ(snd.musicVolume, 0);  // the fade has stopped
}

TEST_F(SoundModule, StopMusicForgetsTheNumberOnlyOnceTheMusicHasEnded) {
  StartMusic(kMusicTitle, true, false);
  StopMusic();
  EXPECT_EQ(snd.musicNo, 0);  // it was still playing: a paused piece stays current
  EXPECT_FALSE(snd.musicSync);
  EXPECT_FALSE(plat::IsSoundPlaying(snd.bgmHandles[kMusicTitle]));

  StartMusic(kMusicChapter1, false, true);
  plat::Sound s = snd.bgmHandles[kMusicChapter1];
  plat::SetSoundPosition(s, plat::SoundLength(s) - 2000);
  ASSERT_TRUE(WaitFor([&] { return !plat::IsSoundPlaying(s); }, 3.0));
  EXPECT_EQ(plat::SoundPosition(s), plat::SoundLength(s));
  EXPECT_EQ(snd.musicNo, kMusicChapter1);
  StopMusic();
  EXPECT_EQ(snd.musicNo, -1);
  StopMusic();
  EXPECT_EQ(snd.musicNo, -1);
}

TEST_F(SoundModule, SyncCorrectsAFarPositionAtMostTenTimes) {
  StartMusic(kMusicChapter1, false, true);
  plat::Sound s = snd.bgmHandles[kMusicChapter1];
  MusicSyncStep();  // frame 0: expected 0, the piece has just started
  EXPECT_EQ(snd.musicResyncs, 0);
  // The test runs far faster than the music: each check finds it a second or more behind.
  for (int check = 1; check <= 12; ++check) {
    for (int f = 0; f < 59; ++f) MusicSyncStep();
    ASSERT_EQ(snd.musicFrame % 60, 0);
    int64_t expected = int64_t(snd.musicFrame) * 735;
    MusicSyncStep();
    if (check <= 10) {
      EXPECT_EQ(snd.musicResyncs, check);
      EXPECT_NEAR(double(plat::SoundPosition(s)), double(expected), 4410.0);
      EXPECT_TRUE(plat::IsSoundPlaying(s));
    } else {
      EXPECT_EQ(snd.musicResyncs, 10);
      EXPECT_LT(plat::SoundPosition(s), expected - 4410);  // no longer compared
    }
  }
}

TEST_F(SoundModule, ResumePlaysOnFromWhereThePauseStopped) {
  StartMusic(kMusicChapter1, false, true);
  plat::Sound s = snd.bgmHandles[kMusicChapter1];
  plat::SetSoundPosition(s, 300000);
  StopMusic();  // the pause menu opens
  int64_t at = plat::SoundPosition(s);
  EXPECT_GE(at, 300000);
  EXPECT_FALSE(snd.musicSync);
  ResumeMusic();
  EXPECT_TRUE(snd.musicSync);
  EXPECT_TRUE(plat::IsSoundPlaying(s));
  EXPECT_GE(plat::SoundPosition(s), at);
  EXPECT_LT(plat::SoundPosition(s), at + 4410);
}

TEST_F(SoundModule, MissingAndDamagedFilesGiveInvalidHandlesAMessageAndSilence) {
  test::TempDir dir;
  dir.Write("SE/system_se_C_03.wav", "RIFF junk, not a sound");
  dir.Write("BGM/title.ogg", "OggS but nothing after it");
  plat::SetDataRoots({dir.path});
  plat::ClearDebugHistory();
  snd = SoundState{};
  LoadSounds();
  ResetSound();
  for (plat::Sound h : snd.seHandles) EXPECT_FALSE(h.valid());
  for (plat::Sound h : snd.bgmHandles) EXPECT_FALSE(h.valid());
  EXPECT_TRUE(test::Logged("sound: data\\SE\\system_se_C_03.wav is no WAV sound"));
  EXPECT_TRUE(test::Logged("sound: data\\BGM\\title.ogg is no Ogg Vorbis music"));
  EXPECT_TRUE(test::Logged("sound: data\\SE\\power33.wav is missing"));
  // Everything still runs; nothing is heard.
  PlaySe(400, kSeConfirm);
  StartMusic(kMusicTitle, true, false);
  for (int f = 0; f < 120; ++f) {
    MusicSyncStep();
    UpdateSound();
  }
  EXPECT_TRUE(snd.playingSe.empty());
  StopMusic();
  EXPECT_EQ(snd.musicNo, -1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A replay watched off its own speed: the music is silent while held, counts the ticks on,
// and comes back at the tick the game has reached; a piece stopped meanwhile stays stopped,
// and one started meanwhile waits for the release.
TEST_F(SoundModule, HeldMusicComesBackAtItsTickAndAStopWins) {
  StartMusic(kMusicChapter1, false, true);
  plat::Sound s = snd.bgmHandles[kMusicChapter1];
  HoldMusic(true);
  EXPECT_FALSE(plat::IsSoundPlaying(s));
  for (int tick = 0; tick < 600; ++tick) MusicSyncStep();
  EXPECT_FALSE(plat::IsSoundPlaying(s));  // no resync plays it while held
  HoldMusic(false);
  EXPECT_TRUE(plat::IsSoundPlaying(s));
  EXPECT_NEAR(double(plat::SoundPosition(s)), 600.0 * 735, 4410);

  HoldMusic(true);
  StopMusic();
  HoldMusic(false);
  EXPECT_FALSE(plat::IsSoundPlaying(s));

  HoldMusic(true);
  StartMusic(kMusicChapter1, false, true);
  EXPECT_FALSE(plat::IsSoundPlaying(s));
  HoldMusic(false);
  EXPECT_TRUE(plat::IsSoundPlaying(s));

  // A kept place put back: the same piece at the same tick.
  MusicPlace kept = CurrentMusicPlace();
  for (int tick = 0; tick < 300; ++tick) MusicSyncStep();
  PlaceMusic(kept);
  EXPECT_EQ(snd.musicFrame, kept.frame);
  EXPECT_TRUE(plat::IsSoundPlaying(s));
}

}  // namespace
}  // namespace qv
