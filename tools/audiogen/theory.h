// Keys, scales and chords: the harmony the composer writes in.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ag {

// Semitones of the seven steps above the tonic.
using Scale = std::array<int, 7>;
extern const Scale kMajor, kMinor, kHarmonicMinor, kDorian, kPhrygian, kMixolydian, kLydian;

struct Key {
  int tonic = 57;  // MIDI number of the tonic in the melody's home octave
  Scale scale = kMinor;
};

struct Chord {
  std::vector<int> tones;  // semitones above the key's tonic, the root first
  int Root() const { return tones.empty() ? 0 : tones[0]; }
};

// Roman numerals over the tonic: the case gives major or minor ("IV", "vi"), "b" or "#"
// before shifts the root, and after: "7" (seventh), "maj7", "o" (diminished), "+"
// (augmented), "sus4", "sus2", "add9".
Chord ParseChord(const std::string& roman);

struct ChordAt {
  double beat = 0, len = 4;
  Chord chord;
};

// One chord per bar separated by spaces; "i-iv" shares a bar between two chords.
std::vector<ChordAt> ParseProgression(const std::string& text, double startBeat, int beatsPerBar = 4);
const ChordAt& ChordAtBeat(const std::vector<ChordAt>& chords, double beat);

// A step of the key's scale as a MIDI number: step 0 is the tonic, 7 an octave up.
int StepPitch(const Key& key, int step);
// The scale step nearest to a MIDI number (a note off the scale rounds down).
int PitchStep(const Key& key, int pitch);
bool InChord(const Chord& chord, int pitch, int tonic);

// The chord's notes between low and high, close to the previous voicing so that the
// voices move as little as they can.
std::vector<int> VoiceChord(const Chord& chord, int tonic, int low, int high, int voices,
                            const std::vector<int>& previous);

}  // namespace ag
