#include "loudness.h"

#include <algorithm>
#include <array>

namespace ag {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Tick(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The K-weighting's two stages (a shelf for the head, a high-pass for the ear), designed
// for our rate from the analogue prototypes the standard gives at 48 kHz.
Biquad HeadShelf() {
  constexpr double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(kPi * f0 / kRate), vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad EarHighPass() {
  constexpr double f0 = 38.13547087602444, q = 0.5003270373238773;
  double k = std::tan(kPi * f0 / kRate);
  double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

constexpr size_t kChunk = kRate / 10;  // 100 ms: the step of every block
constexpr size_t kMomentaryChunks = 4, kShortTermChunks = 30;

// The K-weighted energy (summed over both channels) of each 100 ms chunk.
std::vector<double> ChunkEnergies(const Stereo& s) {
  std::vector<double> chunks(s.size() / kChunk);
  const std::vector<float>* channels[2] = {&s.l, &s.r};
  for (const std::vector<float>* ch : channels) {
    Biquad shelf = HeadShelf(), ear = EarHighPass();
    for (size_t c = 0; c < chunks.size(); ++c) {
      double sum = 0;
      for (size_t i = c * kChunk; i < (c + 1) * kChunk; ++i) {
        double y = ear.Tick(shelf.Tick((*ch)[i]));
        sum += y * y;
      }
      chunks[c] += sum / kChunk;
    }
  }
  return chunks;
}

// The mean-square power of each block of `n` chunks, one block per chunk step.
std::vector<double> Blocks(const std::vector<double>& chunks, size_t n) {
  std::vector<double> out;
  double sum = 0;
  for (size_t c = 0; c < chunks.size(); ++c) {
    sum += chunks[c];
    if (c >= n) sum -= chunks[c - n];
    if (c + 1 >= n) out.push_back(std::max(0.0, sum / double(n)));
  }
  return out;
}

double Lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200; }
double Power(double lufs) { return std::pow(10.0, (lufs + 0.691) / 10); }

// The blocks above the absolute gate and above the mean of those less `relativeLu`.
std::vector<double> Gated(const std::vector<double>& blocks, double relativeLu) {
  std::vector<double> loud;
  for (double p : blocks)
    if (Lufs(p) > kSilenceLufs) loud.push_back(p);
  if (loud.empty()) return loud;
  double mean = 0;
  for (double p : loud) mean += p;
  mean /= double(loud.size());
  double gate = Power(Lufs(mean) - relativeLu);
  std::vector<double> out;
  for (double p : loud)
    if (p > gate) out.push_back(p);
  return out;
}

// Interpolation between samples at a quarter, a half and three quarters: a windowed sinc of
// twelve taps per phase, each phase summing to one.
constexpr int kTaps = 12;
using Phase = std::array<float, kTaps>;

const std::array<Phase, 3>& Phases() {
  static const std::array<Phase, 3> phases = [] {
    std::array<Phase, 3> p{};
    for (int ph = 0; ph < 3; ++ph) {
      double t = (ph + 1) / 4.0, sum = 0;
      for (int k = 0; k < kTaps; ++k) {
        double d = t - (k - kTaps / 2 + 1);
        double sinc = std::sin(kPi * d) / (kPi * d);
        double window = 0.5 + 0.5 * std::cos(kPi * d / (kTaps / 2));
        p[size_t(ph)][size_t(k)] = float(sinc * window);
        sum += sinc * window;
      }
      for (float& v : p[size_t(ph)]) v = float(v / sum);
    }
    return p;
  }();
  return phases;
}

}  // namespace

double IntegratedLufs(const Stereo& s) {
  std::vector<double> gated = Gated(Blocks(ChunkEnergies(s), kMomentaryChunks), 10);
  if (gated.empty()) return kSilenceLufs;
  double mean = 0;
  for (double p : gated) mean += p;
  return Lufs(mean / double(gated.size()));
}

double LoudnessRange(const Stereo& s) {
  std::vector<double> gated = Gated(Blocks(ChunkEnergies(s), kShortTermChunks), 20);
  if (gated.size() < 2) return 0;
  std::sort(gated.begin(), gated.end());
  auto at = [&](double q) { return Lufs(gated[size_t(q * double(gated.size() - 1) + 0.5)]); };
  return at(0.95) - at(0.10);
}

double MaxMomentaryLufs(const Stereo& s) {
  Stereo padded = s;
  padded.Resize(std::max(s.size(), kMomentaryChunks * kChunk));  // a short sound is a block of its own
  std::vector<double> blocks = Blocks(ChunkEnergies(padded), kMomentaryChunks);
  double top = 0;
  for (double p : blocks) top = std::max(top, p);
  return std::max(kSilenceLufs, Lufs(top));
}

float TruePeakAt(const std::vector<float>& x, size_t i) {
  float top = std::fabs(x[i]);
  for (const Phase& p : Phases()) {
    float y = 0;
    for (int k = 0; k < kTaps; ++k) {
      int64_t j = int64_t(i) + k - kTaps / 2 + 1;
      if (j >= 0 && j < int64_t(x.size())) y += x[size_t(j)] * p[size_t(k)];
    }
    top = std::max(top, std::fabs(y));
  }
  return top;
}

double TruePeakDb(const Stereo& s) {
  float top = 0;
  for (const std::vector<float>* ch : {&s.l, &s.r}) {
    float samplePeak = 0;
    for (float v : *ch) samplePeak = std::max(samplePeak, std::fabs(v));
    // Between samples a band-limited signal rises at most a few dB over its neighbours:
    // only the loud stretches need the interpolation.
    float worth = samplePeak * 0.5f;
    for (size_t i = 0; i < ch->size(); ++i) {
      float v = std::fabs((*ch)[i]);
      if (v < worth && (i + 1 >= ch->size() || std::fabs((*ch)[i + 1]) < worth)) continue;
      top = std::max(top, TruePeakAt(*ch, i));
    }
    top = std::max(top, samplePeak);
  }
  return ToDb(top);
}

void Fft(std::vector<std::complex<double>>& a) {
  size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> step = std::polar(1.0, -kTwoPi / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

BandShares EnergyShares(const Stereo& s, double lowHz, double highHz) {
  constexpr size_t kFrame = 4096;
  size_t lowBin = size_t(lowHz / kRate * kFrame), highBin = size_t(highHz / kRate * kFrame);
  double low = 0, high = 0, all = 0;
  std::vector<std::complex<double>> x(kFrame);
  for (const std::vector<float>* ch : {&s.l, &s.r}) {
    for (size_t at = 0; at + kFrame <= ch->size(); at += kFrame) {
      for (size_t i = 0; i < kFrame; ++i)
        x[i] = (*ch)[at + i] * (0.5 - 0.5 * std::cos(kTwoPi * double(i) / kFrame));
      Fft(x);
      for (size_t k = 1; k < kFrame / 2; ++k) {
        double e = std::norm(x[k]);
        all += e;
        if (k < lowBin) low += e;
        if (k >= highBin) high += e;
      }
    }
  }
  if (all <= 0) return {};
  return {low / all, high / all};
}

double ChannelCorrelation(const Stereo& s) {
  double lr = 0, ll = 0, rr = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    lr += double(s.l[i]) * s.r[i];
    ll += double(s.l[i]) * s.l[i];
    rr += double(s.r[i]) * s.r[i];
  }
  return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1;
}

Stereo Centred(const Mono& m) {
  Stereo s(m.size());
  s.l = m;
  s.r = m;
  return s;
}

}  // namespace ag
