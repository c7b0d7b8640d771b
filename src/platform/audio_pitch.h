// Internal to the platform: an effect's samples played faster or slower, for the copies of
// an effect that vary in pitch.
#pragma once
#include <cstddef>
#include <vector>

namespace plat::detail {

// Interleaved frames of `channels` read `ratio` times as fast (1.06: a semitone up, and
// shorter by as much), by linear interpolation; the last frame is kept.
std::vector<float> Resampled(const float* frames, size_t count, int channels, double ratio);

}  // namespace plat::detail
