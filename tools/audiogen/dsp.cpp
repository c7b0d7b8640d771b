#include "dsp.h"

#include <algorithm>
#include <array>

namespace ag {

void Stereo::Add(const Mono& m, int64_t at, float gl, float gr) {
  int64_t n = int64_t(l.size());
  // A negative `at` skips the head of `m`: with at = -3, reading starts at m[3] and lands on
  // sample 0. If nothing overlaps, last is not above first and the loop does not run.
  int64_t first = std::max<int64_t>(0, -at);
  int64_t last = std::min<int64_t>(int64_t(m.size()), n - at);
  for (int64_t i = first; i < last; ++i) {
    size_t o = size_t(at + i);
    l[o] += m[size_t(i)] * gl;
    r[o] += m[size_t(i)] * gr;
  }
}

namespace {

// The table holds one entry more than this, so that interpolating from entry 4095 has a right-hand
// neighbour.
constexpr int kTable = 4096;

const std::array<float, kTable + 1>& SineTable() {
  static const std::array<float, kTable + 1> table = [] {
    std::array<float, kTable + 1> t{};
    for (int i = 0; i <= kTable; ++i) t[size_t(i)] = float(std::sin(kTwoPi * i / kTable));
    return t;
  }();
  return table;
}

}  // namespace

float TableSin(double phase) {
  double p = (phase - std::floor(phase)) * kTable;
  int i = int(p);
  float f = float(p - i);
  const auto& t = SineTable();
  return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
}

uint32_t HashName(const char* name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const char* p = name; *p; ++p) h = (h ^ uint8_t(*p)) * 16777619u;
  return h;
}

float Adsr::At(double t, double noteLen) const {
  auto held = [this](double u) {
    if (u < a) return u / a;
    u -= a;
    if (u < d) return 1.0 - (1.0 - s) * (u / d);
    return s;
  };
  // Release scales the level reached at the note's end, so a note cut during its attack does not
  // jump. With a = 0.005 and noteLen = 0.0025 it falls from 0.5, and halfway through the release
  // it is at a quarter of that.
  if (t < noteLen) return float(held(t));
  double u = t - noteLen;
  if (u >= r) return 0.0f;
  return float(held(noteLen) * (1.0 - u / r) * (1.0 - u / r));
}

namespace {

// Correction around a jump at phase 0, one sample wide on each side; it runs from 0 to 1 before
// the jump and from -1 to 0 after it. For the saw, 1 - 1 just before the wrap and -1 + 1 just
// after both give 0, so the step is rounded.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Osc::Advance(double hz) {
  double dt = hz / kRate;
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return dt;
}

float Osc::Sine(double hz) {
  float v = TableSin(phase_);
  Advance(hz);
  return v;
}

float Osc::Saw(double hz) {
  double dt = hz / kRate;
  double v = 2.0 * phase_ - 1.0 - Blep(phase_, dt);
  Advance(hz);
  return float(v);
}

float Osc::Pulse(double hz, double width) {
  double dt = hz / kRate;
  double v = phase_ < width ? 1.0 : -1.0;
  v += Blep(phase_, dt);
  // Shifts the phase so that the falling edge at `width` lands on 0, where Blep expects a jump.
  double t = phase_ + 1.0 - width;
  v -= Blep(t - std::floor(t), dt);
  Advance(hz);
  return float(v);
}

float Osc::Triangle(double hz) {
  float v = float(4.0 * std::fabs(phase_ - 0.5) - 1.0);
  Advance(hz);
  return v;
}

void Svf::Set(double hz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at 45
  // % of the rate. Set leaves the integrators alone, which lets a sweep call it while sound is
  // running.
  hz = std::clamp(hz, 10.0, kRate * 0.45);
  g_ = float(std::tan(kPi * hz / kRate));
  k_ = float(1.0 / q);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// Advances both integrators by one sample. Low, Band and High each call this, so taking two
// outputs for the same input from one filter would step it twice.
void Svf::Tick(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  low_ = v2;
  band_ = v1;
  high_ = x - k_ * v1 - v2;
}

namespace {

class Comb {
 public:
  Comb(int length, float feedback, float damp) : buf_(size_t(length)), fb_(feedback), damp_(damp) {}
  float Tick(float x) {
    float out = buf_[pos_];
    // A one-pole low-pass inside the loop: each pass round the delay loses more highs, and a
    // larger damp_ darkens the tail faster.
    store_ = out * (1 - damp_) + store_ * damp_;
    buf_[pos_] = x + store_ * fb_;
    if (++pos_ == buf_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> buf_;
  size_t pos_ = 0;
  float fb_, damp_, store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int length) : buf_(size_t(length)) {}
  float Tick(float x) {
    float b = buf_[pos_];
    buf_[pos_] = x + b * 0.5f;
    if (++pos_ == buf_.size()) pos_ = 0;
    return b - x;
  }

 private:
  std::vector<float> buf_;
  size_t pos_ = 0;
};

// Mutually prime delays (in samples) so the echoes never line up.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kAllpasses[] = {556, 441, 341};
// Added to the right channel's delays so that the two sides differ although both are fed the same
// mono signal.
constexpr int kSpread = 23;

// The tail runs at half rate: it is dark anyway, and that halves its cost.
Mono ReverbChannel(const Mono& half, int spread, double size, double damping) {
  std::vector<Comb> combs;
  // Lengths are halved because the samples are at half rate: 1116 becomes 558 on the left and 569
  // on the right. A size of 0.5 gives feedback 0.84; the feedback must stay below 1 for the tail
  // to die away.
  for (int c : kCombs) combs.emplace_back((c + spread) / 2, float(0.7 + 0.28 * size), float(damping));
  std::vector<Allpass> passes;
  for (int a : kAllpasses) passes.emplace_back((a + spread) / 2);
  Mono out(half.size());
  for (size_t i = 0; i < half.size(); ++i) {
    float y = 0;
    for (Comb& c : combs) y += c.Tick(half[i]);
    for (Allpass& a : passes) y = a.Tick(y);
    out[i] = y;
  }
  return out;
}

Mono Upsample(const Mono& half, size_t n) {
  Mono out(n);
  for (size_t i = 0; i < n; ++i) {
    // Needs a non-empty `half`, since size() - 1 would wrap; Reverb returns early in that case.
    // Past the last pair the final value is held.
    size_t k = std::min(i / 2, half.size() - 1);
    size_t k1 = std::min(k + 1, half.size() - 1);
    out[i] = i % 2 ? 0.5f * (half[k] + half[k1]) : half[k];
  }
  return out;
}

}  // namespace

Stereo Reverb(const Mono& send, double size, double damping) {
  Mono half((send.size() + 1) / 2);
  for (size_t i = 0; i < half.size(); ++i) {
    float odd = 2 * i + 1 < send.size() ? send[2 * i + 1] : 0.0f;
    half[i] = (send[2 * i] + odd) * 0.015f;
  }
  Stereo wet;
  if (half.empty()) return Stereo(send.size());
  wet.l = Upsample(ReverbChannel(half, 0, size, damping), send.size());
  wet.r = Upsample(ReverbChannel(half, kSpread, size, damping), send.size());
  return wet;
}

Stereo Echo(const Stereo& send, double delay, float feedback) {
  size_t d = std::max<size_t>(1, Samples(delay));
  Stereo wet(send.size());
  std::vector<float> bl(d), br(d);
  size_t pos = 0;
  for (size_t i = 0; i < send.size(); ++i) {
    float ol = bl[pos], orr = br[pos];
    // Left feeds right and right feeds left: the repeats bounce across the picture.
    bl[pos] = send.l[i] + orr * feedback;
    // The right input enters at half level, so a centred send still bounces. A left impulse of 1
    // returns on the left after d samples, on the right at `feedback` after 2d, then on the left
    // at feedback squared after 3d.
    br[pos] = send.r[i] * 0.5f + ol * feedback;
    wet.l[i] = ol;
    wet.r[i] = orr;
    if (++pos == d) pos = 0;
  }
  return wet;
}

void Normalize(Mono& m, float peak) {
  float top = 0;
  for (float v : m) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  float g = peak / top;
  for (float& v : m) v *= g;
}

void FadeOut(Mono& m, double seconds) {
  size_t n = std::min(m.size(), Samples(seconds));
  // The last factor is 1/n, not zero; RampEnds is what brings the end to exactly zero.
  for (size_t i = 0; i < n; ++i) m[m.size() - n + i] *= float(n - i) / float(n);
}


void Resonator::Set(double hz, double bandwidth) {
  // The pole radius: a narrower bandwidth brings it nearer 1 and the resonator rings longer.
  double r = std::exp(-kPi * bandwidth / kRate);
  c_ = float(-r * r);
  b_ = float(2 * r * std::cos(kTwoPi * hz / kRate));
  a_ = 1.0f - b_ - c_;
}

void BlockDc(Mono& m) {
  constexpr double kCorner = 15;  // Hz
  float a = float(std::exp(-kTwoPi * kCorner / kRate));
  float x1 = 0, y1 = 0;
  for (float& v : m) {
    // A constant input cancels in v - x1, and what remains in y1 decays by `a` each sample.
    float y = v - x1 + a * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

void TrimSilentTail(Mono& m, float level) {
  size_t end = m.size();
  while (end > 1 && std::fabs(m[end - 1]) <= level) --end;
  m.resize(end);
}

void RampEnds(Mono& m, double inSeconds, double outSeconds) {
  // With fewer than two samples the clamp below would have an upper bound under its lower one.
  if (m.size() < 2) {
    std::fill(m.begin(), m.end(), 0.0f);
    return;
  }
  auto ramp = [&](size_t n, auto at) {
    // At least one sample is ramped even for zero seconds, and its factor is 0.
    n = std::clamp<size_t>(n, 1, m.size() - 1);
    for (size_t i = 0; i < n; ++i) at(i) *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
  };
  ramp(Samples(inSeconds), [&](size_t i) -> float& { return m[i]; });
  ramp(Samples(outSeconds), [&](size_t i) -> float& { return m[m.size() - 1 - i]; });
}

void CentreMean(Mono& m) {
  // With two samples all Hann weights are zero, and with one the window divides by zero.
  if (m.size() < 3) return;
  double sum = 0, weights = 0;
  std::vector<double> w(m.size());
  for (size_t i = 0; i < m.size(); ++i) {
    sum += m[i];
    w[i] = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(m.size() - 1));
    weights += w[i];
  }
  // The weights' shares add up to the whole sum, so the mean becomes zero up to rounding while the
  // end samples, of weight zero, stay put.
  for (size_t i = 0; i < m.size(); ++i) m[i] -= float(sum * w[i] / weights);
}

}  // namespace ag
