#include <algorithm>
#include <map>
#include <tuple>

#include "master.h"
#include "score.h"

namespace ag {
namespace {

constexpr double kTailSeconds = 3.0;
// What still rings at the tail's end fades over this, so that folded over a loop start it
// never stops on a step.
constexpr double kTailFade = 1.0;

// Sections repeat, so most notes recur exactly: each distinct note is synthesised once.
class NoteCache {
 public:
  const Mono& Get(Inst inst, double pitch, size_t lenSamples, float vel) {
    // Velocity in twelfths: finer steps are not heard, and each would be another note.
    Key key{int(inst), int(pitch * 100 + 0.5), lenSamples, int(vel * 12 + 0.5f)};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      Mono m = RenderNote(inst, pitch, double(lenSamples) / kRate, float(std::get<3>(key)) / 12.0f);
      it = cache_.emplace(key, std::move(m)).first;
    }
    return it->second;
  }

 private:
  using Key = std::tuple<int, int, size_t, int>;
  std::map<Key, Mono> cache_;
};

void PanGains(float pan, float& l, float& r) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  double theta = (double(pan) + 1) * kPi / 4;
  l = float(std::cos(theta) * std::sqrt(2.0));
  r = float(std::sin(theta) * std::sqrt(2.0));
}

void AddMono(Mono& to, const Mono& m, int64_t at, float gain) {
  for (size_t i = 0; i < m.size() && size_t(at) + i < to.size(); ++i) to[size_t(at) + i] += m[i] * gain;
}

void AddInto(Stereo& to, const Stereo& from, float gain) {
  for (size_t i = 0; i < to.size() && i < from.size(); ++i) {
    to.l[i] += from.l[i] * gain;
    to.r[i] += from.r[i] * gain;
  }
}

// What rings on past a looping piece's end (notes, echo, reverb) is what follows its loop
// start when it loops.
void FoldTail(Stereo& wet, int64_t end, int64_t loopStart) {
  for (int64_t i = end; i < int64_t(wet.size()); ++i) {
    size_t to = size_t(loopStart + (i - end));
    if (to >= size_t(end)) break;
    wet.l[to] += wet.l[size_t(i)];
    wet.r[to] += wet.r[size_t(i)];
  }
}

// A wide part spreads its notes across the picture by pitch class, so a chord's voices and an
// arpeggio's steps stand apart instead of on one spot.
float NotePan(const Part& part, double pitch) {
  if (part.width <= 0) return part.pan;
  int pc = ((int(std::lround(pitch)) * 7) % 12 + 12) % 12;  // round the circle of fifths
  return part.pan + part.width * (float(pc) / 5.5f - 1.0f);
}

// Ends a note at `cut` with a short fade. A note from before a loop start never crosses it:
// it would be heard on the first pass only.
Mono EndAt(const Mono& m, int64_t at, int64_t cut) {
  size_t keep = size_t(cut - at);
  Mono out(m.begin(), m.begin() + long(keep));
  size_t fade = std::min(keep, Samples(0.01));
  for (size_t i = 0; i < fade; ++i) out[keep - 1 - i] *= float(i) / float(fade);
  return out;
}

}  // namespace

Stereo Render(const Score& score) {
  int64_t end = score.SampleAt(score.beats);
  int64_t loopStart = score.loopBeat >= 0 ? score.SampleAt(score.loopBeat) : -1;
  size_t total = size_t(end) + Samples(kTailSeconds);
  Stereo dry(total), echoSend(total);
  Mono reverbSend(total);
  NoteCache cache;
  for (const Part& part : score.parts) {
    for (const Note& n : part.notes) {
      float gl, gr;
      PanGains(NotePan(part, n.pitch), gl, gr);
      int64_t at = score.SampleAt(n.beat);
      // The length from the note alone, not from where it starts: equal notes stay equal.
      size_t len = size_t(std::max<int64_t>(1, score.SampleAt(n.len)));
      const Mono* note = &cache.Get(part.inst, n.pitch, len, n.vel);
      Mono cut;
      int64_t stop = at + int64_t(note->size());
      if (at < loopStart && stop > loopStart) {
        cut = EndAt(*note, at, loopStart);
        note = &cut;
      }
      const Mono& m = *note;
      dry.Add(m, at, gl * part.gain, gr * part.gain);
      if (part.reverb > 0) AddMono(reverbSend, m, at, part.gain * part.reverb);
      if (part.echo > 0) echoSend.Add(m, at, gl * part.gain * part.echo, gr * part.gain * part.echo);
    }
  }
  Stereo echo = Echo(echoSend, score.echoBeats * 60.0 / score.bpm, 0.38f);
  for (size_t i = 0; i < total; ++i) reverbSend[i] += (echo.l[i] + echo.r[i]) * 0.25f;
  Stereo wet = Reverb(reverbSend, score.reverbSize, 0.35);
  AddInto(wet, echo, 1.0f);
  AddInto(dry, wet, 1.0f);
  if (loopStart >= 0) {
    FadeOut(dry.l, kTailFade);
    FadeOut(dry.r, kTailFade);
    FoldTail(dry, end, loopStart);
    dry.Resize(size_t(end));
  }
  LowCut(dry, loopStart >= 0);
  if (score.loopBeat < 0) {
    FadeOut(dry.l, kTailSeconds);
    FadeOut(dry.r, kTailSeconds);
  }
  return dry;
}

}  // namespace ag
