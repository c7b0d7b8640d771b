#include "platform/audio_pitch.h"

#include <algorithm>

namespace plat::detail {

std::vector<float> Resampled(const float* frames, size_t count, int channels, double ratio) {
  if (count == 0 || channels <= 0 || !(ratio > 0)) return {};
  size_t out = size_t(double(count - 1) / ratio) + 1;
  std::vector<float> result(out * size_t(channels));
  for (size_t i = 0; i < out; ++i) {
    double at = double(i) * ratio;
    size_t k = std::min(size_t(at), count - 1), next = std::min(k + 1, count - 1);
    float f = float(at - double(k));
    for (int c = 0; c < channels; ++c) {
      float a = frames[k * size_t(channels) + size_t(c)], b = frames[next * size_t(channels) + size_t(c)];
      result[i * size_t(channels) + size_t(c)] = a + (b - a) * f;
    }
  }
  return result;
}

}  // namespace plat::detail
