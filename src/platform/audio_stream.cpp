// Music decoding with libvorbisfile, over the file's bytes in memory.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/audio_stream.h"

namespace plat::detail {

namespace {

constexpr int kBlock = 1024;  // samples decoded at a time
// The highest rate a sound device plays; a file claiming more is damaged, and resampling it
// would take that many file samples for every one played.
constexpr long kHighestRate = 384000;
// A stream may report a hole (a lost page) now and then; this many in a row end the piece.
constexpr int kHolesInARow = 16;

// The decoder reads the bytes through these, as if from a file.
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  size_t items = std::min(count, (r->size - r->at) / size);
  std::memcpy(out, r->data + r->at, items * size);
  r->at += items * size;
  return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->at) : ogg_int64_t(r->size);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  if (offset < -base || offset > ogg_int64_t(r->size) - base) return -1;
  r->at = size_t(base + offset);
  return 0;
}

long TellBytes(void* source) { return long(static_cast<MemoryReader*>(source)->at); }

constexpr ov_callbacks kMemoryCallbacks = {ReadBytes, SeekBytes, nullptr, TellBytes};

}  // namespace

struct MusicStream::Decoder {
  MemoryReader reader;
  OggVorbis_File vorbis{};
};

std::unique_ptr<MusicStream> MusicStream::Open(std::shared_ptr<const MusicFile> file) {
  if (!file || file->size() == 0) return nullptr;
  auto dec = std::make_unique<Decoder>();
  dec->reader = {file->data(), file->size()};
  if (ov_open_callbacks(&dec->reader, &dec->vorbis, nullptr, 0, kMemoryCallbacks) != 0) return nullptr;
  std::unique_ptr<MusicStream> s(new MusicStream);
  s->dec_ = dec.release();  // from here the stream clears the decoder
  vorbis_info* info = ov_info(&s->dec_->vorbis, -1);
  ogg_int64_t length = ov_pcm_total(&s->dec_->vorbis, -1);
  if (!info || info->channels < 1 || info->rate < 1 || info->rate > kHighestRate || length <= 0) return nullptr;
  s->file_ = std::move(file);
  s->rate_ = int(info->rate);
  s->length_ = length;
  s->left_.resize(kBlock);
  s->right_.resize(kBlock);
  // The first block decoded now, so that a stream whose decoder cannot start (a damaged
  // codebook) is no music at all, reported when it is loaded, rather than a silent piece.
  if (!s->Refill()) return nullptr;
  return s;
}

MusicStream::~MusicStream() {
  if (dec_) ov_clear(&dec_->vorbis);
  delete dec_;
}

void MusicStream::Seek(int64_t sample) {
  sample = std::clamp<int64_t>(sample, 0, length_);
  bufPos_ = bufLen_ = 0;
  primed_ = false;
  phase_ = 0;
  position_ = broken_ ? length_ : sample;
  if (position_ == length_) return;  // at the end: nothing left to decode
  if (ov_pcm_seek(&dec_->vorbis, sample) != 0) {  // a damaged stream ends here, for good
    broken_ = true;
    position_ = length_;
  }
}

bool MusicStream::Refill() {
  int want = int(std::min<int64_t>(kBlock, length_ - position_));
  if (want <= 0 || broken_) return false;
  float** pcm = nullptr;
  long got = 0;
  int link = 0;
  for (int holes = 0; holes < kHolesInARow; ++holes) {
    got = ov_read_float(&dec_->vorbis, &pcm, want, &link);
    if (got != OV_HOLE) break;
  }
  if (got < 0 && got != OV_HOLE) broken_ = true;
  if (got <= 0) return false;
  // A chained file may change its channels between links: the first two, or the one twice.
  vorbis_info* info = ov_info(&dec_->vorbis, link);
  int channels = info ? info->channels : 0;
  if (channels < 1) return false;
  std::copy(pcm[0], pcm[0] + got, left_.begin());
  std::copy(pcm[channels > 1 ? 1 : 0], pcm[channels > 1 ? 1 : 0] + got, right_.begin());
  bufPos_ = 0;
  bufLen_ = int(got);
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
