// Chapter 2's constants: the sprite sets, the routines its waves use, the groups of its
// beats and the frames of its drift.
#pragma once
#include "assets/asset_ids.h"
#include "sound/sound_ids.h"

namespace qv::chapter2 {

// Enemy kinds (sprite sets).
constexpr int kEmitter = kAnimNone, kKedama = kAnimKedama, kYousei = kAnimYousei, kYousei2 = kAnimYousei2,
              kOrrery = kAnimOrrery, kOnmyou = kAnimOnmyou, kTree = kAnimTree, kBigTree = kAnimTree2,
              kMidBoss = kAnimQvd;

// Behaviour routines the chapter's enemies run.
enum Move : int {
  kDrifter = 0,        // keeps its spawn velocity
  kCurver = 1,         // curves towards the far side
  kRingOrb = 9,        // stops under a great circle and rings
  kGrower = 11,        // grows in, closing rice fans
  kSlowShooter = 20,   // one slow aimed shot (more at Kyouki)
  kSwerver = 22,       // swerves up and out
  kLaserFairy = 23,    // charges, then mirrored laser fans
  kScenery = 24,       // trees: solid, invincible, carried by the drift
  kCrosser = 25,       // rice pairs sideways or crosses
  kTurner = 26,        // comes in, turns away, shooting
  kAimedTurret = 27,   // fixed, aimed fire
  kStreamTurret = 28,  // fixed, fire along its angle
  kAimedRice = 29,     // drifts, aimed rice
  kShield = 30,        // circles its leader, erasing bullets
  kMidBossMove = 31,   // closes in behind four turning beams
  kSideRice = 33,      // rice to its left-hand side
  kLunger = 34,        // lunges at the player four times
  kFanTurret = 35,     // fixed, small fans (a curving laser at Kyouki)
  kCloseFans = 42,     // slows in, volleys of closing rice fans
  kRusher = 43,        // falls in, rushes sideways at the player
  kBurstHolder = 44,   // slows in, holds, fires by programme
  kStreamer = 47,      // flashes in, streams rice behind, dives
  kFaller = 48,        // falls faster and faster, a short aimed burst
  kRingTurner = 49,    // flashes in, turns out rings
};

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
