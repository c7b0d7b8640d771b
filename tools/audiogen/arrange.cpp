#include "arrange.h"

#include <map>
#include <sstream>
#include <string>

namespace ag {
namespace {

struct Pass {
  int theme = 0;
  int energy = 2;
  int transpose = 0;
  bool swapVoices = false;
  bool onComp = false;
  bool trade = false;
  bool noTune = false;
};

struct Form {
  std::vector<Pass> passes;
  int loopAt = -1;  // index of the first pass inside the loop
  bool ending = false;
};

Form ParseForm(const char* text) {
  Form f;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") {
      f.loopAt = int(f.passes.size());
      continue;
    }
    if (token == "$") {
      f.ending = true;
      continue;
    }
    Pass p;
    p.theme = token[0] - 'A';
    for (size_t i = 1; i < token.size(); ++i) {
      char c = token[i];
      if (c >= '0' && c <= '3') p.energy = c - '0';
      if (c == '^') p.transpose += 2;
      if (c == '*') p.swapVoices = true;
      if (c == '~') p.onComp = true;
      if (c == '/') p.trade = true;
      if (c == '-') p.noTune = true;
    }
    f.passes.push_back(p);
  }
  return f;
}

// The theme's chords repeated until they fill its bars.
std::string FillBars(const char* chords, int bars) {
  std::vector<std::string> names;
  std::istringstream in(chords);
  std::string name;
  while (in >> name) names.push_back(name);
  std::string out;
  // Chords "I V vi" over 5 bars become "I V vi I V"; an empty list is tested first, as the modulo
  // would otherwise divide by zero.
  for (int i = 0; i < bars && !names.empty(); ++i) out += names[size_t(i) % names.size()] + " ";
  return out;
}

struct Mix {
  float gain, pan, reverb, echo, width;
};

// Where each role sits in the picture: the tune in the middle, the accompaniment and the
// pads spread wide around it, the bass dry in the centre.
constexpr Mix kLeadMix{0.8f, 0.0f, 0.25f, 0.18f, 0};
constexpr Mix kSecondMix{0.55f, 0.3f, 0.3f, 0.1f, 0.15f};
constexpr Mix kCompMix{0.32f, -0.2f, 0.3f, 0.0f, 0.6f};
constexpr Mix kPadMix{0.36f, 0.0f, 0.45f, 0.0f, 0.8f};
constexpr Mix kBassMix{0.5f, 0.0f, 0.03f, 0.0f, 0};
// A battle's tune stands in front of its band.
constexpr float kBattleLead = 1.5f, kBattleBand = 0.8f;
// The tune an octave down on the second voice, under a battle's lead: it sounds bigger.
constexpr float kOctaveDouble = 0.55f;

Mix DrumMix(Inst d) {
  switch (d) {
    case Inst::Kick: return {0.7f, 0.0f, 0.02f, 0, 0};
    case Inst::Snare: return {0.6f, 0.05f, 0.2f, 0, 0};
    case Inst::Clap: return {0.4f, -0.05f, 0.2f, 0, 0};
    case Inst::HatClosed: return {1.1f, 0.3f, 0.05f, 0, 0};
    case Inst::HatOpen: return {0.8f, 0.35f, 0.08f, 0, 0};
    case Inst::Crash: return {0.7f, -0.3f, 0.2f, 0, 0};
    case Inst::Tom: return {0.55f, 0.1f, 0.15f, 0, 0.5f};
    case Inst::Taiko: return {0.5f, 0.0f, 0.25f, 0, 0.3f};
    default: return {0.9f, -0.4f, 0.05f, 0, 0};
  }
}

int KitTuning(Inst d, const Kit& kit) {
  switch (d) {
    case Inst::Kick: return kit.kick;
    case Inst::Snare: return kit.snare;
    case Inst::HatClosed:
    case Inst::HatOpen: return kit.hats;
    default: return 0;
  }
}

// Fills lead somewhere: into a louder pass, back to the first theme, or round the loop.
bool FillsInto(const Pass& from, const Pass* next) {
  return !next || next->energy > from.energy || (next->theme == 0 && from.theme != 0);
}

// The tune's notes of every other four-bar phrase (`odd` picks which).
std::vector<Note> Phrases(const std::vector<Note>& tune, bool odd) {
  std::vector<Note> out;
  for (const Note& n : tune)
    if ((int(n.beat / 16) % 2 == 1) == odd) out.push_back(n);
  return out;
}

class Arranger {
 public:
  explicit Arranger(const PieceDef& def)
      : def_(def), key_{def.tonic, *def.scale}, battle_(def.role == Role::Battle) {
    float front = battle_ ? kBattleLead : 1.0f, back = battle_ ? kBattleBand : 1.0f;
    lead_ = AddPart(def.band.lead, kLeadMix, front);
    second_ = AddPart(def.band.second, kSecondMix, front);
    comp_ = AddPart(def.band.comp, kCompMix, back);
    pad_ = AddPart(def.band.pad, kPadMix, back);
    bass_ = AddPart(def.band.bass, kBassMix, back);
    for (size_t t = 0; t < def.themes.size(); ++t) {
      const Theme& theme = def.themes[t];
      chords_.push_back(ParseProgression(FillBars(theme.chords, theme.bars), 0));
      Rng rng(HashName(def.seedName) ^ uint32_t(t * 7919 + 1));
      tunes_.push_back(theme.tune ? ComposeTune(key_, chords_.back(), theme.bars, theme.style, rng)
                                  : std::vector<Note>{});
    }
  }

  Score Build() {
    Form form = ParseForm(def_.form);
    double at = 0;
    for (size_t i = 0; i < form.passes.size(); ++i) {
      if (int(i) == form.loopAt) score_.loopBeat = at;
      const Pass& p = form.passes[i];
      const Pass* next = i + 1 < form.passes.size() ? &form.passes[i + 1]
                         : form.loopAt >= 0         ? &form.passes[size_t(form.loopAt)]
                                                    : nullptr;
      Play(p, at, FillsInto(p, next));
      at += def_.themes[size_t(p.theme)].bars * 4.0;
    }
    if (form.ending) {
      End(at);
      at += 4;
    }
    score_.beats = at;
    score_.bpm = def_.loopSample >= 0 && score_.loopBeat > 0
                     ? 60.0 * kRate * score_.loopBeat / double(def_.loopSample)
                     : def_.bpm;
    score_.reverbSize = def_.reverbSize;
    return score_;
  }

 private:
  int AddPart(Inst inst, const Mix& m, float level = 1) {
    Part p;
    p.inst = inst;
    p.gain = m.gain * level;
    p.pan = m.pan;
    p.reverb = m.reverb;
    p.echo = m.echo;
    p.width = m.width;
    score_.parts.push_back(p);
    return int(score_.parts.size()) - 1;
  }

  int DrumPart(Inst drum) {
    auto it = drums_.find(drum);
    if (it != drums_.end()) return it->second;
    int index = AddPart(drum, DrumMix(drum), battle_ && drum == Inst::Kick ? kBattleBand : 1.0f);
    drums_[drum] = index;
    return index;
  }

  void Put(int part, const std::vector<Note>& notes, double at, int transpose, float vel) {
    for (Note n : notes) {
      n.beat += at;
      n.pitch += transpose;
      n.vel *= vel;
      score_.parts[size_t(part)].notes.push_back(n);
    }
  }

  void Play(const Pass& p, double at, bool fill) {
    const Band& band = def_.band;
    const Theme& theme = def_.themes[size_t(p.theme)];
    const std::vector<ChordAt>& chords = chords_[size_t(p.theme)];
    float vel = p.energy == 0 ? 0.8f : p.energy == 1 ? 0.9f : 1.0f;
    Put(pad_, Accompany(key_, chords, CompStyle::Pad, band.padLow, band.padHigh), at, p.transpose, vel);
    Put(comp_, Accompany(key_, chords, band.compStyle, band.compLow, band.compHigh), at, p.transpose, vel);
    if (p.energy >= 1) {
      BassStyle style = p.energy == 1 && band.bassStyle != BassStyle::Whole ? BassStyle::Roots : band.bassStyle;
      Put(bass_, BassLine(key_, chords, style, band.bassLow), at, p.transpose, vel);
    }
    if (theme.tune && !p.noTune) PlayTune(p, tunes_[size_t(p.theme)], at, vel);
    Groove groove = p.energy == 0 ? Groove::None : p.energy == 1 ? band.quiet : p.energy == 2 ? band.groove : band.loud;
    for (const DrumNote& d : Drums(groove, theme.bars, fill && p.energy >= 1, p.energy >= 2))
      Put(DrumPart(d.drum), {d.note}, at, KitTuning(d.drum, band.kit), 1.0f);
  }

  void PlayTune(const Pass& p, const std::vector<Note>& tune, double at, float vel) {
    if (p.trade) {
      Put(lead_, Phrases(tune, false), at, p.transpose, vel);
      Put(second_, Phrases(tune, true), at, p.transpose, vel);
      return;
    }
    int voice = p.onComp ? comp_ : p.swapVoices ? second_ : lead_;
    int other = voice == lead_ ? second_ : lead_;
    Put(voice, tune, at, p.transpose, p.onComp ? vel * 1.6f : vel);
    if (p.energy == 3) Put(other, HarmonyBelow(key_, tune), at, p.transpose, 0.85f);
    if (battle_ && p.energy >= 2 && voice == lead_) Put(second_, tune, at, p.transpose - 12, kOctaveDouble);
  }

  // The home chord held for a bar, with a last crash.
  void End(double at) {
    bool minor = key_.scale[2] == 3;
    std::vector<ChordAt> home = ParseProgression(minor ? "i" : "I", 0);
    home[0].len = 4;
    const Band& band = def_.band;
    Put(pad_, Accompany(key_, home, CompStyle::Pad, band.padLow, band.padHigh), at, 0, 1.0f);
    Put(comp_, Accompany(key_, home, CompStyle::Roll, band.compLow, band.compHigh), at, 0, 0.9f);
    Put(bass_, BassLine(key_, home, BassStyle::Whole, band.bassLow), at, 0, 1.0f);
    Put(lead_, {{0, 3.8, double(StepPitch(key_, 7)), 0.85f}}, at, 0, 1.0f);
    if (band.groove != Groove::None) {
      Inst low = band.groove == Groove::Taiko ? Inst::Taiko : Inst::Kick;
      Put(DrumPart(Inst::Crash), {{0, 2, 49, 0.9f}}, at, 0, 1.0f);
      Put(DrumPart(low), {{0, 1, low == Inst::Kick ? 36.0 : 40.0, 0.95f}}, at, KitTuning(low, band.kit), 1.0f);
    }
  }

  const PieceDef& def_;
  Key key_;
  Score score_;
  bool battle_;
  // Indices into score_.parts, fixed by the order of the constructor's AddPart calls.
  int lead_, second_, comp_, pad_, bass_;
  std::map<Inst, int> drums_;
  std::vector<std::vector<ChordAt>> chords_;
  std::vector<std::vector<Note>> tunes_;
};

}  // namespace

Score Arrange(const PieceDef& piece) { return Arranger(piece).Build(); }

}  // namespace ag
