// Effects that play many times a second vary a little per copy, in pitch and in level, as no
// two real hits sound alike: sixty identical copies a second would fuse into one buzz. The
// draws are the sound's own, never the game's generator, so replays do not hear them.
#pragma once
#include "platform/audio.h"

namespace qv {

struct SeVariety {
  double cents;    // the pitched copies spread this far either way
  double levelDb;  // each copy's level within this either way
};

// How effect `id` varies, or nullptr when it always plays as it is.
const SeVariety* VarietyOf(int id);

// Makes the pitched copies of the varying effects, once they are loaded.
void LoadSeVariants();

struct SeCopy {
  plat::Sound source;
  int volume;
};
// What one copy of effect `id` at `volume` plays from.
SeCopy ChooseSeCopy(int id, int volume);

}  // namespace qv
