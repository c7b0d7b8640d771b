#include "sound/sound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sound/se_variety.h"

namespace qv {

SoundState snd;

namespace {

// Indexed by SoundEffect, so the order must match that enum; LoadSounds adds the folder and the
// .wav ending.
const char* const kSeNames[kSeCount] = {
    "system_se_C_03", "power33", "se_ferrowind_se_ignition02", "wind08", "gun11_r", "shoot17",
    "se_ferrowind_element_water06", "plodeM", "don04", "warp01", "eco00", "myshipdead",
    "voice034", "kaihou", "alarm00", "crash16_c", "puu21", "mizu04", "impact_A02", "impact_A06"};

// Music 6 has no file.
const char* const kBgmFiles[kBgmCount] = {
    "data\\BGM\\title.ogg",      "data\\BGM\\Chapter1.ogg",       "data\\BGM\\Chapter2.ogg",
    "data\\BGM\\Chapter3.ogg",   "data\\BGM\\Chapter4.ogg",       "data\\BGM\\ChapterF.ogg",
    nullptr,                     "data\\BGM\\boss1.ogg",          "data\\BGM\\Stone-Like.ogg",
    "data\\BGM\\Last Spell.ogg", "data\\BGM\\Stone-Like_old.ogg", "data\\BGM\\ED.ogg",
    "data\\BGM\\ChapterEX.ogg",  "data\\BGM\\Veil of Dusk.ogg"};

constexpr int kBuffers = 3;
constexpr int kTitleLoopMs = 10500;
// Already in samples, whereas the title's loop point is in milliseconds and gets converted in
// LoadSounds.
constexpr int64_t kStoneLikeOldLoop = 3077000;
constexpr int kSamplesPerTick = 735;   // 44100 / 60
constexpr int kResyncTolerance = 4410; // 0.1 s
constexpr int kMaxResyncs = 10;

void SetMusicVolume(int volume) {
  for (plat::Sound s : snd.bgmHandles) plat::SetSoundVolume(s, volume);
}

bool Looping() { return snd.musicPlayType == kMusicLooping; }

// (x - 400) x 10 on the platform's scale. Beyond x -600 and 1400 the platform's range ends;
// clamping first keeps the conversion defined for any x.
int PanForX(double x) {
  // std::clamp would let a NaN through, and converting it to int is undefined, so it plays in the
  // centre. Otherwise x 600 gives 2000, and x 2000 is clamped to 1400 and gives 10000.
  if (std::isnan(x)) return 0;
  double t = std::clamp(std::trunc(x), -600.0, 1400.0);
  return (int(t) - 400) * 10;
}

void ApplyVolumes() {
  SetMusicVolume(snd.musicSetting);
  snd.musicVolume = snd.musicSetting;
  for (plat::Sound s : snd.seHandles) plat::SetSoundVolume(s, snd.seSetting);
}

}  // namespace

void LoadSounds() {
  for (int i = 0; i < kSeCount; ++i)
    snd.seHandles[i] = plat::LoadSound(std::string("data\\SE\\") + kSeNames[i] + ".wav",
                                       plat::SoundKind::Effect, kBuffers);
  LoadSeVariants();
  for (int i = 0; i < kBgmCount; ++i)
    if (kBgmFiles[i]) snd.bgmHandles[i] = plat::LoadSound(kBgmFiles[i], plat::SoundKind::Music, kBuffers);
  plat::Sound title = snd.bgmHandles[kMusicTitle];
  plat::SetLoopStart(title, int64_t(kTitleLoopMs) * plat::SoundRate(title) / 1000);
  plat::SetLoopStart(snd.bgmHandles[kMusicStoneLikeOld], kStoneLikeOldLoop);
}

void ResetSound() {
  snd.musicNo = kMusicTitle;
  snd.musicPlayType = kMusicStopped;
  snd.musicFade = kFadeNone;
  snd.musicFadeTick = 0;
  for (PlayingSe& p : snd.playingSe) plat::ReleaseSound(p.copy);
  snd.playingSe.clear();
  ApplyVolumes();
  for (bool& b : snd.sePlayedThisFrame) b = false;
  snd.musicHeld = snd.effectsMuted = snd.musicWanted = false;
}

void SetVolumes(int music, int se) {
  snd.musicSetting = music;
  snd.seSetting = se;
  ApplyVolumes();
}

void PlaySe(double x, int id) {
  if (id < 0 || id >= kSeCount || snd.sePlayedThisFrame[id] || snd.effectsMuted) return;
  SeCopy choice = ChooseSeCopy(id, snd.seSetting);
  plat::Sound copy = plat::DuplicateSound(choice.source);
  plat::SetSoundPan(copy, PanForX(x));
  plat::SetSoundVolume(copy, choice.volume);
  snd.playingSe.push_back({false, copy, id});
  snd.sePlayedThisFrame[id] = true;
}

void StopMusic() {
  bool valid = snd.musicNo >= 0 && snd.musicNo < kBgmCount;
  // A held piece is stopped at the tick it had reached, so that resuming finds its place.
  if (valid && snd.musicHeld && snd.musicSync)
    plat::SetSoundPosition(snd.bgmHandles[snd.musicNo], int64_t(snd.musicFrame) * kSamplesPerTick);
  if (valid && !snd.musicHeld && !plat::IsSoundPlaying(snd.bgmHandles[snd.musicNo])) snd.musicNo = -1;
  snd.musicHeld = snd.musicWanted = false;
  for (plat::Sound s : snd.bgmHandles) plat::StopSound(s);
  snd.musicSync = false;
}

void StartMusic(int n, bool looping, bool synced) {
  bool held = snd.musicHeld;
  StopMusic();
  snd.musicHeld = held;  // a piece started while held waits for the release
  if (n < 0 || n >= kBgmCount) return;
  plat::Sound s = snd.bgmHandles[n];
  plat::SetSoundPosition(s, 0);
  if (!snd.musicHeld) plat::PlaySound(s, looping, true);
  snd.musicPlayType = looping ? kMusicLooping : kMusicOnce;
  snd.musicNo = n;
  snd.musicWanted = true;
  snd.musicSync = snd.musicSyncSaved = synced;
  snd.musicFrame = 0;
  snd.musicResyncs = 0;
}

// The volume then falls by 1 on every second UpdateSound, so a setting of 100 takes 200 calls to
// reach 0. The piece itself is not stopped there.
void FadeOutMusic() {
  snd.musicFade = kFadeOut;
  snd.musicFadeTick = 0;
  snd.musicVolume = snd.musicSetting;
  SetMusicVolume(snd.musicVolume);
}

void UpdateSound() {
  if (snd.musicFade != kFadeNone) {
    bool step = snd.musicFadeTick == 1;
    snd.musicFadeTick = step ? 0 : 1;
    if (step && snd.musicFade == kFadeUp) {
      snd.musicVolume += 1;
      if (snd.musicVolume >= snd.musicSetting) snd.musicFade = kFadeNone;
    } else if (step && snd.musicFade == kFadeOut) {
      snd.musicVolume -= 1;
      if (snd.musicVolume <= 0) snd.musicFade = kFadeNone;
    }
    SetMusicVolume(snd.musicVolume);
  }
  for (size_t i = 0; i < snd.playingSe.size();) {
    PlayingSe& p = snd.playingSe[i];
    // A copy queued since the last call isn't playing yet; without this flag the next test would
    // release it unheard.
    if (!p.started) {
      plat::PlaySound(p.copy, false, true);
      p.started = true;
      ++i;
    } else if (!plat::IsSoundPlaying(p.copy)) {
      plat::ReleaseSound(p.copy);
      // The next entry slides into place i, so the index stays.
      snd.playingSe.erase(snd.playingSe.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
  for (bool& b : snd.sePlayedThisFrame) b = false;
}

void MusicSyncStep() {
  if (!snd.musicSync || snd.musicNo < 0 || snd.musicNo >= kBgmCount) return;
  if (!snd.musicHeld && snd.musicResyncs < kMaxResyncs && snd.musicFrame % 60 == 0) {
    plat::Sound s = snd.bgmHandles[snd.musicNo];
    int64_t expected = int64_t(snd.musicFrame) * kSamplesPerTick;
    int64_t drift = plat::SoundPosition(s) - expected;
    if (drift > kResyncTolerance || drift < -kResyncTolerance) {
      plat::StopSound(s);
      plat::SetSoundPosition(s, expected);
      plat::PlaySound(s, Looping(), false);
      snd.musicResyncs += 1;
    }
  }
  snd.musicFrame += 1;
}

void ResumeMusic() {
  if (snd.musicNo < 0 || snd.musicNo >= kBgmCount) return;
  plat::PlaySound(snd.bgmHandles[snd.musicNo], Looping(), false);
  snd.musicWanted = true;
  snd.musicSync = snd.musicSyncSaved;
}

MusicPlace CurrentMusicPlace() {
  return {snd.musicNo, snd.musicPlayType, snd.musicSync, snd.musicSyncSaved, snd.musicFrame, snd.musicResyncs,
          snd.musicWanted};
}

void PlaceMusic(const MusicPlace& place) {
  for (plat::Sound s : snd.bgmHandles) plat::StopSound(s);
  snd.musicNo = place.musicNo;
  snd.musicPlayType = place.playType;
  snd.musicSync = place.sync;
  snd.musicSyncSaved = place.syncSaved;
  snd.musicFrame = place.frame;
  snd.musicResyncs = place.resyncs;
  snd.musicWanted = place.wanted;
  if (snd.musicHeld || !snd.musicWanted || snd.musicNo < 0 || snd.musicNo >= kBgmCount) return;
  plat::Sound s = snd.bgmHandles[snd.musicNo];
  // Music not kept in step has no tick of its own to return to: it starts again.
  plat::SetSoundPosition(s, snd.musicSync ? int64_t(snd.musicFrame) * kSamplesPerTick : 0);
  plat::PlaySound(s, Looping(), false);
}

void HoldMusic(bool held) {
  if (held == snd.musicHeld) return;
  MusicPlace place = CurrentMusicPlace();
  snd.musicHeld = held;
  if (held) {
    for (plat::Sound s : snd.bgmHandles) plat::StopSound(s);
  } else {
    PlaceMusic(place);
  }
}

void MuteEffects(bool muted) { snd.effectsMuted = muted; }

}  // namespace qv
