// The device's final limiter: quiet mixes pass untouched, a sum of effects over music far
// past full scale comes out under it without a step in the gain, and the result does not
// depend on how the device cuts the stream into blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio_limiter.h"

namespace plat::detail {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

// Interleaved stereo: a 220 Hz sine at `quiet`, with `loud` more of a 1 kHz sine from 0.5 s
// to 0.8 s (effects landing on the music).
std::vector<float> MusicWithBurst(float quiet, float loud, double seconds) {
  size_t frames = size_t(seconds * kRate);
  std::vector<float> x(2 * frames);
  for (size_t i = 0; i < frames; ++i) {
    double t = double(i) / kRate;
    double v = quiet * std::sin(kTwoPi * 220 * t) + (t >= 0.5 && t < 0.8 ? loud * std::sin(kTwoPi * 1000 * t) : 0);
    x[2 * i] = float(v);
    x[2 * i + 1] = float(-v);
  }
  return x;
}

std::vector<float> Limited(std::vector<float> x, int block) {
  FinalLimiter limiter;
  int frames = int(x.size() / 2);
  for (int at = 0; at < frames; at += block) limiter.Process(x.data() + 2 * at, std::min(block, frames - at));
  return x;
}

TEST(AudioLimiter, AQuietMixPassesUnchangedALookAheadLate) {
  std::vector<float> in = MusicWithBurst(0.5f, 0.3f, 1.0);
  std::vector<float> out = Limited(in, 1024);
  for (size_t i = 0; i < 2 * size_t(FinalLimiter::kLookahead); ++i) EXPECT_EQ(out[i], 0.0f);
  for (size_t i = 2 * FinalLimiter::kLookahead; i < in.size(); ++i)
    ASSERT_EQ(out[i], in[i - 2 * FinalLimiter::kLookahead]) << i;
}

TEST(AudioLimiter, ALoudSumComesOutUnderFullScaleWithoutAStep) {
  std::vector<float> in = MusicWithBurst(0.8f, 1.0f, 2.0);  // peaks at 1.8
  std::vector<float> out = Limited(in, 1024);
  size_t late = 2 * FinalLimiter::kLookahead;
  float top = 0, worstStep = 0, prevGain = -1;
  for (size_t i = late; i < out.size(); i += 2) {
    top = std::max({top, std::fabs(out[i]), std::fabs(out[i + 1])});
    float source = in[i - late];
    // The gain from one frame to the next, where it can be read off the signal.
    float gain = std::fabs(source) > 0.2f ? out[i] / source : -1;
    if (gain >= 0 && prevGain >= 0) worstStep = std::max(worstStep, std::fabs(gain - prevGain));
    prevGain = gain;
  }
  EXPECT_LE(top, FinalLimiter::kThreshold);
  EXPECT_LT(worstStep, 0.02f) << "the gain glides";
  // A second after the burst the music is back at its own level.
  size_t after = 2 * size_t(1.9 * kRate);
  EXPECT_NEAR(out[after] / in[after - late], 1.0f, 0.01f);
}

TEST(AudioLimiter, BlocksOfAnySizeGiveTheSameResult) {
  std::vector<float> in = MusicWithBurst(0.8f, 1.0f, 1.0);
  EXPECT_EQ(Limited(in, 1), Limited(in, 1024));
  EXPECT_EQ(Limited(in, 333), Limited(in, 4096));
}

}  // namespace
}  // namespace plat::detail
