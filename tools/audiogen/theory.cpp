/*
 * Reads chord text into tones and turns keys, scales and chords into MIDI numbers.
 * ParseProgression splits the text into timed chords and hands each name to ParseChord, whose
 * tones are counted from the tonic. They become pitches only when InChord or VoiceChord is given
 * that tonic. StepPitch and PitchStep convert between scale steps and pitches. The functions share
 * constant tables and keep no state between calls.
 */
#include "theory.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace ag {

// Each scale starts at 0 and rises, which PitchStep's search relies on.
const Scale kMajor{0, 2, 4, 5, 7, 9, 11};
const Scale kMinor{0, 2, 3, 5, 7, 8, 10};
const Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
const Scale kDorian{0, 2, 3, 5, 7, 9, 10};
const Scale kPhrygian{0, 1, 3, 5, 7, 8, 10};
const Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
const Scale kLydian{0, 2, 4, 6, 7, 9, 11};

namespace {

// The remainder keeps the sign in C++, so -1 gives -1 first and 11 after the correction.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

bool StartsWith(const std::string& s, size_t at, const char* word) {
  return s.compare(at, std::char_traits<char>::length(word), word) == 0;
}

}  // namespace

Chord ParseChord(const std::string& roman) {
  // A numeral comes before its own prefixes, or "VII" would be taken for "V".
  static const char* const kNumerals[] = {"VII", "VI", "IV", "V", "III", "II", "I"};
  // Roots are major-scale degrees whatever the key, so a minor key's sixth is written "bVI": 9 - 1
  // = 8.
  static const int kRoots[] = {11, 9, 5, 7, 4, 2, 0};
  size_t at = 0;
  int shift = 0;
  while (at < roman.size() && (roman[at] == 'b' || roman[at] == '#')) shift += roman[at++] == 'b' ? -1 : 1;
  std::string upper;
  for (size_t i = at; i < roman.size(); ++i) upper += char(std::toupper(unsigned(roman[i])));
  int root = 0;
  bool minor = false;
  for (int n = 0; n < 7; ++n) {
    if (StartsWith(upper, 0, kNumerals[n])) {
      root = kRoots[n];
      minor = std::islower(unsigned(roman[at])) != 0;
      at += std::char_traits<char>::length(kNumerals[n]);
      break;
    }
  }
  root += shift;
  std::vector<int> tones{0, minor ? 3 : 4, 7};
  std::string rest = roman.substr(at);
  if (rest.find('o') != std::string::npos) tones = {0, 3, 6};
  if (rest.find('+') != std::string::npos) tones = {0, 4, 8};
  if (rest.find("sus4") != std::string::npos) tones = {0, 5, 7};
  if (rest.find("sus2") != std::string::npos) tones = {0, 2, 7};
  // "maj7" is tested first because it also contains a '7'. A plain seventh adds 10, or 9 on a
  // diminished triad: "viio7" gives 11, 14, 17, 20.
  if (rest.find("maj7") != std::string::npos) tones.push_back(11);
  else if (rest.find('7') != std::string::npos) tones.push_back(tones[1] == 3 && tones[2] == 6 ? 9 : 10);
  if (rest.find("add9") != std::string::npos) tones.push_back(14);
  Chord c;
  for (int t : tones) c.tones.push_back(root + t);
  return c;
}

std::vector<ChordAt> ParseProgression(const std::string& text, double startBeat, int beatsPerBar) {
  std::vector<ChordAt> out;
  std::istringstream bars(text);
  std::string bar;
  double beat = startBeat;
  while (bars >> bar) {
    std::vector<std::string> names;
    std::string name;
    std::istringstream parts(bar);
    while (std::getline(parts, name, '-')) names.push_back(name);
    // With four beats a bar, "i-iv V" from beat 0 gives i at 0 and iv at 2, two beats each, then V
    // at 4 for four.
    double each = double(beatsPerBar) / double(names.size());
    for (const std::string& n : names) {
      out.push_back({beat, each, ParseChord(n)});
      beat += each;
    }
  }
  return out;
}

// Needs a non-empty list in beat order. The tolerance gives a beat a rounding error short of a
// boundary to the next chord; beats past the end get the last one.
const ChordAt& ChordAtBeat(const std::vector<ChordAt>& chords, double beat) {
  for (const ChordAt& c : chords)
    if (beat < c.beat + c.len - 1e-9) return c;
  return chords.back();
}

int StepPitch(const Key& key, int step) {
  // Rounds down below the tonic too: step -1 is octave -1, index 6, so 57 in minor gives 57 - 12 +
  // 10 = 55.
  int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
  int index = step - octave * 7;
  return key.tonic + octave * 12 + key.scale[size_t(index)];
}

int PitchStep(const Key& key, int pitch) {
  int rel = pitch - key.tonic;
  int octave = rel >= 0 ? rel / 12 : -((-rel + 11) / 12);
  int within = rel - octave * 12;
  int index = 0;
  for (int i = 0; i < 7; ++i)
    if (key.scale[size_t(i)] <= within) index = i;
  return octave * 7 + index;
}

bool InChord(const Chord& chord, int pitch, int tonic) {
  for (int t : chord.tones)
    if (Mod12(t + tonic) == Mod12(pitch)) return true;
  return false;
}

std::vector<int> VoiceChord(const Chord& chord, int tonic, int low, int high, int voices,
                            const std::vector<int>& previous) {
  // Every chord note in range, then the `voices` of them nearest to the last voicing's
  // centre, always keeping root and third when they fit.
  std::vector<int> pool;
  for (int p = low; p <= high; ++p)
    if (InChord(chord, p, tonic)) pool.push_back(p);
  if (pool.empty()) return {};
  double centre = (low + high) / 2.0;
  if (!previous.empty()) {
    centre = 0;
    for (int p : previous) centre += p;
    centre /= double(previous.size());
  }
  std::vector<int> chosen;
  // Tones are served in chord order, so with three voices a seventh chord loses its seventh.
  for (size_t tone = 0; tone < chord.tones.size() && int(chosen.size()) < voices; ++tone) {
    int best = -1;
    for (int p : pool) {
      if (Mod12(p - tonic - chord.tones[tone]) != 0) continue;
      if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
      if (best < 0 || std::abs(p - centre) < std::abs(best - centre)) best = p;
    }
    if (best >= 0) chosen.push_back(best);
  }
  // Doublings an octave away fill the remaining voices.
  for (size_t i = 0; int(chosen.size()) < voices && i < chosen.size() * 2; ++i) {
    // Even turns go up, odd ones down. Copies out of range or already chosen are skipped, so fewer
    // than `voices` notes may come back.
    int p = chosen[i % chosen.size()] + (i % 2 ? -12 : 12);
    if (p >= low && p <= high && std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

}  // namespace ag
