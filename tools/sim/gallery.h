// The routine gallery: every enemy behaviour routine spawned in turn (with a leader where it
// needs one) at each difficulty, run headless, then shown at its busiest frame on PNG
// sheets of 18 cells, with what each run fired and anything it logged.
#pragma once
#include <string>

namespace qv::sim {

// Writes gallery_d<D>_<page>.png into `dir` for difficulty `difficulty`, or for all three
// when it is negative. Returns 0, or 3 when a run logged a line or filled a pool.
int RunGallery(const std::string& dir, int difficulty);

}  // namespace qv::sim
