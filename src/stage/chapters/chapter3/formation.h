// A column formation: a solid core with shields round it that erase the ship's shots, all
// sinking together, dripping rice, and dying with the core.
#pragma once
#include <span>

#include "world/stage_state.h"

namespace qv::chapter3 {

struct Shield {
  double dx, dy;  // from the core
};

// The core at (x, y) of `polarity` with a shield at each offset, the shields' colours
// alternating from the other one; all turn back up after `grace`.
void SpawnColumn(const StageState& s, double x, double y, int polarity, int grace, std::span<const Shield> shields);

}  // namespace qv::chapter3
