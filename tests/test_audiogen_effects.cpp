// The sound tool's effects, measured as it makes them: every effect starts and ends at zero
// after and before a short ramp, carries no DC offset, has no energy piled near the top of
// hearing and no silence at its end. Each effect's figures are printed for a reviewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "effects.h"
#include "loudness.h"

namespace ag {
namespace {

constexpr double kTopOfHearing = 16000;  // Hz
constexpr double kSilent = 0.001;         // -60 dB of full scale
constexpr double kRampWindow = 0.0005;    // seconds at each end that must still be ramping

// Energy per band of `bandHz` over Hann-windowed frames of the samples from..to.
std::vector<double> BandEnergy(const Mono& m, size_t from, size_t to, double bandHz) {
  constexpr size_t kFrame = 2048;
  std::vector<double> bands(size_t(kRate / 2 / bandHz) + 1);
  for (size_t at = from; at + kFrame <= std::min(to, m.size()); at += kFrame / 2) {
    std::vector<std::complex<double>> x(kFrame);
    for (size_t i = 0; i < kFrame; ++i) x[i] = m[at + i] * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / kFrame));
    Fft(x);
    for (size_t k = 1; k < kFrame / 2; ++k) bands[size_t(double(k) * kRate / kFrame / bandHz)] += std::norm(x[k]);
  }
  return bands;
}

// The share of the signal's energy above `hz`, over Hann-windowed frames.
double EnergyShareAbove(const Mono& m, double hz) {
  constexpr size_t kFrame = 4096;
  size_t cut = size_t(hz / kRate * kFrame);
  double above = 0, all = 0;
  for (size_t at = 0; at < m.size(); at += kFrame / 2) {
    std::vector<std::complex<double>> x(kFrame);
    for (size_t i = 0; i < kFrame && at + i < m.size(); ++i)
      x[i] = m[at + i] * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / kFrame));
    Fft(x);
    for (size_t k = 1; k < kFrame / 2; ++k) {
      double e = std::norm(x[k]);
      all += e;
      if (k >= cut) above += e;
    }
  }
  return all > 0 ? above / all : 0;
}

struct Figures {
  double seconds, first, last, dc, above16k, trailing, peak, headLevel, tailLevel;
};

Figures Measure(const Mono& m) {
  Figures f{};
  f.seconds = double(m.size()) / kRate;
  f.first = m.front();
  f.last = m.back();
  double sum = 0;
  for (float v : m) {
    sum += v;
    f.peak = std::max(f.peak, double(std::fabs(v)));
  }
  f.dc = sum / double(m.size());
  f.above16k = EnergyShareAbove(m, kTopOfHearing);
  size_t lastLoud = 0;
  for (size_t i = 0; i < m.size(); ++i)
    if (std::fabs(m[i]) > kSilent) lastLoud = i;
  f.trailing = double(m.size() - 1 - lastLoud) / kRate;
  size_t window = Samples(kRampWindow);
  for (size_t i = 0; i < window && i < m.size(); ++i) {
    f.headLevel = std::max(f.headLevel, double(std::fabs(m[i])));
    f.tailLevel = std::max(f.tailLevel, double(std::fabs(m[m.size() - 1 - i])));
  }
  f.headLevel /= f.peak;
  f.tailLevel /= f.peak;
  return f;
}

TEST(AudiogenEffects, EveryEffectIsCleanAtItsEndsAndAcrossTheSpectrum) {
  std::printf("%-30s %7s %9s %9s %9s %9s %8s %6s %6s\n", "effect", "length", "first", "last", "dc", ">16kHz",
              "silence", "head", "tail");
  for (const Effect& e : Effects()) {
    Mono m = e.make();
    ASSERT_GT(m.size(), Samples(0.005)) << e.name;
    Figures f = Measure(m);
    std::printf("%-30s %5.3f s %+9.5f %+9.5f %+9.5f %8.4f%% %6.3f s %6.3f %6.3f\n", e.name, f.seconds, f.first,
                f.last, f.dc, 100 * f.above16k, f.trailing, f.headLevel, f.tailLevel);
    EXPECT_LT(std::fabs(f.first), 1.0 / 32768) << e.name << ": starts at zero";
    EXPECT_LT(std::fabs(f.last), 1.0 / 32768) << e.name << ": ends at zero";
    EXPECT_LT(f.headLevel, 0.5) << e.name << ": rises over a ramp, not a step";
    EXPECT_LT(f.tailLevel, 0.5) << e.name << ": falls over a ramp";
    EXPECT_LT(std::fabs(f.dc), 0.002) << e.name << ": no DC offset";
    EXPECT_LT(f.above16k, 0.01) << e.name << ": no energy piled near the top of hearing";
    EXPECT_LT(f.trailing, 0.03) << e.name << ": no silence at the end";
    EXPECT_LE(f.peak, 1.0) << e.name;
  }
}

const Effect& Named(const char* name) {
  for (const Effect& e : Effects())
    if (std::string(e.name) == name) return e;
  ADD_FAILURE() << "no effect " << name;
  return Effects().front();
}

// A voice, not a buzz: in the held "a" the tract's resonances stand out of the harmonics,
// F1 and F2 well above the valley before F3, the upper formants (2-5 kHz) carrying a real
// share of the voice as they do in a bright young one, and the highs above them falling
// away as a throat's do.
TEST(AudiogenEffects, TheMissVoiceCarriesTheFormantsOfAnA) {
  Mono m = Named("voice034").make();
  constexpr double kBand = 200;
  std::vector<double> e = BandEnergy(m, Samples(0.08), Samples(0.3), kBand);
  auto dB = [&](double lo, double hi) {
    double sum = 0;
    for (size_t b = size_t(lo / kBand); b < size_t(hi / kBand); ++b) sum += e[b];
    return 10 * std::log10(sum / ((hi - lo) / kBand) + 1e-30);
  };
  double f1 = dB(800, 1200), f2 = dB(1400, 1600), valley = dB(2000, 2600), f3 = dB(2600, 3000), highs = dB(6000, 10000);
  double upper = 0, all = 0;
  for (size_t b = 0; b < e.size(); ++b) {
    all += e[b];
    if (b >= size_t(2000 / kBand) && b < size_t(5000 / kBand)) upper += e[b];
  }
  std::printf("miss voice: F1 %.1f dB, F2 %.1f dB, valley %.1f dB, F3 %.1f dB, 6-10 kHz %.1f dB, 2-5 kHz %.1f%%\n", f1,
              f2, valley, f3, highs, 100 * upper / all);
  EXPECT_GT(upper / all, 0.04) << "the upper formants are heard";
  EXPECT_GT(f1 - valley, 20);
  EXPECT_GT(f2 - valley, 12);
  EXPECT_GT(f3, valley) << "F3 rises out of the valley";
  EXPECT_GT(f1 - highs, 50);
}

}  // namespace
}  // namespace ag
