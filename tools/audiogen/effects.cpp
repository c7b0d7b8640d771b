#include "effects.h"

#include <algorithm>

#include "instruments.h"

namespace ag {
namespace {

// A tone whose pitch glides exponentially from `from` to `to` Hz over its length.
enum class Wave { Sine, Saw, Square, Triangle };

Mono Glide(double seconds, double from, double to, Wave wave, double t60) {
  Mono out(Samples(seconds));
  Osc osc;
  for (size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    double hz = from * std::pow(to / from, u);
    float v = wave == Wave::Sine ? osc.Sine(hz) : wave == Wave::Saw ? osc.Saw(hz)
            : wave == Wave::Square ? osc.Pulse(hz, 0.5) : osc.Triangle(hz);
    out[i] = v * Decay(double(i) / kRate, t60);
  }
  return out;
}

// Noise through a band that moves from `lowHz` to `highHz`, falling over t60.
Mono NoiseSweep(double seconds, double fromHz, double toHz, double q, double t60, uint32_t seed) {
  Mono out(Samples(seconds));
  Rng rng(seed);
  Svf band;
  for (size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    if (i % 32 == 0) band.Set(fromHz * std::pow(toHz / fromHz, u), q);
    out[i] = band.Band(rng.Bipolar()) * Decay(double(i) / kRate, t60);
  }
  return out;
}

// Brown-ish rumble: noise through a low-pass whose cutoff falls.
Mono Rumble(double seconds, double fromHz, double toHz, double t60, uint32_t seed) {
  Mono out(Samples(seconds));
  Rng rng(seed);
  Svf low;
  for (size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    if (i % 32 == 0) low.Set(fromHz * std::pow(toHz / fromHz, u), 0.8);
    out[i] = low.Low(rng.Bipolar()) * Decay(double(i) / kRate, t60);
  }
  return out;
}

// Inharmonic partials: struck metal and glass.
Mono Metal(double seconds, double base, const std::vector<double>& ratios, double t60) {
  Mono out(Samples(seconds));
  for (size_t k = 0; k < ratios.size(); ++k) {
    Osc osc(0.17 * double(k));
    double life = t60 / (1 + 0.35 * double(k));
    for (size_t i = 0; i < out.size(); ++i)
      out[i] += osc.Sine(base * ratios[k]) * Decay(double(i) / kRate, life) / float(k + 1);
  }
  return out;
}

// A layer laid into an effect rises and falls over a few milliseconds: one that started or
// stopped on a step would click inside the effect.
constexpr double kLayerIn = 0.001, kLayerOut = 0.004;

void MixAt(Mono& into, Mono m, double atSeconds, float gain) {
  RampEnds(m, kLayerIn, kLayerOut);
  size_t at = Samples(atSeconds);
  if (into.size() < at + m.size()) into.resize(at + m.size());
  for (size_t i = 0; i < m.size(); ++i) into[at + i] += m[i] * gain;
}

// Bells and chimes heard over and over: their strike is kept, the hiss above it goes.
constexpr double kChimeTopHz = 5000;

void Soften(Mono& m) {
  Svf a, b;
  a.Set(kChimeTopHz, 0.6);
  b.Set(kChimeTopHz, 0.6);
  for (float& v : m) v = b.Low(a.Low(v));
}

void Attack(Mono& m, double seconds) {
  size_t n = std::min(m.size(), Samples(seconds));
  for (size_t i = 0; i < n; ++i) m[i] *= float(i) / float(n);
}

// A single echo tail: the sound repeating softer after `delay`.
void AddEchoes(Mono& m, double delay, float feedback, int repeats) {
  Mono dry = m;
  float g = feedback;
  for (int r = 1; r <= repeats; ++r, g *= feedback) MixAt(m, dry, delay * r, g);
}

// Every effect leaves through here. Partials and noise near the top of hearing only hiss,
// so a gentle low-pass guards against them; then a steady offset goes, the effect's own
// fade-out, its level, the tail cut where it falls silent (-60 dB), short ramps so that it
// starts and ends exactly at zero and never clicks, and the last of its mean.
constexpr double kTopGuardHz = 12000;
constexpr float kSilentLevel = 0.001f;
constexpr double kRampIn = 0.002, kRampOut = 0.003;

void GuardTop(Mono& m) {
  Svf low;
  low.Set(kTopGuardHz, 0.7071);
  for (float& v : m) v = low.Low(v);
}

Mono Finish(Mono m, float peak, double fade) {
  GuardTop(m);
  BlockDc(m);
  FadeOut(m, fade);
  Normalize(m, peak);
  TrimSilentTail(m, kSilentLevel);
  RampEnds(m, kRampIn, kRampOut);
  CentreMean(m);
  Normalize(m, peak);
  return m;
}

// ---- the effects ----

// Two bell strokes a fifth apart, in the octave where a chime sounds bright without hissing.
Mono Confirm() {
  Mono m;
  MixAt(m, RenderNote(Inst::Bell, 79, 0.08, 0.9f), 0.0, 1.0f);
  MixAt(m, RenderNote(Inst::Bell, 86, 0.25, 0.9f), 0.07, 1.0f);
  MixAt(m, Glide(0.12, 784, 1568, Wave::Sine, 0.08), 0.0, 0.25f);
  Soften(m);
  return Finish(m, 0.55f, 0.15);
}

Mono RewardChime() {
  Mono m;
  const double notes[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) MixAt(m, RenderNote(Inst::Bell, notes[i], 0.1, 0.85f), 0.045 * i, 1.0f - 0.06f * i);
  MixAt(m, RenderNote(Inst::Bell, 84, 0.6, 0.7f), 0.33, 0.8f);
  AddEchoes(m, 0.11, 0.35f, 3);
  Soften(m);
  return Finish(m, 0.5f, 0.3);
}

// Played on every frame a shot lands: a pitchless burst of 1-5 kHz, where it reads over the
// music's body without a note of its own. Shorter than a frame, so sixty a second stay
// sixty ticks; the game varies each copy a little, so they never fuse into one buzz.
Mono HitTick() {
  constexpr double kLength = 0.014, kRise = 0.0008, kT60 = 0.012;
  Mono m(Samples(kLength));
  Rng rng(21);
  Svf low, high;
  high.Set(1000, 0.7071);
  low.Set(5000, 0.7071);
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    m[i] = low.Low(high.High(rng.Bipolar())) * float(std::min(1.0, t / kRise)) * Decay(t, kT60);
  }
  return Finish(m, 0.5f, 0.004);
}

Mono Wind() {
  Mono m = NoiseSweep(1.3, 300, 2400, 2.5, 4.0, 22);
  Mono back = NoiseSweep(1.3, 2400, 500, 3.0, 4.0, 23);
  for (size_t i = 0; i < m.size(); ++i) {
    double u = double(i) / double(m.size());
    float swell = float(std::sin(kPi * u));
    m[i] = (m[i] * float(1 - u) + back[i] * float(u)) * swell;
  }
  return Finish(m, 0.5f, 0.2);
}

Mono BeamFire() {
  Mono m = Glide(0.8, 1100, 160, Wave::Saw, 0.45);
  MixAt(m, Glide(0.8, 1650, 240, Wave::Square, 0.35), 0.0, 0.4f);
  MixAt(m, NoiseSweep(0.8, 6000, 900, 0.8, 0.35, 24), 0.0, 0.9f);
  MixAt(m, Glide(0.35, 120, 45, Wave::Sine, 0.25), 0.0, 1.2f);
  for (float& v : m) v = std::tanh(v * 2.2f);  // driven hard for weight
  return Finish(m, 0.8f, 0.2);
}

Mono LaserShot() {
  Mono m(Samples(0.22));
  Osc osc;
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    double hz = 2200 * std::exp(-t * 11) + 260 + 60 * std::sin(kTwoPi * 38 * t);
    m[i] = osc.Pulse(hz, 0.3) * Decay(t, 0.2);
  }
  return Finish(m, 0.5f, 0.04);
}

Mono WaterPop() {
  Mono m = Glide(0.12, 420, 1400, Wave::Sine, 0.1);
  MixAt(m, NoiseSweep(0.25, 2500, 5000, 2.0, 0.12, 25), 0.06, 0.5f);
  MixAt(m, Glide(0.08, 700, 1900, Wave::Sine, 0.05), 0.1, 0.5f);
  for (float& v : m) v = std::tanh(v * 2.5f);  // rounder and denser: it is heard at every kill
  return Finish(m, 0.9f, 0.05);
}

Mono ExplosionMedium() {
  Mono m = Rumble(0.9, 5000, 200, 0.55, 26);
  MixAt(m, Glide(0.4, 110, 40, Wave::Sine, 0.3), 0.0, 1.4f);
  MixAt(m, NoiseSweep(0.05, 3000, 1500, 0.7, 0.03, 27), 0.0, 1.0f);
  for (float& v : m) v = std::tanh(v * 1.1f);
  return Finish(m, 0.8f, 0.25);
}

Mono ExplosionLarge() {
  Mono m = Rumble(2.0, 2200, 90, 1.3, 28);
  MixAt(m, Glide(1.0, 75, 28, Wave::Sine, 0.8), 0.0, 1.8f);
  MixAt(m, NoiseSweep(0.08, 4000, 1200, 0.6, 0.05, 29), 0.0, 1.2f);
  MixAt(m, Rumble(1.4, 800, 120, 0.9, 30), 0.12, 0.6f);
  for (float& v : m) v = std::tanh(v * 1.6f);
  // A boss's defeat starts five of these within a third of a second: each stays near the
  // music's level.
  return Finish(m, 0.72f, 0.35);
}

Mono Charge(double seconds, double from, double to) {
  Mono m(Samples(seconds));
  Osc a, b, trem;
  for (size_t i = 0; i < m.size(); ++i) {
    double u = double(i) / double(m.size());
    double hz = from * std::pow(to / from, u * u);
    float wobble = 0.6f + 0.4f * trem.Sine(8 + 24 * u);
    m[i] = (a.Saw(hz) * 0.5f + b.Sine(hz * 1.5)) * wobble * float(0.3 + 0.7 * u);
  }
  Svf soft;
  soft.Set(3500, 0.7);
  for (float& v : m) v = soft.Low(v);
  return m;
}

Mono Warp() {
  Mono m = Charge(1.0, 180, 1500);
  MixAt(m, NoiseSweep(1.0, 800, 7000, 3.0, 5.0, 31), 0.0, 0.4f);
  return Finish(m, 0.5f, 0.12);
}

Mono LongCharge() {
  Mono m;
  for (double p : {72.0, 79.0, 84.0}) {
    Mono voice = RenderNote(Inst::Choir, p, 1.4, 0.8f);
    Attack(voice, 1.0);
    MixAt(m, voice, 0.0, 1.0f);
  }
  MixAt(m, Charge(1.6, 120, 900), 0.0, 0.4f);
  AddEchoes(m, 0.23, 0.45f, 4);
  return Finish(m, 0.5f, 0.6);
}

Mono ShipDead() {
  Mono m = Rumble(2.2, 6000, 100, 1.4, 32);
  MixAt(m, Glide(1.6, 900, 45, Wave::Saw, 1.0), 0.0, 0.5f);
  MixAt(m, Glide(1.2, 90, 30, Wave::Sine, 0.9), 0.0, 1.6f);
  MixAt(m, RenderNote(Inst::Crash, 49, 1.0, 1.0f), 0.0, 0.8f);
  for (float& v : m) v = std::tanh(v * 1.7f);
  return Finish(m, 0.95f, 0.6);
}

// The heroine's cry on a miss, "kya!": a voice made the way a throat makes one. A glottal
// pulse (its flow opening slowly and closing fast), with a little jitter and breath, goes
// through five formant resonators in a row, the vocal tract, whose frequencies glide from the
// "i" of the "ky" into a bright "a"; the lips' radiation lifts the highs. The pitch leaps up
// and falls away, and the voice stops short at the end, as a cry does.
struct Vowel {
  double formant[5], bandwidth[5];
};
constexpr Vowel kVowelI = {{330, 2700, 3300, 4200, 4900}, {60, 120, 200, 250, 300}};
constexpr Vowel kVowelA = {{950, 1500, 2900, 4100, 4900}, {90, 110, 170, 250, 300}};

// Glottal flow over one period (phase 0..1): opens over 40 %, closes over 20 %, then shut.
double GlottalFlow(double phase) {
  constexpr double kOpening = 0.4, kClosing = 0.2;
  if (phase < kOpening) return 0.5 - 0.5 * std::cos(kPi * phase / kOpening);
  if (phase < kOpening + kClosing) return std::cos(0.5 * kPi * (phase - kOpening) / kClosing);
  return 0;
}

double CryPitch(double t) {
  constexpr double kStart = 470, kTop = 640, kEnd = 360, kRise = 0.07, kLength = 0.4;
  if (t < kRise) return kStart + (kTop - kStart) * t / kRise;
  return kTop * std::pow(kEnd / kTop, (t - kRise) / (kLength - kRise));
}

Mono VoiceMiss() {
  constexpr double kLength = 0.4, kGlide = 0.06, kStop = 0.04;
  Mono m(Samples(kLength));
  Rng rng(40);
  Resonator tract[5];
  // A cascade of five resonators buries the upper formants under the first: a pressed,
  // bright source (its flow's edges sharpened) and a lift of 2-5 kHz, as a young voice
  // crying out carries, bring F3 and F4 back to the front.
  constexpr float kPresence = 6.0f, kEdge = 0.95f;
  Svf presence;
  presence.Set(3300, 0.7);
  double phase = 0, jitter = 1;
  float lastOut = 0, lastSource = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    if (i % 16 == 0) {
      double u = std::min(1.0, t / kGlide);
      for (int k = 0; k < 5; ++k)
        tract[k].Set(kVowelI.formant[k] + (kVowelA.formant[k] - kVowelI.formant[k]) * u,
                     kVowelI.bandwidth[k] + (kVowelA.bandwidth[k] - kVowelI.bandwidth[k]) * u);
    }
    double hz = CryPitch(t) * (1 + 0.015 * std::sin(kTwoPi * 6.5 * t)) * jitter;
    phase += hz / kRate;
    if (phase >= 1) {
      phase -= 1;
      jitter = 1 + 0.01 * rng.Bipolar();  // each period a little off, as a real voice is
    }
    double flow = GlottalFlow(phase);
    float raw = float(flow + 0.12 * (0.3 + flow) * rng.Bipolar());
    float source = raw - kEdge * lastSource;
    lastSource = raw;
    for (Resonator& r : tract) source = r.Tick(source);
    float out = source - lastOut;  // the lips: a rising slope through the spectrum
    lastOut = source;
    out += kPresence * presence.Band(out);
    double onset = std::min(1.0, t / 0.015), stop = std::clamp((kLength - t) / kStop, 0.0, 1.0);
    m[i] = out * float(onset * stop * (1 - 0.4 * t / kLength));
  }
  return Finish(m, 0.75f, 0.01);
}

Mono Release() {
  Mono m = NoiseSweep(1.4, 400, 9000, 1.5, 1.2, 33);
  Mono rise = Charge(0.35, 200, 1200);
  MixAt(m, rise, 0.0, 0.6f);
  for (double p : {72.0, 76.0, 79.0, 84.0}) MixAt(m, RenderNote(Inst::Brass, p, 0.5, 1.0f), 0.3, 0.5f);
  MixAt(m, Glide(0.6, 90, 40, Wave::Sine, 0.4), 0.3, 1.3f);
  MixAt(m, RenderNote(Inst::Crash, 49, 1.0, 1.0f), 0.3, 0.6f);
  for (float& v : m) v = std::tanh(v * 1.4f);
  return Finish(m, 0.9f, 0.35);
}

Mono Alarm() {
  Mono m(Samples(1.0));
  Osc a, b;
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    bool high = std::fmod(t, 0.25) < 0.125;
    double hz = high ? 880 : 660;
    m[i] = (a.Pulse(hz, 0.5) * 0.6f + b.Saw(hz * 1.005) * 0.4f) * (t < 0.95 ? 1.0f : float((1.0 - t) / 0.05));
  }
  Svf tame;
  tame.Set(4000, 0.7);
  for (float& v : m) v = tame.Low(v);
  // It warns; it is not louder than the music it warns over.
  return Finish(m, 0.27f, 0.05);
}

Mono Shatter() {
  Mono m = Metal(0.9, 1900, {1.0, 1.47, 2.09, 2.56, 3.17, 3.91}, 0.5);
  MixAt(m, NoiseSweep(0.5, 9000, 3000, 0.9, 0.18, 34), 0.0, 0.9f);
  for (int i = 1; i < 5; ++i) MixAt(m, Metal(0.3, 2400 + 530 * i, {1.0, 1.63, 2.41}, 0.12), 0.05 * i, 0.4f);
  return Finish(m, 0.6f, 0.2);
}

Mono Puu() {
  Mono m(Samples(0.26));
  Osc osc;
  Svf tone;
  tone.Set(1600, 1.5);
  for (size_t i = 0; i < m.size(); ++i) {
    double t = double(i) / kRate;
    double hz = t < 0.08 ? 300 + 1900 * t : 452 - 300 * (t - 0.08);
    float env = float(std::min(1.0, t / 0.01)) * (t > 0.2 ? float((0.26 - t) / 0.06) : 1.0f);
    m[i] = tone.Low(osc.Pulse(hz, 0.35)) * env;
  }
  return Finish(m, 0.55f, 0.02);
}

Mono Splash() {
  Mono m = NoiseSweep(0.6, 1200, 4500, 1.5, 0.3, 35);
  Rng rng(36);
  for (int i = 0; i < 5; ++i) {
    double at = 0.04 + 0.07 * i + 0.02 * rng.Unit();
    double base = 500 + 500 * rng.Unit();
    MixAt(m, Glide(0.07, base, base * 2.6, Wave::Sine, 0.05), at, 0.45f);
  }
  return Finish(m, 0.5f, 0.1);
}

Mono ImpactHeavy() {
  Mono m = Glide(0.4, 160, 42, Wave::Sine, 0.25);
  MixAt(m, NoiseSweep(0.06, 2500, 700, 0.8, 0.03, 37), 0.0, 0.9f);
  MixAt(m, Rumble(0.35, 900, 150, 0.2, 38), 0.0, 0.5f);
  for (float& v : m) v = std::tanh(v * 1.5f);
  return Finish(m, 0.8f, 0.08);
}

Mono ImpactMetal() {
  Mono m = Metal(0.7, 620, {1.0, 2.76, 5.40, 8.93, 1.5}, 0.45);
  MixAt(m, NoiseSweep(0.04, 5000, 2000, 0.8, 0.02, 39), 0.0, 1.0f);
  MixAt(m, Glide(0.2, 200, 80, Wave::Sine, 0.12), 0.0, 0.7f);
  return Finish(m, 0.7f, 0.15);
}

const std::vector<Effect> kEffects{
    {"system_se_C_03", "menu confirm, start of a game", Confirm},
    {"power33", "reward chime: replay saved, chapter bonus", RewardChime},
    {"se_ferrowind_se_ignition02", "hit tick on a damaged enemy", HitTick},
    {"wind08", "wind and petals", Wind},
    {"gun11_r", "beam fire", BeamFire},
    {"shoot17", "laser shot, laser push", LaserShot},
    {"se_ferrowind_element_water06", "small enemy popping (same polarity)", WaterPop},
    {"plodeM", "enemy explosion, emitter burst", ExplosionMedium},
    {"don04", "large explosion, boss shock wave", ExplosionLarge},
    {"warp01", "charge, boss defeat sparkle", Warp},
    {"eco00", "long charge, spell circle", LongCharge},
    {"myshipdead", "the player's death", ShipDead},
    {"voice034", "the player's miss", VoiceMiss},
    {"kaihou", "the release (Kaihou) attack", Release},
    {"alarm00", "warning alarm", Alarm},
    {"crash16_c", "leaves bursting out", Shatter},
    {"puu21", "a doll appearing", Puu},
    {"mizu04", "water: fairies appearing", Splash},
    {"impact_A02", "heavy impact", ImpactHeavy},
    {"impact_A06", "metal impact", ImpactMetal},
};

}  // namespace

const std::vector<Effect>& Effects() { return kEffects; }

}  // namespace ag
