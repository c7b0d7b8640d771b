// The boss gallery: every boss fight run headless at each difficulty, each of its routines
// shown at its busiest frame on PNG sheets labelled with the routine, what it is (the
// spell's name for a spell) and what was on the field.
#pragma once
#include <string>

namespace qv::sim {

// Writes bosses_<boss>_d<D>_<page>.png into `dir` for difficulty `difficulty`, or for all three
// when it is negative. Returns 0, or 3 when a fight logged a line, filled a pool or did not
// end.
int RunBossGallery(const std::string& dir, int difficulty);

}  // namespace qv::sim
