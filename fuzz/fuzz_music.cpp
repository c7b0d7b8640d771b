// A music file as the game opens it: the decoder over the bytes, played through once from
// the start and once from the middle, as a looping piece is.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio_stream.h"

namespace {

// Enough for the pieces a fuzzer makes; a longer claimed length is played this far only.
constexpr int64_t kMostSamples = 1 << 16;
constexpr int kFrames = 4096;

void PlayFrom(plat::detail::MusicStream& s, int64_t sample) {
  std::vector<float> out(2 * kFrames);
  s.Seek(sample);
  for (int64_t played = 0; played < kMostSamples; played += kFrames)
    if (!s.MixInto(out.data(), kFrames, 44100, 1.0f, true, sample)) return;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = plat::detail::MusicFile::Hold(std::vector<uint8_t>(data, data + size));
  auto stream = plat::detail::MusicStream::Open(file);
  if (!stream) return 0;
  PlayFrom(*stream, 0);
  PlayFrom(*stream, stream->Length() / 2);
  return 0;
}
