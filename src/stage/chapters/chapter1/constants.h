// Chapter 1's constants: the sprite sets, models, music and the groups of its beats.
#pragma once
#include "assets/asset_ids.h"
#include "sound/sound_ids.h"

namespace qv::chapter1 {

// Enemy kinds (sprite sets).
constexpr int kEmitter = kAnimNone, kKedama = kAnimKedama, kYousei = kAnimYousei, kYousei2 = kAnimYousei2,
              kOrrery = kAnimOrrery;

// Groups of the beats that are more than a plain wave.
constexpr int kGroupYousei2 = 6, kGroupSecondYousei2 = 7;
constexpr int kGroupStationary = 21, kGroupBurst = 22;
constexpr int kGroupBoss = 0;

}  // namespace qv::chapter1
