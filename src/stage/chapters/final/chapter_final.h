// The final chapter, "the cherry road": petals and phantoms along a road of cherry trees in
// bud, Orvane's two familiars, Orvane herself, and then the road's end, where the great tree
// wakes while the spring gathered on the whole journey counts down, and blooms, or does not.
#pragma once
#include "world/stage_state.h"

namespace qv {

void ChapterFinal(StageState& s);
// The scenery, camera and music of the practised spell's fight: the road as Orvane's fight
// has it, or the road's end for the great tree's bloom.
void ChapterFinalBossScene();

}  // namespace qv
