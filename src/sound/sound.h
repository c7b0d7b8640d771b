// Sound effects and music by number at the volumes the settings give it, music kept in step
// with the game clock.
#pragma once
#include <vector>

#include "platform/audio.h"
#include "sound/sound_ids.h"

namespace qv {

constexpr int kSeCount = 20;
constexpr int kBgmCount = 14;
// Pitched copies of each frequent effect besides its own (sound/se_variety.h).
constexpr int kSePitches = 4;

// How the current music was started.
enum MusicPlayType : int { kMusicStopped = 0, kMusicOnce = 1, kMusicLooping = 3 };
// Which way the music volume is sliding.
enum MusicFade : int { kFadeNone = 0, kFadeUp = 1, kFadeOut = 2 };

struct PlayingSe {
  bool started = false;
  plat::Sound copy;
  int effect = -1;  // which effect it is a copy of, for whoever listens to a game's sounds
};

struct SoundState {
  plat::Sound seHandles[kSeCount];
  plat::Sound sePitched[kSeCount][kSePitches];  // invalid for the effects that never vary
  uint32_t seVarietyDraw = 0x2545F491u;         // the sound's own draws, never the game's
  std::vector<PlayingSe> playingSe;
  bool sePlayedThisFrame[kSeCount] = {};
  plat::Sound bgmHandles[kBgmCount];
  int musicNo = -1;
  int musicPlayType = kMusicStopped;
  bool musicSync = false;
  bool musicSyncSaved = false;
  int musicFrame = 0;
  int musicResyncs = 0;
  int musicVolume = 0;
  int musicFade = kFadeNone;
  int musicFadeTick = 0;
  int musicSetting = 0;  // the volumes chosen, 0..250
  int seSetting = 0;
  // A watched replay off its own speed: the music is silent but keeps counting the ticks, so
  // that it comes back at its place; effects are not started while a seek runs.
  bool musicHeld = false;
  bool effectsMuted = false;
  // Started and not stopped since (a held piece is silent but still wanted).
  bool musicWanted = false;
};

// Where the music stands, kept with a replay's rewind points.
struct MusicPlace {
  int musicNo = -1;
  int playType = kMusicStopped;
  bool sync = false;
  bool syncSaved = false;
  int frame = 0;
  int resyncs = 0;
  bool wanted = false;
};

extern SoundState snd;

void LoadSounds();
void ResetSound();
// The volumes chosen in the settings, applied at once and to every sound after.
void SetVolumes(int music, int se);
void PlaySe(double x, int id);
void StopMusic();
void StartMusic(int n, bool looping, bool synced);
void FadeOutMusic();
void UpdateSound();
void MusicSyncStep();
// The pause menu: resuming plays the current music on from where it stopped.
void ResumeMusic();
MusicPlace CurrentMusicPlace();
// The music as it stood at `place`: the same piece at the same tick, playing unless held.
void PlaceMusic(const MusicPlace& place);
// Held: silent, counting on. Released: the piece plays on from the tick the game is at.
void HoldMusic(bool held);
void MuteEffects(bool muted);

}  // namespace qv
