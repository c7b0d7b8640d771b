// Sound device: effects (WAV, mixer chunks) and music (Ogg Vorbis with sample-exact position).
#pragma once
#include <cstdint>
#include <string>

namespace plat {

struct Sound {
  uint32_t id = 0;
  bool valid() const { return id != 0; }
};

enum class SoundKind { Effect, Music };

// Opens the default device, or the silent dummy driver when none opens (said once in the
// debug text). With `silent` no device is opened at all; handles still keep their state.
void InitAudio(bool silent);
void ShutdownAudio();

// An invalid handle when the file cannot be loaded; playing it does nothing.
Sound LoadSound(const std::string& dataPath, SoundKind kind, int buffers);
// A copy that plays independently and shares the loaded samples.
Sound DuplicateSound(Sound sound);
void ReleaseSound(Sound sound);
void ReleaseAllSounds();

// fromTop false resumes at the current position.
void PlaySound(Sound sound, bool loop, bool fromTop);
void StopSound(Sound sound);
bool IsSoundPlaying(Sound sound);
// Positions are in samples of the file's rate (44100 per second for the game's music).
int64_t SoundPosition(Sound sound);
void SetSoundPosition(Sound sound, int64_t samples);
void SetLoopStart(Sound sound, int64_t samples);
int SoundRate(Sound sound);
void SetSoundVolume(Sound sound, int volume);  // 0..255
void SetSoundPan(Sound sound, int pan);        // -10000 (left) .. 10000 (right)

}  // namespace plat
