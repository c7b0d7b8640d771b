// The synthesiser's instruments: each renders one note (pitch as a MIDI number, held for
// `seconds`, velocity 0..1) into a mono buffer that includes its release.
#pragma once
#include "dsp.h"

namespace ag {

enum class Inst {
  Piano, EPiano, Bell, Harp, Koto, ChipLead, SawLead, Brass, Flute, Strings, Pad, Choir, Organ,
  SynthBass, SoftBass, Kick, Snare, Clap, HatClosed, HatOpen, Crash, Tom, Taiko, Shaker,
  Count
};

Mono RenderNote(Inst inst, double pitch, double seconds, float velocity);

}  // namespace ag
