#include "compose.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ag {
namespace {

using Rhythm = std::vector<double>;  // note lengths in beats; a negative length is a rest

// A tune breathes: some bars start late or stop early, and the rest is the other voices'.
const std::vector<Rhythm> kBars[3] = {
    {{2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {2, 1.5, 0.5}, {3, -1}, {-1, 1, 2}, {2, -1, 1}},
    {{1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 2}, {1, 1, 0.5, 0.5, 1},
     {1.5, 1.5, 1}, {0.75, 0.75, 0.5, 2}, {1, -0.5, 0.5, 1, 1}, {1, 1, 1.5, -0.5}, {-0.5, 0.5, 1, 1, 1},
     {1.5, 0.5, 1, -1}},
    {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 1, 0.5, 0.5, 1},
     {0.25, 0.25, 0.5, 1, 0.5, 0.5, 1}, {0.75, 0.75, 0.5, 0.5, 0.5, 1}, {1, 0.5, 0.5, 0.5, 0.5, 1},
     {0.5, 0.25, 0.25, 0.5, 0.5, 1, 1}, {1.5, 0.5, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 0.5, 1, -1},
     {-0.5, 0.5, 0.5, 0.5, 1, 1}, {0.25, 0.25, 0.5, 0.5, 0.5, -1, 1}}};
// Closing bars, also 4 beats each, whose last sounding note lasts at least 1.5 beats so the phrase
// comes to rest.
const std::vector<Rhythm> kCadences[3] = {
    {{4}, {2, 2}, {3, -1}},
    {{1, 1, 2}, {1.5, 0.5, 2}, {2, 1.5, -0.5}, {1, 3}},
    {{0.5, 0.5, 0.5, 0.5, 2}, {0.5, 0.5, 1, 2}, {1, 0.5, 0.5, 2}}};

// The remainder is non-negative for negative values too: Mod(-1, 7) is 6, where % alone gives -1.
int Mod(int v, int m) { return ((v % m) + m) % m; }

// Takes one draw; the list must not be empty.
template <class T>
const T& Pick(const std::vector<T>& from, Rng& rng) {
  return from[size_t(rng.Below(int(from.size())))];
}

int NoteCount(const Rhythm& r) {
  return int(std::count_if(r.begin(), r.end(), [](double d) { return d > 0; }));
}

struct Motif {
  Rhythm rhythm;
  std::vector<int> steps;  // scale steps from each note to the next
};

// Makes one step fewer than there are notes, as the first note sits on the start step. Moves are
// mostly 1 or 2 steps, or 2 to 3 on a leap, and about 70% go in `direction`.
Motif NewMotif(const Rhythm& rhythm, int direction, double leap, Rng& rng) {
  Motif m{rhythm, {}};
  for (int i = 1; i < NoteCount(rhythm); ++i) {
    int size = rng.Chance(leap) ? 2 + rng.Below(2) : 1 + (rng.Chance(0.2) ? 1 : 0);
    // Drawn after the size, so one move in ten becomes a repeated note whether or not a leap was
    // chosen.
    if (rng.Chance(0.1)) size = 0;
    m.steps.push_back(rng.Chance(0.7) ? size * direction : -size * direction);
  }
  return m;
}

// Exact comparison with 0 works because the rhythms use multiples of a quarter beat, which doubles
// hold exactly.
float Accent(double pos) {
  if (std::fmod(pos, 4.0) == 0) return 0.9f;
  if (std::fmod(pos, 2.0) == 0) return 0.8f;
  if (std::fmod(pos, 1.0) == 0) return 0.74f;
  return 0.66f;
}

// Collects the tune's notes over successive calls. It keeps references to the key, chords and
// style, which must outlive it.
class TuneWriter {
 public:
  TuneWriter(const Key& key, const std::vector<ChordAt>& chords, const TuneStyle& style)
      : key_(key), chords_(chords), style_(style) {}

  // The motif from scale step `start`; notes on strong beats settle on the chord. Returns
  // the step of the bar's last note.
  int Bar(double barBeat, const Motif& m, int start) {
    int step = start;
    size_t next = 0;
    bool first = true;
    double pos = 0;
    for (double d : m.rhythm) {
      if (d < 0) {
        // Subtracting a negative length moves the position forward across the rest; no motif step
        // is used up.
        pos -= d;
        continue;
      }
      int move = first ? 0 : m.steps[next++];
      step += move;
      first = false;
      // Only the half-bar downbeats must sound the chord; between them the tune may pass.
      bool strong = std::fmod(pos, 2.0) == 0;
      // The settled step is kept, so later moves of the motif continue from the note actually
      // played.
      step = Place(barBeat + pos, d, step, strong, move < 0 ? -1 : 1);
      pos += d;
    }
    return step;
  }

  // Steps toward the chord tone nearest `target` (a step of the scale, modulo 7), landing
  // on it with the bar's last note.
  int Cadence(double barBeat, const Rhythm& rhythm, int from, int target) {
    // Picks the octave of the target that lies within 3 steps of `from`. From step 5 to target 0:
    // Mod(-2, 7) is 5, less 3 is 2, so the goal is step 7, the tonic above, not 5 steps down.
    int goal = from + Mod(target - from + 3, 7) - 3;
    int notes = NoteCount(rhythm);
    int step = from;
    double pos = 0;
    int i = 0;
    for (double d : rhythm) {
      if (d < 0) {
        pos -= d;
        continue;
      }
      bool last = ++i == notes;
      // The last note takes the goal even when the walk has not reached it, as in a cadence of a
      // single note. From 5 to 7 over {1, 1, 2} the steps are 6, 7, 7.
      if (last) step = goal;
      else if (step != goal) step += step < goal ? 1 : -1;
      // Just the last note counts as strong, so it may still shift to a nearby chord tone if the
      // goal clashes with the harmony.
      step = Place(barBeat + pos, d, step, last);
      pos += d;
    }
    return step;
  }

  std::vector<Note> notes;

 private:
  // `toward` is the way the tune was going: a note off the chord settles that way first.
  int Place(double beat, double len, int step, bool strong, int toward = 1) {
    while (StepPitch(key_, step) > style_.high) step -= 7;
    while (StepPitch(key_, step) < style_.low) step += 7;
    // The beat counts from the theme's start, not the bar's, to find the chord sounding there.
    const Chord& chord = ChordAtBeat(chords_, beat).chord;
    if (strong && !InChord(chord, StepPitch(key_, step), key_.tonic)) {
      // Tries one step onward, one back, then two onward and two back. Over a C chord in C major,
      // an F reached from below settles on G and one reached from above on E. If none fits, the
      // note stays.
      for (int d : {toward, -toward, 2 * toward, -2 * toward}) {
        if (InChord(chord, StepPitch(key_, step + d), key_.tonic)) {
          step += d;
          break;
        }
      }
    }
    // Leaves a small gap before the next note: a one-beat note sounds 0.97 beats, a half-beat note
    // 0.44.
    double held = len >= 1 ? len * 0.97 : len * 0.88;
    notes.push_back({beat, held, double(StepPitch(key_, step)), Accent(std::fmod(beat, 4.0))});
    return step;
  }

  const Key& key_;
  const std::vector<ChordAt>& chords_;
  const TuneStyle& style_;
};

// Eight bars (or four when `bars` is 4) from `start`.
void Period(TuneWriter& w, double beat, int bars, const Motif& a, const Motif& b, const Motif& climb,
           int start, bool endHome, int density, Rng& rng) {
  const std::vector<Rhythm>& cadences = kCadences[density];
  // The plan is a, b, a, half close, then a, b, climb, full close. Repeats share rhythm and
  // intended moves, but their notes can differ where the chords under them do.
  int s = w.Bar(beat, a, start);
  s = w.Bar(beat + 4, b, s + (rng.Chance(0.5) ? 1 : -1));
  if (bars == 4) {
    // The short form restates the opening one step higher and goes straight home, without climb or
    // endHome.
    s = w.Bar(beat + 8, a, start + 1);
    w.Cadence(beat + 12, Pick(cadences, rng), s, 0);
    return;
  }
  s = w.Bar(beat + 8, a, start + (rng.Chance(0.5) ? 1 : 2));
  // Steps count from 0, so this aims for the fifth degree or the second, which leaves the phrase
  // open for the second half to answer.
  s = w.Cadence(beat + 12, Pick(cadences, rng), s, rng.Chance(0.6) ? 4 : 1);
  s = w.Bar(beat + 16, a, start);
  s = w.Bar(beat + 20, b, s + 1);
  s = w.Bar(beat + 24, climb, s + 1);
  // The final period closes on the tonic; earlier ones stop on the fifth degree so that the tune
  // carries on.
  w.Cadence(beat + 28, Pick(cadences, rng), s, endHome ? 0 : 4);
}

}  // namespace

std::vector<Note> ComposeTune(const Key& key, const std::vector<ChordAt>& chords, int bars,
                              const TuneStyle& style, Rng& rng) {
  TuneWriter w(key, chords, style);
  // Density indexes tables of three entries, so it is held to 0..2.
  int d = std::clamp(style.density, 0, 2);
  Motif a = NewMotif(Pick(kBars[d], rng), 1, style.leap, rng);
  Motif b = NewMotif(Pick(kBars[d], rng), -1, style.leap, rng);
  // The climb uses the next busier rhythms, up to the busiest, with half the chance of a leap, so
  // it rises quickly but smoothly.
  Motif climb = NewMotif(Pick(kBars[std::min(d + 1, 2)], rng), 1, style.leap * 0.5, rng);
  int centre = (style.low + style.high) / 2 - 2;
  int start = PitchStep(key, centre);
  // There must be at least one chord. The start then moves down from a little below mid-range to a
  // note of that chord; this ends only if the chord shares a note with the scale.
  const Chord& first = chords.front().chord;
  while (!InChord(first, StepPitch(key, start), key.tonic)) --start;
  for (int bar = 0; bar < bars; bar += 8) {
    // Twelve bars give a period of 8 and one of 4; a remainder under 4 bars is left without a
    // tune.
    int len = std::min(8, bars - bar);
    if (len < 4) break;
    bool last = bar + 8 >= bars;
    // Later periods get a new climb but keep a and b, so the theme stays recognisable.
    if (bar > 0) climb = NewMotif(Pick(kBars[std::min(d + 1, 2)], rng), 1, style.leap * 0.5, rng);
    Period(w, bar * 4.0, len, a, b, climb, start, last, d, rng);
  }
  return w.notes;
}

std::vector<Note> HarmonyBelow(const Key& key, const std::vector<Note>& tune) {
  std::vector<Note> out = tune;
  for (Note& n : out) {
    // Two scale steps down is a third within the key, major or minor as the scale has it: in C
    // major E goes to C, and F to D.
    n.pitch = StepPitch(key, PitchStep(key, int(n.pitch)) - 2);
    n.vel *= 0.8f;
  }
  return out;
}

std::vector<Note> BassLine(const Key& key, const std::vector<ChordAt>& chords, BassStyle style, int low) {
  // Each root in the octave nearest the last one, so the line moves by small steps.
  auto rootNear = [&](const Chord& chord, int prev) {
    // The lowest such root at or above `low`: with low 33, tonic 0 and a chord root of 7, Mod(-26,
    // 12) is 10, giving 43.
    int r = low + Mod(key.tonic + chord.Root() - low, 12);
    // The octave above is taken when it is nearer and at most low + 16: after 43, a root of 33
    // becomes 45, a move of 2 instead of 10.
    return prev >= 0 && r + 12 <= low + 16 && std::abs(r + 12 - prev) < std::abs(r - prev) ? r + 12 : r;
  };
  std::vector<Note> out;
  int prev = -1;
  for (size_t c = 0; c < chords.size(); ++c) {
    const ChordAt& at = chords[c];
    int root = rootNear(at.chord, prev);
    prev = root;
    int fifth = root + 7;
    // The second chord tone's distance above the root, brought within an octave; a chord with a
    // single tone gets a major third.
    int third = root + Mod(at.chord.tones.size() > 1 ? at.chord.tones[1] - at.chord.Root() : 4, 12);
    // Uses the same rule from the current root, so it is the very root the next turn of the loop
    // will choose. The last chord leads to itself.
    int nextRoot = c + 1 < chords.size() ? rootNear(chords[c + 1].chord, root) : root;
    auto add = [&](double b, double len, int p, float v) { out.push_back({at.beat + b, len, double(p), v}); };
    // The small margin keeps rounding in a chord's length from adding an extra beat.
    for (double b = 0; b < at.len - 1e-9; b += 1) {
      bool lastBeat = b + 1 >= at.len - 1e-9;
      switch (style) {
        case BassStyle::Whole:
          if (b == 0) add(0, at.len * 0.98, root, 0.85f);
          break;
        case BassStyle::Roots:
          add(b, 0.9, root, b == 0 ? 0.9f : 0.75f);
          break;
        case BassStyle::Eighths:
          add(b, 0.45, root, b == 0 ? 0.9f : 0.78f);
          add(b + 0.5, 0.45, lastBeat ? root + 12 : root, 0.68f);
          break;
        case BassStyle::Octaves:
          add(b, 0.45, root, 0.88f);
          add(b + 0.5, 0.45, root + 12, 0.7f);
          break;
        case BassStyle::Gallop:
          add(b, 0.45, root, 0.88f);
          add(b + 0.5, 0.22, root, 0.7f);
          add(b + 0.75, 0.22, lastBeat ? fifth : root, 0.7f);
          break;
        case BassStyle::Walk: {
          // The fourth beat approaches the next root by a semitone: from 33 to 38 it plays 37, and
          // to an equal or lower root it plays one above. A two-beat chord gets just the root and
          // third.
          int walk[4] = {root, third, fifth, nextRoot + (nextRoot > root ? -1 : 1)};
          add(b, 0.92, walk[int(b) % 4], b == 0 ? 0.88f : 0.74f);
          break;
        }
        case BassStyle::Synco:
          // 3 + 3 + 2 eighths across a whole bar; a half-bar chord gets root and octave.
          if (at.len < 4) {
            if (b == 0) add(0, 1.4, root, 0.9f);
            if (b == 1) add(0.5, 0.45, root + 12, 0.72f);
          } else if (b == 0) {
            add(0, 1.4, root, 0.9f);
            add(1.5, 1.4, root, 0.8f);
            add(3, 0.45, root + 12, 0.75f);
            add(3.5, 0.45, fifth, 0.7f);
          }
          break;
      }
    }
  }
  return out;
}

std::vector<Note> Accompany(const Key& key, const std::vector<ChordAt>& chords, CompStyle style,
                            int low, int high) {
  std::vector<Note> out;
  std::vector<int> prev;
  for (const ChordAt& at : chords) {
    // The previous voicing is passed in along with the chord. An empty result leaves this chord
    // silent and keeps the earlier voicing for the next.
    std::vector<int> v = VoiceChord(at.chord, key.tonic, low, high, 4, prev);
    if (v.empty()) continue;
    prev = v;
    auto add = [&](double b, double len, int p, float vel) { out.push_back({at.beat + b, len, double(p), vel}); };
    switch (style) {
      case CompStyle::Pad:
        for (int p : v) add(0, at.len * 0.98, p, 0.62f);
        break;
      case CompStyle::Arp8:
      case CompStyle::Arp16: {
        double step = style == CompStyle::Arp8 ? 0.5 : 0.25;
        std::vector<int> seq = v;
        for (int p : v) seq.push_back(p + 12);
        int n = int(seq.size());
        int i = 0;
        for (double b = 0; b < at.len - 1e-9; b += step, ++i) {
          // The turning notes are not doubled: three voices give n = 6 and a cycle of 10, with
          // indices 0 to 5 and then 4, 3, 2, 1. The octave copy makes n at least 2, so the modulo
          // is not zero.
          int k = i % (2 * n - 2);  // up and down again
          int p = seq[size_t(k < n ? k : 2 * n - 2 - k)];
          // Each note lasts 1.6 steps and so rings into the next.
          add(b, step * 1.6, p, std::fmod(b, 1.0) == 0 ? 0.72f : 0.58f);
        }
        break;
      }
      case CompStyle::Stabs:
        for (double b = 0.5; b < at.len; b += 1)
          for (int p : v) add(b, 0.3, p, 0.6f);
        break;
      case CompStyle::Piano:
        for (int p : v) add(0, std::min(2.0, at.len) * 0.95, p, 0.7f);
        if (at.len >= 4)
          for (int p : v) add(2, 1.9, p, 0.6f);
        // Short pickups fill a long chord: the top voice just before the second hit, a middle
        // voice before the chord ends.
        if (at.len >= 4) {
          add(1.5, 0.5, v.back(), 0.5f);
          add(3.5, 0.5, v[v.size() / 2], 0.5f);
        }
        break;
      case CompStyle::Roll:
        // Voices enter 0.08 beats apart from first to last, each shortened by its own delay so
        // that they all end together.
        for (size_t i = 0; i < v.size(); ++i) add(0.08 * double(i), at.len * 0.98 - 0.08 * double(i), v[i], 0.65f);
        break;
    }
  }
  return out;
}

namespace {

// One drum's line for a bar of sixteenths. Drums reads 16 characters without checking the length,
// so `steps` must not be shorter.
struct GrooveRow {
  Inst drum;
  double pitch;
  const char* steps;  // 16 steps: 'X' accent, 'x' hit, 'o' soft, '.' rest
};

const std::vector<GrooveRow>& Rows(Groove g) {
  static const std::vector<GrooveRow> kNone;
  static const std::vector<GrooveRow> kPulse{{Inst::Kick, 36, "X.......x......."},
                                            {Inst::HatClosed, 42, "..x...x...x...x."}};
  static const std::vector<GrooveRow> kHalf{{Inst::Kick, 36, "X.........x....."},
                                           {Inst::Snare, 38, "........X......."},
                                           {Inst::HatClosed, 42, "x.o.x.o.x.o.x.o."}};
  static const std::vector<GrooveRow> kRock{{Inst::Kick, 36, "X.....x.X.x....."},
                                           {Inst::Snare, 38, "....X.......X..o"},
                                           {Inst::HatClosed, 42, "x.x.x.x.x.x.x.x."}};
  static const std::vector<GrooveRow> kDrive{{Inst::Kick, 36, "X...x...X...x..."},
                                            {Inst::Snare, 38, "....X.......X..."},
                                            {Inst::Clap, 39, "....x.......x..."},
                                            {Inst::HatOpen, 46, "..x...x...x...x."},
                                            {Inst::HatClosed, 42, "x...x...x...x..."}};
  static const std::vector<GrooveRow> kBeat16{{Inst::Kick, 36, "X.....x...x..x.."},
                                             {Inst::Snare, 38, "....X..o....X..."},
                                             {Inst::HatClosed, 42, "xoxoxoxoxoxoxoxo"}};
  static const std::vector<GrooveRow> kBreak{{Inst::Kick, 36, "X.x.......x..x.."},
                                            {Inst::Snare, 38, "....X..o.o..X..o"},
                                            {Inst::HatClosed, 42, "x.x.x.xxx.x.x.x."},
                                            {Inst::Shaker, 70, "oxoxoxoxoxoxoxox"}};
  static const std::vector<GrooveRow> kBlast{{Inst::Kick, 36, "X.x.X.x.X.x.X.xx"},
                                            {Inst::Snare, 38, "....X.......X.o."},
                                            {Inst::HatClosed, 42, "xxxxxxxxxxxxxxxx"},
                                            {Inst::HatOpen, 46, "..o...o...o...o."}};
  static const std::vector<GrooveRow> kBallad{{Inst::Kick, 36, "X.......x.x....."},
                                             {Inst::Snare, 38, "....x.......x..."},
                                             {Inst::Shaker, 70, "o.x.o.x.o.x.o.x."}};
  static const std::vector<GrooveRow> kTaiko{{Inst::Taiko, 40, "X..x..x.X...x.x."},
                                            {Inst::Taiko, 47, "....x.......X..o"},
                                            {Inst::Shaker, 70, "x.o.x.o.x.o.x.o."}};
  static const std::vector<GrooveRow> kGallop{{Inst::Kick, 36, "X.xxX.xxX.xxX.xx"},
                                             {Inst::Snare, 38, "....X.......X..."},
                                             {Inst::HatOpen, 46, "x...x...x...x..."},
                                             {Inst::HatClosed, 42, "..x...x...x...x."}};
  static const std::vector<GrooveRow> kFour{{Inst::Kick, 36, "X...X...X...X..."},
                                           {Inst::Clap, 39, "....x.......x..."},
                                           {Inst::HatOpen, 46, "..x...x...x...x."},
                                           {Inst::Shaker, 70, "oxo.oxo.oxo.oxo."}};
  switch (g) {
    case Groove::None: return kNone;
    case Groove::Gallop: return kGallop;
    case Groove::Four: return kFour;
    case Groove::Pulse: return kPulse;
    case Groove::Half: return kHalf;
    case Groove::Rock: return kRock;
    case Groove::Drive: return kDrive;
    case Groove::Beat16: return kBeat16;
    case Groove::Break: return kBreak;
    case Groove::Blast: return kBlast;
    case Groove::Ballad: return kBallad;
    case Groove::Taiko: return kTaiko;
  }
  return kNone;
}

float StepVelocity(char c) { return c == 'X' ? 0.95f : c == 'x' ? 0.78f : 0.52f; }

}  // namespace

std::vector<DrumNote> Drums(Groove groove, int bars, bool fill, bool crash) {
  std::vector<DrumNote> out;
  const std::vector<GrooveRow>& rows = Rows(groove);
  // Groove::None returns here, before the fill and crash, so it is silent whatever the flags say.
  if (rows.empty()) return out;
  for (int bar = 0; bar < bars; ++bar) {
    bool filling = fill && bar == bars - 1;
    for (const GrooveRow& row : rows) {
      for (int s = 0; s < 16; ++s) {
        char c = row.steps[s];
        // In the filling bar everything but the kick stops at beat 3 to make room for the roll.
        if (c == '.' || (filling && s >= 8 && row.drum != Inst::Kick)) continue;
        out.push_back({row.drum, {bar * 4.0 + s * 0.25, 0.25, row.pitch, StepVelocity(c)}});
      }
    }
    if (filling) {
      // A roll over the last two beats, down the toms, growing louder.
      static const double kToms[] = {50, 50, 47, 47, 43, 43, 40, 40};
      for (int s = 8; s < 16; ++s) {
        float v = 0.55f + 0.05f * float(s - 8);
        // Snare on eighths under toms on sixteenths, rising from 0.55 to 0.9.
        if (s % 2 == 0) out.push_back({Inst::Snare, {bar * 4.0 + s * 0.25, 0.25, 38, v}});
        out.push_back({groove == Groove::Taiko ? Inst::Taiko : Inst::Tom, {bar * 4.0 + s * 0.25, 0.25, kToms[s - 8], v}});
      }
    }
  }
  // Falls on the theme's first beat but is appended last, so the list is not in time order.
  if (crash) out.push_back({Inst::Crash, {0, 2, 49, 0.8f}});
  return out;
}

}  // namespace ag
