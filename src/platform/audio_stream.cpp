// Music decoding with stb_vorbis (its implementation lives in the stb library we link).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/audio_stream.h"

namespace plat::detail {

struct MusicStream::Decoder {
  stb_vorbis* vorbis = nullptr;
};

namespace {
constexpr int kBlock = 1024;  // samples decoded at a time
}

std::unique_ptr<MusicStream> MusicStream::Open(std::shared_ptr<const MusicFile> file) {
  if (!file || file->size() == 0 || file->size() > size_t(INT_MAX)) return nullptr;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_memory(file->data(), int(file->size()), &error, nullptr);
  if (!v) return nullptr;
  stb_vorbis_info info = stb_vorbis_get_info(v);
  unsigned length = stb_vorbis_stream_length_in_samples(v);
  // A saturated length means the last page could not be read: treat the file as damaged.
  if (info.channels < 1 || info.sample_rate == 0 || length == 0 || length >= 0xfffffffeu) {
    stb_vorbis_close(v);
    return nullptr;
  }
  std::unique_ptr<MusicStream> s(new MusicStream);
  s->file_ = std::move(file);
  s->dec_ = new Decoder{v};
  s->rate_ = int(info.sample_rate);
  s->channels_ = info.channels;
  s->length_ = length;
  s->left_.resize(kBlock);
  s->right_.resize(kBlock);
  return s;
}

MusicStream::~MusicStream() {
  if (dec_) stb_vorbis_close(dec_->vorbis);
  delete dec_;
}

void MusicStream::Seek(int64_t sample) {
  sample = std::clamp<int64_t>(sample, 0, length_);
  bufPos_ = bufLen_ = 0;
  primed_ = false;
  phase_ = 0;
  position_ = sample;
  if (sample == length_) return;  // at the end: nothing left to decode
  int ok = sample == 0 ? stb_vorbis_seek_start(dec_->vorbis)
                       : stb_vorbis_seek(dec_->vorbis, unsigned(sample));
  if (!ok) position_ = length_;  // a damaged stream ends here rather than playing noise
}

bool MusicStream::Refill() {
  int want = int(std::min<int64_t>(kBlock, length_ - position_));
  if (want <= 0) return false;
  float* outs[2] = {left_.data(), right_.data()};
  int got = stb_vorbis_get_samples_float(dec_->vorbis, std::min(channels_, 2), outs, want);
  if (got <= 0) return false;
  if (channels_ == 1) std::copy(left_.begin(), left_.begin() + got, right_.begin());
  bufPos_ = 0;
  bufLen_ = got;
  return true;
}

bool MusicStream::Pull(float& left, float& right, bool loop, int64_t loopStart) {
  if (bufPos_ == bufLen_ && !Refill()) {
    // The decoder may end a little before the length the last page promised; either way
    // this is the end of the piece.
    position_ = length_;
    if (!loop) return false;
    Seek(loopStart > 0 && loopStart < length_ ? loopStart : 0);
    if (!Refill()) return false;
  }
  left = left_[size_t(bufPos_)];
  right = right_[size_t(bufPos_)];
  ++bufPos_;
  ++position_;
  return true;
}

bool MusicStream::MixInto(float* out, int frames, int outRate, float gain, bool loop,
                          int64_t loopStart) {
  if (rate_ == outRate) {
    for (int i = 0; i < frames; ++i) {
      float l, r;
      if (!Pull(l, r, loop, loopStart)) return false;
      out[2 * i] += l * gain;
      out[2 * i + 1] += r * gain;
    }
    return true;
  }
  // A file at another rate (a player's own music): linear interpolation, slow enough
  // for a few pieces and free of pitch errors.
  double step = double(rate_) / outRate;
  if (!primed_) {
    if (!Pull(prev_[0], prev_[1], loop, loopStart)) return false;
    if (!Pull(next_[0], next_[1], loop, loopStart)) next_[0] = next_[1] = 0;
    primed_ = true;
  }
  for (int i = 0; i < frames; ++i) {
    float t = float(phase_);
    out[2 * i] += (prev_[0] + (next_[0] - prev_[0]) * t) * gain;
    out[2 * i + 1] += (prev_[1] + (next_[1] - prev_[1]) * t) * gain;
    phase_ += step;
    while (phase_ >= 1) {
      phase_ -= 1;
      prev_[0] = next_[0];
      prev_[1] = next_[1];
      if (!Pull(next_[0], next_[1], loop, loopStart)) return false;
    }
  }
  return true;
}

float GainForVolume(int volume) {
  float g = float(std::clamp(volume, 0, 255)) / 255.0f;
  return g * g;
}

void GainsForPan(int pan, float& left, float& right) {
  pan = std::clamp(pan, -10000, 10000);
  float far = std::pow(10.0f, -float(std::abs(pan)) / 2000.0f);
  left = pan > 0 ? far : 1.0f;
  right = pan < 0 ? far : 1.0f;
}

}  // namespace plat::detail
