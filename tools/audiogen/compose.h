// The composer's hands: tunes, bass lines, accompaniment and drum patterns written over a
// chord timeline. Beats are relative to the section's start; the arranger places them.
#pragma once
#include <vector>

#include "dsp.h"
#include "score.h"
#include "theory.h"

namespace ag {

struct TuneStyle {
  int density = 1;  // 0 long notes, 1 quarters and eighths, 2 running eighths and sixteenths
  int low = 67, high = 86;
  double leap = 0.2;  // chance of a leap where a step would do
};

// A tune of `bars` bars (a multiple of four) in periods of eight: a motif, its answer, the
// motif again a step higher, a half cadence; then the motif, a climb and the full cadence.
std::vector<Note> ComposeTune(const Key& key, const std::vector<ChordAt>& chords, int bars,
                              const TuneStyle& style, Rng& rng);
// The tune a third (two scale steps) below, for a second voice.
std::vector<Note> HarmonyBelow(const Key& key, const std::vector<Note>& tune);

enum class BassStyle { Whole, Roots, Eighths, Octaves, Gallop, Walk, Synco };
std::vector<Note> BassLine(const Key& key, const std::vector<ChordAt>& chords, BassStyle style, int low);

enum class CompStyle { Pad, Arp8, Arp16, Stabs, Piano, Roll };
std::vector<Note> Accompany(const Key& key, const std::vector<ChordAt>& chords, CompStyle style,
                            int low, int high);

// Drum grooves, one bar of sixteen steps per drum; the pitch of each note picks the drum.
enum class Groove { None, Pulse, Half, Rock, Drive, Beat16, Break, Blast, Ballad, Taiko, Gallop, Four };
struct DrumNote {
  Inst drum;
  Note note;
};
// `fill` ends the last bar with a roll; `crash` opens the first.
std::vector<DrumNote> Drums(Groove groove, int bars, bool fill, bool crash);

}  // namespace ag
