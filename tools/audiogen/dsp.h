// Signal building blocks of the synthesiser: oscillators, envelopes, filters, noise, and the
// stereo buffer with its master processing. Everything is deterministic: the same call gives
// the same samples on every run.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace ag {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Mono = std::vector<float>;

struct Stereo {
  std::vector<float> l, r;
  explicit Stereo(size_t n = 0) : l(n), r(n) {}
  size_t size() const { return l.size(); }
  void Resize(size_t n) {
    l.resize(n);
    r.resize(n);
  }
  // Adds `m` at sample `at` with the two channel gains; what falls past the end is dropped.
  void Add(const Mono& m, int64_t at, float gl, float gr);
};

// A sine from a table, the phase in cycles: the oscillators' inner loop.
float TableSin(double phase);

inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline size_t Samples(double seconds) { return seconds <= 0 ? 0 : size_t(seconds * kRate + 0.5); }

// A small xorshift generator: reproducible noise and musical choices.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float Bipolar() { return float(Next() >> 8) / 8388608.0f - 1.0f; }  // -1..1
  double Unit() { return double(Next() >> 8) / 16777216.0; }          // 0..1
  int Below(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }
  bool Chance(double p) { return Unit() < p; }

 private:
  uint32_t s_;
};

uint32_t HashName(const char* name);

// Attack, decay, sustain level, release; the release starts at the note's end.
struct Adsr {
  double a = 0.005, d = 0.1, s = 0.8, r = 0.1;
  float At(double t, double noteLen) const;
};

// Exponential decay to -60 dB over `t60` seconds.
inline float Decay(double t, double t60) { return float(std::exp(-6.907755 * t / t60)); }

// Band-limited oscillator (polyBLEP edges).
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float Sine(double hz);
  float Saw(double hz);
  float Pulse(double hz, double width);
  float Triangle(double hz);

 private:
  double Advance(double hz);
  double phase_;
  double triState_ = 0;
};

// Zero-delay state-variable filter (trapezoidal), stable under fast cutoff changes.
class Svf {
 public:
  void Set(double hz, double q);
  float Low(float x) { Tick(x); return low_; }
  float Band(float x) { Tick(x); return band_; }
  float High(float x) { Tick(x); return high_; }

 private:
  void Tick(float x);
  float g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, high_ = 0;
};

class OnePole {
 public:
  void Set(double hz) { a_ = float(std::exp(-kTwoPi * hz / kRate)); }
  float Low(float x) { z_ = x + (z_ - x) * a_; return z_; }
  float High(float x) { return x - Low(x); }

 private:
  float a_ = 0, z_ = 0;
};

// A plate-like stereo reverb (parallel combs into allpasses) of a mono send bus.
Stereo Reverb(const Mono& send, double size, double damping);
// A ping-pong echo of `delay` seconds, for the send bus.
Stereo Echo(const Stereo& send, double delay, float feedback);

// A two-pole resonator of unity gain at 0 Hz (a formant of the voice), by centre and bandwidth.
class Resonator {
 public:
  void Set(double hz, double bandwidth);
  float Tick(float x) {
    float y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

void Normalize(Mono& m, float peak);
void FadeOut(Mono& m, double seconds);
// The clean edges of a one-shot sound: a high-pass well below hearing against a steady
// offset; no samples left after the last one above `level`; raised-cosine ramps that start
// and end exactly at zero; and what mean is left taken out under a Hann window, so that the
// ends stay at zero.
void BlockDc(Mono& m);
void TrimSilentTail(Mono& m, float level);
void RampEnds(Mono& m, double inSeconds, double outSeconds);
void CentreMean(Mono& m);

}  // namespace ag
