// Chapter 2's constants: the groups of its beats, its scenery slots and the frames of its
// beats, with the names of the pictures, models and music its scripts use.
#pragma once
#include "assets/asset_ids.h"
#include "sound/sound_ids.h"

namespace qv::chapter2 {

// Groups of the beats that are more than a plain wave.
constexpr int kGroupBoss = 0;
constexpr int kGroupGreatTree1 = 18, kGroupGreatTree2 = 19;
constexpr int kGroupMidBoss = 50, kGroupMidBossFiller = 51;
constexpr int kGroupRandomFairies = 60;
constexpr int kFirstBandGroup = 80;  // 80.. the bands of the forest map

// Scenery slots beside the forest and clouds the boss changes (pelma_scenery.h).
constexpr int kDomeSlot = 0, kGroundSlot = 11;

// Frames of the chapter's beats.
constexpr int kTitleFrame = 2300, kTitleLength = 600;
constexpr int kGreatTree1Frame = 4635, kGreatTree2Frame = 5135;
constexpr int kMidBossFrame = 6700, kMidBossFillDeadline = 8100;
constexpr int kFairiesFrom = 10050, kFairiesTo = 10700, kFairiesDeadline = 10760;
constexpr int kWarningFrame = 13000, kBossFrame = 13200, kBossThemeFrame = 13320;

}  // namespace qv::chapter2
