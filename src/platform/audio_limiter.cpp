#include "platform/audio_limiter.h"

#include <algorithm>
#include <cmath>

namespace plat::detail {
namespace {

constexpr double kReleaseSeconds = 0.15;  // recovers about two thirds of the way in this time
constexpr double kRate = 44100;
const float kRecover = float(1 - std::exp(-1 / (kReleaseSeconds * kRate)));

}  // namespace

// The lowest need over the look-ahead window (the leaving frame and every frame behind it)
// is held, recovering slowly once the peaks have passed; the gain is the mean of the last
// window of held values, so it glides down into a peak. Each of those held values covered
// the leaving frame, so the gain never exceeds what that frame needs.
float FinalLimiter::GainLeaving() {
  float floor = *std::min_element(needed_.begin(), needed_.end());
  level_ = std::min(floor, level_ + (1 - level_) * kRecover);
  heldSum_ += double(level_) - double(held_[size_t(at_)]);
  held_[size_t(at_)] = level_;
  return float(heldSum_ / kLookahead);
}

void FinalLimiter::Process(float* interleaved, int frames) {
  for (int f = 0; f < frames; ++f) {
    float* frame = interleaved + 2 * f;
    float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
    float gain = GainLeaving();
    float* slot = &delay_[size_t(2 * at_)];
    float left = slot[0] * gain, right = slot[1] * gain;
    slot[0] = frame[0];
    slot[1] = frame[1];
    needed_[size_t(at_)] = peak > kThreshold ? kThreshold / peak : 1.0f;
    frame[0] = std::clamp(left, -kThreshold, kThreshold);
    frame[1] = std::clamp(right, -kThreshold, kThreshold);
    at_ = (at_ + 1) % kLookahead;
  }
}

}  // namespace plat::detail
