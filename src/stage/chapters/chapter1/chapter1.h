// Chapter 1, "the cloud road at dusk": a forest drifting under two cloud layers, the opening
// message and entrance, waves of fur balls and fairies of rising density, and the boss.
#pragma once
#include "world/stage_state.h"

namespace qv {

void Chapter1(StageState& s);
// The forest, camera, light and music as the boss fight has them, for a spell started alone.
void Chapter1BossScene();

}  // namespace qv
