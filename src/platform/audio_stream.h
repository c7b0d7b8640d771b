// Internal to the platform: a playing cursor over an Ogg Vorbis file in memory. It
// counts the file's samples itself, so positions, seeks and loop points are sample-exact.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/music_file.h"

namespace plat::detail {

class MusicStream {
 public:
  // nullptr when the bytes are no decodable Ogg Vorbis stream or hold no samples.
  static std::unique_ptr<MusicStream> Open(std::shared_ptr<const MusicFile> file);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  int Rate() const { return rate_; }
  int64_t Length() const { return length_; }
  // The next sample the cursor will play, 0..Length().
  int64_t Position() const { return position_; }
  void Seek(int64_t sample);

  // Adds `frames` interleaved stereo frames at `outRate` into `out`, times `gain`. At the end
  // a looping cursor goes on from `loopStart` (the start when that is not inside the file);
  // otherwise it stays at the end. Returns false once it has reached the end.
  bool MixInto(float* out, int frames, int outRate, float gain, bool loop, int64_t loopStart);

 private:
  MusicStream() = default;
  bool Pull(float& left, float& right, bool loop, int64_t loopStart);
  bool Refill();

  std::shared_ptr<const MusicFile> file_;
  struct Decoder;
  Decoder* dec_ = nullptr;
  int rate_ = 0;
  int64_t length_ = 0;
  int64_t position_ = 0;
  // Decoded samples not yet played.
  std::vector<float> left_, right_;
  int bufPos_ = 0, bufLen_ = 0;
  // Linear interpolation between two file samples when the file's rate is not the device's.
  double phase_ = 0;
  float prev_[2] = {0, 0}, next_[2] = {0, 0};
  bool primed_ = false;
  // The decoder reported damage (not a hole): it is not called again. libvorbisfile set up
  // after a failed start decodes on codebooks it never filled, and divides by zero.
  bool broken_ = false;
};

// 0..255 volume as an amplitude factor: 40 dB per decade, 0 silent.
float GainForVolume(int volume);
// -10000..10000 pan as left and right factors: the far side is attenuated by |pan| / 100 dB.
void GainsForPan(int pan, float& left, float& right);

}  // namespace plat::detail
