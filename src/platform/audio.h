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

// An invalid handle when the file cannot be loaded (said in the debug text); playing it
// does nothing. Any number of copies may play at once, so `buffers` is only a hint.
Sound LoadSound(const std::string& dataPath, SoundKind kind, int buffers);
// A copy that plays independently and shares the loaded samples.
Sound DuplicateSound(Sound sound);
// A new loaded effect: `sound` played `ratio` times as fast, higher and shorter (a music
// handle, or one that is not loaded, gives an invalid handle).
Sound PitchedCopy(Sound sound, double ratio);
void ReleaseSound(Sound sound);
void ReleaseAllSounds();

// fromTop false resumes at the current position. A looping piece goes on from its loop
// start after its last sample.
void PlaySound(Sound sound, bool loop, bool fromTop);
void StopSound(Sound sound);
bool IsSoundPlaying(Sound sound);
// Positions, seeking and loop starts are for music, in samples of the file's rate (44100
// per second for the game's music); an effect always plays from its start and reports 0.
// Without a device a playing position follows the platform clock.
int64_t SoundPosition(Sound sound);
void SetSoundPosition(Sound sound, int64_t samples);  // clamped to 0..SoundLength
void SetLoopStart(Sound sound, int64_t samples);
int SoundRate(Sound sound);
int64_t SoundLength(Sound sound);  // in samples
// 0..255, heard as 40 dB per decade; values outside are clamped.
void SetSoundVolume(Sound sound, int volume);
int SoundVolume(Sound sound);
// -10000 (left) .. 10000 (right): the other side is attenuated by |pan| / 100 dB.
void SetSoundPan(Sound sound, int pan);
int SoundPan(Sound sound);

}  // namespace plat
