// A piece as the sequencer sees it: parts of timed notes for one instrument each, and how
// the parts are mixed. Time is in beats; the tempo turns beats into samples.
#pragma once
#include <cstdint>
#include <vector>

#include "dsp.h"
#include "instruments.h"

namespace ag {

struct Note {
  double beat = 0;
  double len = 1;  // beats held
  double pitch = 60;
  float vel = 0.8f;
};

struct Part {
  Inst inst = Inst::Piano;
  float gain = 1;
  float pan = 0;     // -1 left .. 1 right
  float width = 0;   // how far its notes spread either side of `pan`, by pitch
  float reverb = 0.2f;
  float echo = 0;
  std::vector<Note> notes;
};

struct Score {
  double bpm = 120;
  double beats = 0;      // where the file ends
  double loopBeat = -1;  // a looping piece goes on from here after its end; -1 plays once
  double echoBeats = 0.75;
  double reverbSize = 0.6;
  std::vector<Part> parts;

  double SamplesPerBeat() const { return 60.0 * kRate / bpm; }
  int64_t SampleAt(double beat) const { return int64_t(beat * SamplesPerBeat() + 0.5); }
};

// Mixes the parts through the reverb and echo buses, the rumble under hearing cut. A looping
// piece is cut exactly at its end, with what rings past the end laid over its loop start so
// the join is seamless; a piece played once keeps a short tail. The level is the master's.
Stereo Render(const Score& score);

}  // namespace ag
