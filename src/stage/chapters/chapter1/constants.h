// Chapter 1's constants: the groups of its beats, with the names of the pictures, models and music
// its scripts use.
#pragma once
#include "assets/asset_ids.h"
#include "sound/sound_ids.h"

namespace qv::chapter1 {

// Groups of the beats that are more than a plain wave.
constexpr int kGroupYousei2 = 6, kGroupSecondYousei2 = 7;
constexpr int kGroupStationary = 21, kGroupBurst = 22;
constexpr int kGroupBoss = 0;

}  // namespace qv::chapter1
