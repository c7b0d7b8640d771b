// A piece described the way a composer sketches it: its themes (harmony and tune), the band
// that plays it, and its form; the arranger turns the sketch into a score.
#pragma once
#include <cstdint>
#include <vector>

#include "compose.h"
#include "master.h"
#include "score.h"

namespace ag {

struct Theme {
  const char* chords;  // a chord per bar, repeated to fill the bars
  int bars;
  bool tune;
  TuneStyle style;
};

// A piece's own drum kit: semitones each drum is tuned from the usual.
struct Kit {
  int kick = 0, snare = 0, hats = 0;
};

struct Band {
  Inst lead, second, comp, pad, bass;
  CompStyle compStyle;
  BassStyle bassStyle;  // at energy 2 and 3; energy 1 plays plain roots
  Groove quiet, groove, loud;  // drums at energy 1, 2 and 3
  Kit kit = {};
  int compLow = 52, compHigh = 72;  // under the tune
  int padLow = 48, padHigh = 67;
  int bassLow = 33;
};

// The form is a list of passes separated by spaces: a theme letter ('A' is themes[0]) and an
// energy 0..3, then modifiers: '^' up a whole tone, '*' the tune on the second voice, '~'
// on the accompanying instrument, '/' traded phrase by phrase between the lead and the
// second voice, '-' without the tune. "|" marks a looping piece's loop start and "$" ends a
// piece played once on the home chord. Drums fill only into a louder pass, a return to the
// first theme, or the end.
struct PieceDef {
  const char* file;    // under BGM/, without ".ogg"
  const char* seedName;  // pieces that share a seed share their tunes
  Role role;
  double bpm;
  int tonic;
  const Scale* scale;
  Band band;
  std::vector<Theme> themes;
  const char* form;
  int64_t loopSample = -1;  // when set, the tempo is fitted so the loop starts exactly here
  double reverbSize = 0.6;
};

Score Arrange(const PieceDef& piece);
const std::vector<PieceDef>& Pieces();

}  // namespace ag
