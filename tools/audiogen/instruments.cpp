#include "instruments.h"

#include <algorithm>

namespace ag {
namespace {

Mono Buffer(double seconds) { return Mono(Samples(seconds)); }

// Vibrato that fades in after the attack, as a player would add it to a held note. The
// depth is a fraction of a semitone, where 2^(x/12) is 1 + x ln2 / 12 to well within a cent.
double Vibrato(double t, double depthSemis, double rate, double delay) {
  double fade = std::clamp((t - delay) / 0.3, 0.0, 1.0);
  return 1.0 + 0.05776227 * depthSemis * fade * TableSin(rate * t);
}

// An exponential fall to -60 dB over t60, one multiply per sample.
struct Fall {
  explicit Fall(double t60) : k(float(std::exp(-6.907755 / (t60 * kRate)))) {}
  float Next() {
    float out = v;
    v *= k;
    return out;
  }
  float v = 1, k;
};

// Partials with their own decays: piano, organ and bells share this additive core.
struct Partial {
  double ratio, amp, t60;
};

void AddPartials(Mono& out, double hz, const std::vector<Partial>& parts, double held, double release) {
  for (const Partial& p : parts) {
    double f = hz * p.ratio;
    if (f >= kRate * 0.45) continue;
    double w = kTwoPi * f / kRate;
    // A recursive sine: two multiplies per sample instead of a sin() call.
    double c = 2 * std::cos(w), y1 = std::sin(-w), y2 = std::sin(-2 * w);
    Fall ring(p.t60), damper(release);
    size_t heldSamples = Samples(held);
    for (size_t i = 0; i < out.size(); ++i) {
      double y = c * y1 - y2;
      y2 = y1;
      y1 = y;
      float env = ring.Next();
      if (i > heldSamples) env *= damper.Next();
      out[i] += float(y * p.amp) * env;
    }
  }
}

Mono Piano(double pitch, double len, float vel) {
  double hz = MidiHz(pitch);
  double base = std::clamp(9.0 - (pitch - 40) * 0.11, 1.2, 9.0);  // low strings ring longer
  Mono out = Buffer(len + 0.4);
  std::vector<Partial> parts;
  for (int k = 1; k <= 9; ++k) {
    double inharm = std::sqrt(1 + 0.0004 * k * k);
    double bright = 0.35 + 0.65 * vel;
    parts.push_back({k * inharm, std::pow(bright, k - 1) / std::pow(k, 1.1), base / (1 + 0.45 * (k - 1))});
  }
  AddPartials(out, hz, parts, len, 0.12);
  Rng rng(uint32_t(pitch * 97));
  OnePole hammer;
  hammer.Set(2000 + 3000 * vel);
  for (size_t i = 0; i < std::min<size_t>(out.size(), Samples(0.006)); ++i)
    out[i] += hammer.Low(rng.Bipolar()) * 0.3f * (1 - float(i) / Samples(0.006));
  for (float& v : out) v *= 0.5f * (0.4f + 0.6f * vel);
  return out;
}

Mono Organ(double pitch, double len, float vel) {
  Mono out = Buffer(len + 0.15);
  AddPartials(out, MidiHz(pitch), {{1, 1, 60}, {2, 0.6, 60}, {3, 0.35, 60}, {4, 0.25, 60}, {6, 0.12, 60}, {8, 0.1, 60}},
              len, 0.06);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::min(1.0f, float(i) / Samples(0.015)) * 0.28f * vel;
  return out;
}

// Two-operator FM: `ratio` of modulator to carrier, `index` its depth, falling with `indexT60`.
Mono Fm(double pitch, double len, float vel, double ratio, double index, double indexT60, double t60, double release) {
  double hz = MidiHz(pitch);
  Mono out = Buffer(len + release);
  double pc = 0, pm = 0;
  Fall depth(indexT60), ring(t60), damper(release / 3);
  size_t heldSamples = Samples(len);
  for (size_t i = 0; i < out.size(); ++i) {
    double mod = index * vel * depth.Next() * TableSin(pm);
    float env = ring.Next() * std::min(1.0f, float(i) / 40.0f);
    if (i > heldSamples) env *= damper.Next();
    out[i] = TableSin(pc + mod) * env * vel;
    pc += hz / kRate;
    pm += hz * ratio / kRate;
    pc -= std::floor(pc);
    pm -= std::floor(pm);
  }
  return out;
}

Mono EPiano(double pitch, double len, float vel) {
  Mono a = Fm(pitch, len, vel, 1.0, 1.6, 0.5, 3.5, 0.3);
  Mono b = Fm(pitch, len, vel, 14.0, 0.6, 0.04, 1.2, 0.2);  // the tine's bright strike
  b.resize(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = (a[i] + 0.25f * b[i]) * 0.45f;
  return a;
}

Mono Bell(double pitch, double len, float vel) {
  Mono out = Fm(pitch, len, vel, 3.5, 2.2, 0.8, 2.5, 1.2);
  for (float& v : out) v *= 0.35f;
  return out;
}

// Karplus-Strong string: a noise burst circulating in a delay line with a soft low-pass.
Mono Pluck(double pitch, double len, float vel, float brightness, double t60, double release) {
  double hz = MidiHz(pitch);
  Mono out = Buffer(len + release);
  double period = kRate / hz;
  size_t n = std::max<size_t>(2, size_t(period));
  double frac = period - double(n);
  std::vector<float> line(n + 1);
  Rng rng(uint32_t(pitch * 131 + 7));
  OnePole shape;
  shape.Set(800 + 9000 * brightness * vel);
  for (float& v : line) v = shape.Low(rng.Bipolar());
  // Loss per round trip so the string falls 60 dB in t60.
  float loss = float(std::pow(10.0, -3.0 / (t60 * hz)));
  size_t pos = 0;
  float last = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    size_t next = (pos + 1) % line.size();
    float cur = line[pos] + float(frac) * (line[next] - line[pos]);
    float avg = 0.5f * (cur + last);
    last = cur;
    double t = double(i) / kRate;
    float env = t > len ? Decay(t - len, release / 2) : 1.0f;
    out[i] = cur * env * vel * 0.6f;
    line[pos] = avg * loss;
    pos = next;
  }
  return out;
}

Mono Harp(double pitch, double len, float vel) { return Pluck(pitch, len, vel, 0.45f, 2.5, 0.6); }
Mono Koto(double pitch, double len, float vel) { return Pluck(pitch, len, vel, 0.9f, 1.6, 0.35); }

// Oscillator voices through a filter: leads, brass, strings, pads and bass.
struct VoiceShape {
  int saws;          // detuned saws (0: a pulse wave)
  double detune;     // cents between the outermost saws
  double pulseWidth;
  Adsr env;
  double cutoff;     // base filter cutoff in multiples of the pitch
  double cutoffEnv;  // extra cutoff at the attack, falling over envT60
  double envT60;
  double q;
  double vibDepth, vibRate, vibDelay;
  double subLevel;   // a sine an octave below
  float gain;
};

Mono Subtractive(const VoiceShape& s, double pitch, double len, float vel) {
  double hz = MidiHz(pitch);
  Mono out = Buffer(len + s.env.r);
  int count = std::max(1, s.saws);
  std::vector<Osc> oscs;
  std::vector<double> ratios;
  for (int k = 0; k < count; ++k) {
    oscs.emplace_back(0.13 * k + pitch * 0.01);
    double cents = count > 1 ? s.detune * (double(k) / (count - 1) - 0.5) : 0;
    ratios.push_back(std::pow(2.0, cents / 1200));
  }
  float norm = 1.0f / std::sqrt(float(count));
  Osc sub;
  Svf filter;
  Fall sweep(s.envT60);
  double f = hz;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    float fall = sweep.Next();
    // Pitch and filter move slowly: every 16 samples is often enough.
    if (i % 16 == 0) {
      f = hz * Vibrato(t, s.vibDepth, s.vibRate, s.vibDelay);
      filter.Set(hz * (s.cutoff + s.cutoffEnv * vel * fall), s.q);
    }
    float x = 0;
    for (int k = 0; k < count; ++k) {
      double fk = f * ratios[size_t(k)];
      x += s.saws > 0 ? oscs[size_t(k)].Saw(fk) : oscs[size_t(k)].Pulse(fk, s.pulseWidth);
    }
    x *= norm;
    if (s.subLevel > 0) x += float(s.subLevel) * sub.Sine(f / 2);
    out[i] = filter.Low(x) * s.env.At(t, len) * vel * s.gain;
  }
  return out;
}

const VoiceShape kChipLead{0, 0, 0.25, {0.004, 0.15, 0.7, 0.08}, 16, 10, 0.2, 0.8, 0.25, 5.5, 0.25, 0, 0.32f};
const VoiceShape kSawLead{3, 18, 0, {0.006, 0.25, 0.75, 0.15}, 6, 14, 0.3, 1.1, 0.3, 5.8, 0.2, 0, 0.36f};
const VoiceShape kBrass{2, 10, 0, {0.05, 0.3, 0.8, 0.2}, 2.5, 7, 0.25, 0.9, 0.15, 5, 0.35, 0, 0.42f};
const VoiceShape kStrings{5, 22, 0, {0.25, 0.4, 0.9, 0.45}, 5, 2, 1.0, 0.7, 0.12, 5.2, 0.3, 0, 0.3f};
const VoiceShape kPad{3, 14, 0, {0.6, 1.0, 0.85, 1.0}, 3, 1.5, 2.0, 0.7, 0.05, 0.3, 0, 0, 0.26f};
const VoiceShape kSynthBass{2, 6, 0, {0.003, 0.25, 0.6, 0.06}, 2.5, 12, 0.12, 1.3, 0, 0, 0, 0.7, 0.5f};
const VoiceShape kSoftBass{0, 0, 0.5, {0.01, 0.5, 0.55, 0.1}, 1.6, 3, 0.2, 0.7, 0, 0, 0, 0.9, 0.55f};

Mono Flute(double pitch, double len, float vel) {
  double hz = MidiHz(pitch);
  Adsr env{0.07, 0.2, 0.85, 0.12};
  Mono out = Buffer(len + env.r);
  Rng rng(uint32_t(pitch * 53));
  Svf breath;
  breath.Set(hz * 2, 2);
  Fall chiff(0.15);
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double f = hz * Vibrato(t, 0.22, 5, 0.35);
    float tone = TableSin(ph) + 0.18f * TableSin(2 * ph) + 0.06f * TableSin(3 * ph);
    ph += f / kRate;
    ph -= std::floor(ph);
    float air = breath.Band(rng.Bipolar()) * (0.25f + 0.5f * chiff.Next());
    out[i] = (tone * 0.8f + air * 0.35f) * env.At(t, len) * vel * 0.42f;
  }
  return out;
}

// A sung "ah": a buzzy source through three vowel formants.
Mono Choir(double pitch, double len, float vel) {
  double hz = MidiHz(pitch);
  Adsr env{0.35, 0.5, 0.9, 0.6};
  Mono out = Buffer(len + env.r);
  Osc a(0.0), b(0.37), c(0.71);
  Svf f1, f2, f3;
  f1.Set(750, 6);
  f2.Set(1150, 7);
  f3.Set(2600, 8);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double f = hz * Vibrato(t, 0.18, 5.3, 0.2);
    float x = (a.Saw(f * 0.997) + b.Saw(f) + c.Saw(f * 1.004)) / 3;
    float y = f1.Band(x) + 0.6f * f2.Band(x) + 0.25f * f3.Band(x);
    out[i] = y * env.At(t, len) * vel * 0.9f;
  }
  return out;
}

// ---- drums (the pitch picks the drum's tuning where it has one) ----

// Light and short: the body falls to its note (the kit's tuning; 36 is 65 Hz) within 30 ms
// and is gone in a fifth of a second, so the kick marks the beat instead of walling up the
// low end; the beater's click carries it on small speakers.
Mono Kick(double pitch, double, float vel) {
  constexpr double kT60 = 0.16, kDrop = 45, kSweep = 2.2;
  double base = MidiHz(pitch);
  Mono out = Buffer(kT60 * 1.2);
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    ph += base * (1 + kSweep * std::exp(-t * kDrop)) / kRate;
    float click = i < 50 ? float(std::sin(kPi * double(i) / 50)) * 0.6f : 0;
    out[i] = (TableSin(ph) * Decay(t, kT60) + click) * vel * 0.95f;
  }
  return out;
}

Mono Noisy(double seconds, uint32_t seed, double hpHz, double lpHz, double t60, float gain) {
  Mono out = Buffer(seconds);
  Rng rng(seed);
  Svf hp, lp;
  hp.Set(hpHz, 0.7);
  lp.Set(lpHz, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    out[i] = lp.Low(hp.High(rng.Bipolar())) * Decay(t, t60) * gain;
  }
  return out;
}

// The kit's tuning moves the shell's tone (38 is 180 Hz).
Mono Snare(double pitch, double, float vel) {
  Mono out = Noisy(0.3, 11, 1200, 9000, 0.22, 0.7f);
  double shell = MidiHz(pitch) * 2.46;
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    ph += shell * (1 + 0.33 * std::exp(-t * 40)) / kRate;
    out[i] = (out[i] + TableSin(ph) * Decay(t, 0.09) * 0.6f) * vel;
  }
  return out;
}

Mono Clap(double, double, float vel) {
  Mono out = Noisy(0.35, 12, 900, 5000, 0.3, 0.8f);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // Three quick claps before the tail.
    double burst = t < 0.03 ? 0.5 + 0.5 * std::cos(kTwoPi * t / 0.01) : 1.0;
    out[i] *= float(burst) * vel;
  }
  return out;
}

// The kit's tuning moves the hats' band (42 and 46 are the usual ones).
double HatBand(double pitch, double at42) { return at42 * std::pow(2.0, (pitch - 42) / 24); }

Mono HatClosed(double pitch, double, float vel) {
  Mono out = Noisy(0.08, 13, HatBand(pitch, 6500), 16000, 0.05, 0.45f);
  for (float& v : out) v *= vel;
  return out;
}

Mono HatOpen(double pitch, double len, float vel) {
  Mono out = Noisy(std::min(0.5, len + 0.1), 14, HatBand(pitch - 4, 6000), 15000, 0.35, 0.35f);
  FadeOut(out, 0.03);
  for (float& v : out) v *= vel;
  return out;
}

Mono Crash(double, double, float vel) {
  Mono out = Noisy(2.2, 15, 3000, 14000, 1.8, 0.4f);
  // Metallic shimmer: detuned squares, ring-modulated.
  Osc a, b, c;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    float m = a.Pulse(540, 0.5) * b.Pulse(817, 0.5) * c.Pulse(1203, 0.5);
    out[i] = (out[i] + m * 0.08f * Decay(t, 1.2)) * vel;
  }
  return out;
}

Mono Shaker(double, double, float vel) {
  Mono out = Noisy(0.09, 16, 5000, 12000, 0.06, 0.3f);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::min(1.0f, float(i) / 300.0f) * vel;
  return out;
}

Mono DrumTone(double pitch, float vel, double t60, double noise, uint32_t seed) {
  double hz = MidiHz(pitch);
  Mono out = Buffer(t60 * 1.2);
  Rng rng(seed);
  OnePole lp;
  lp.Set(1500);
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    ph += hz * (1 + 0.6 * std::exp(-t * 25)) / kRate;
    out[i] = (TableSin(ph) + float(noise) * lp.Low(rng.Bipolar()) * Decay(t, 0.1)) * Decay(t, t60) * vel * 0.8f;
  }
  return out;
}

Mono Tom(double pitch, double, float vel) { return DrumTone(pitch, vel, 0.45, 0.4, 17); }
Mono Taiko(double pitch, double, float vel) { return DrumTone(pitch, vel, 0.9, 1.2, 18); }

using Renderer = Mono (*)(double, double, float);

template <const VoiceShape& S>
Mono Shaped(double pitch, double len, float vel) {
  return Subtractive(S, pitch, len, vel);
}

constexpr Renderer kRenderers[int(Inst::Count)] = {
    Piano, EPiano, Bell, Harp, Koto, Shaped<kChipLead>, Shaped<kSawLead>, Shaped<kBrass>, Flute,
    Shaped<kStrings>, Shaped<kPad>, Choir, Organ, Shaped<kSynthBass>, Shaped<kSoftBass>, Kick,
    Snare, Clap, HatClosed, HatOpen, Crash, Tom, Taiko, Shaker};

// Brings every instrument to about the same loudness for the same velocity (measured on
// a one-second note), so the arranger's mix is a matter of roles, not of timbres.
constexpr float kTrim[int(Inst::Count)] = {
    0.54f, 0.88f, 1.0f, 2.57f, 2.85f, 0.68f, 1.0f, 0.9f, 0.86f, 1.07f, 1.17f, 0.34f, 0.6f,
    0.81f, 0.5f, 1.0f, 1.5f, 1.9f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 1.9f};

}  // namespace

Mono RenderNote(Inst inst, double pitch, double seconds, float velocity) {
  Mono m = kRenderers[int(inst)](pitch, seconds, std::clamp(velocity, 0.0f, 1.0f));
  for (float& v : m) v *= kTrim[int(inst)];
  // Every note rises from silence over 1.5 ms: a step at its first sample would click.
  size_t ramp = std::min(m.size(), Samples(0.0015));
  for (size_t i = 0; i < ramp; ++i) m[i] *= float(i) / float(ramp);
  return m;
}

}  // namespace ag
