#include "master.h"

#include <algorithm>
#include <deque>

#include "loudness.h"
#include "writers.h"

namespace ag {
namespace {

constexpr double kLookahead = 0.003;  // seconds the limiter sees a peak coming
constexpr double kRelease = 0.12;     // seconds to recover a third of the way
// Where the limiter aims before encoding, under the ceiling by what the encoder usually adds.
constexpr double kEncoderMargin = 0.8;
constexpr double kCeilingStep = 0.3;
constexpr int kEncodeTries = 5;
constexpr double kWarmSeconds = 2.0;

size_t Wrap(int64_t i, size_t n, bool loops) {
  if (loops) return size_t(((i % int64_t(n)) + int64_t(n)) % int64_t(n));
  return size_t(std::clamp<int64_t>(i, 0, int64_t(n) - 1));
}

// The gain each sample needs so that neither channel's true peak passes `ceiling`.
std::vector<float> NeededGain(const Stereo& mix, float ceiling) {
  std::vector<float> need(mix.size(), 1.0f);
  float worth = ceiling * 0.5f;  // quieter than this cannot pass the ceiling between samples
  for (const std::vector<float>* ch : {&mix.l, &mix.r}) {
    for (size_t i = 0; i < ch->size(); ++i) {
      if (std::fabs((*ch)[i]) < worth && (i + 1 >= ch->size() || std::fabs((*ch)[i + 1]) < worth)) continue;
      float peak = TruePeakAt(*ch, i);
      if (peak > ceiling) need[i] = std::min(need[i], ceiling / peak);
    }
  }
  return need;
}

// The smallest need over the look-ahead, recovering slowly after it, then averaged over the
// look-ahead so the gain glides down into each peak instead of stepping. Every sample stays
// at or under what it needs: each average only takes in minima that cover that sample.
std::vector<float> GainCurve(const std::vector<float>& need, size_t ahead, bool loops) {
  size_t n = need.size();
  std::vector<float> held(n);
  std::deque<int64_t> window;  // indices of increasing need over [i, i + ahead)
  int64_t from = loops ? -int64_t(n) : 0;  // a loop goes round once to settle its state
  float recover = float(1 - std::exp(-1.0 / (kRelease * kRate)));
  float level = 1;
  for (int64_t i = from; i < int64_t(n); ++i) {
    for (int64_t j = window.empty() ? i : std::max(i, window.back() + 1); j < i + int64_t(ahead); ++j) {
      float v = need[Wrap(j, n, loops)];
      while (!window.empty() && need[Wrap(window.back(), n, loops)] >= v) window.pop_back();
      window.push_back(j);
    }
    while (window.front() < i) window.pop_front();
    float floor = need[Wrap(window.front(), n, loops)];
    level = std::min(floor, level + (1 - level) * recover);
    if (i >= 0) held[size_t(i)] = level;
  }
  std::vector<float> gain(n);
  double sum = 0;
  for (int64_t k = 1 - int64_t(ahead); k <= 0; ++k) sum += held[Wrap(k, n, loops)];
  gain[0] = float(sum / double(ahead));
  for (int64_t i = 1; i < int64_t(n); ++i) {
    sum += held[size_t(i)] - held[Wrap(i - int64_t(ahead), n, loops)];
    gain[size_t(i)] = float(sum / double(ahead));
  }
  return gain;
}

void Limit(Stereo& mix, double ceilingDb, bool loops) {
  if (mix.size() == 0) return;
  size_t ahead = std::max<size_t>(1, Samples(kLookahead));
  std::vector<float> gain = GainCurve(NeededGain(mix, float(FromDb(ceilingDb))), ahead, loops);
  for (size_t i = 0; i < mix.size(); ++i) {
    mix.l[i] *= gain[i];
    mix.r[i] *= gain[i];
  }
}

void Scale(Stereo& mix, double gain) {
  for (size_t i = 0; i < mix.size(); ++i) {
    mix.l[i] = float(mix.l[i] * gain);
    mix.r[i] = float(mix.r[i] * gain);
  }
}

}  // namespace

double TargetLufs(Role role) {
  switch (role) {
    case Role::Title: return -17.5;
    case Role::Chapter: return -15.5;
    case Role::Battle: return -14.0;
    case Role::Ending: return -17.5;
  }
  return -15.5;
}

void LowCut(Stereo& mix, bool loops) {
  size_t warm = loops ? std::min(mix.size(), Samples(kWarmSeconds)) : 0;
  for (std::vector<float>* ch : {&mix.l, &mix.r}) {
    Svf a, b;  // two in a row: 24 dB an octave
    a.Set(kLowCutHz, 0.7071);
    b.Set(kLowCutHz, 0.7071);
    for (size_t i = ch->size() - warm; i < ch->size(); ++i) b.High(a.High((*ch)[i]));
    for (float& v : *ch) v = b.High(a.High(v));
  }
}

void MasterTo(Stereo& mix, double lufs, double ceilingDb, bool loops) {
  // Limiting takes a little loudness away; a second pass gives it back.
  Stereo source = mix;
  double gain = FromDb(lufs - IntegratedLufs(source));
  for (int pass = 0; pass < 2; ++pass) {
    mix = source;
    Scale(mix, gain);
    Limit(mix, ceilingDb, loops);
    gain *= FromDb(lufs - IntegratedLufs(mix));
  }
}

Encoded MasterAndEncode(const Stereo& mix, Role role, bool loops, const char* title) {
  Encoded out;
  double ceiling = kCeilingDbtp - kEncoderMargin;
  for (int tries = 0; tries < kEncodeTries; ++tries, ceiling -= kCeilingStep) {
    Stereo mastered = mix;
    MasterTo(mastered, TargetLufs(role), ceiling, loops);
    out.ogg = EncodeOgg(mastered, title);
    Stereo decoded;
    if (out.ogg.empty() || !DecodeOgg(out.ogg, decoded)) {
      out.ogg.clear();
      return out;
    }
    out.lufs = IntegratedLufs(decoded);
    out.truePeakDb = TruePeakDb(decoded);
    if (out.truePeakDb <= kCeilingDbtp) break;
  }
  return out;
}

}  // namespace ag
