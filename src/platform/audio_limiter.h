// Internal to the platform: the soft limiter on the device's final mix. Music is mastered
// with headroom, but effects land on it at any moment and the sum must never clip: the
// limiter sees each peak coming a little ahead and lowers the gain smoothly into it, then
// lets it recover. Quiet mixes pass unchanged (one short look-ahead late).
#pragma once
#include <array>
#include <cmath>

namespace plat::detail {

class FinalLimiter {
 public:
  // Frames of look-ahead: 1.5 ms at 44.1 kHz, well under a mixing block.
  static constexpr int kLookahead = 64;
  // Where the gain holds the peaks: -1 dBFS.
  static constexpr float kThreshold = 0.891f;

  FinalLimiter() {
    needed_.fill(1);
    held_.fill(1);
  }

  // `frames` interleaved stereo frames, in place; blocks of any size give the same result.
  void Process(float* interleaved, int frames);

 private:
  // The gain for the frame leaving now, from the needs of it and the frames behind it.
  float GainLeaving();

  std::array<float, 2 * kLookahead> delay_{};  // the frames not yet given out
  std::array<float, kLookahead> needed_;       // the gain each of them needs
  std::array<float, kLookahead> held_;         // the recent held gains, for the glide
  int at_ = 0;
  float level_ = 1;
  double heldSum_ = kLookahead;
};

}  // namespace plat::detail
