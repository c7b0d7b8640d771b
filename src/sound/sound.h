// Sound effects and music by number at the volumes the settings give it, music kept in step
// with the game clock.
#pragma once
#include <vector>

#include "platform/audio.h"

namespace qv {

constexpr int kSeCount = 20;
constexpr int kBgmCount = 14;

struct PlayingSe {
  bool started = false;
  plat::Sound copy;
};

struct SoundState {
  plat::Sound seHandles[kSeCount];
  std::vector<PlayingSe> playingSe;
  bool sePlayedThisFrame[kSeCount] = {};
  plat::Sound bgmHandles[kBgmCount];
  int musicNo = -1;
  int musicPlayType = 0;  // 1 once, 3 looping
  bool musicSync = false;
  bool musicSyncSaved = false;
  int musicFrame = 0;
  int musicResyncs = 0;
  int musicVolume = 0;
  int musicFade = 0;  // 0 none, 1 up, 2 out
  int musicFadeTick = 0;
  int musicSetting = 0;  // the volumes chosen, 0..250
  int seSetting = 0;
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

}  // namespace qv
