// Chapter 3's constants: the sprite sets, the routines its waves use, and the groups and
// frames of its beats.
#pragma once
#include "assets/asset_ids.h"

namespace qv::chapter3 {

// Enemy kinds (sprite sets).
constexpr int kEmitter = kAnimNone, kKedama = kAnimKedama, kYousei = kAnimYousei, kYousei2 = kAnimYousei2,
              kQvd = kAnimQvd, kFenrik = kAnimFenrik;

// Behaviour routines by what they do.
enum Move : int {
  kDrifter = 29,        // drifts, an aimed grain now and then
  kEraser = 40,         // an untouchable eraser drifting downstream
  kWatcher = 41,        // slows in, watches, dashes; its satellite shields it
  kSweeper = 42,        // holds and sweeps closing fans (or lasers)
  kRusher = 43,         // falls in, rushes sideways at the ship's height
  kGunner = 44,         // holds and fires one of four programmes
  kColumn = 45,         // a formation's core or one of its shields
  kFirstMidBoss = 46,
  kFlash = 47,          // appears with a flash, streams backwards, dives
  kFaller = 48,         // falls faster and faster
  kRingTurret = 49,     // appears with a flash, turns out rings
  kDropper = 50,        // drops in, eases to a post, sinks raining
  kSprayTurret = 51,    // sprays balls between two children
  kSecondMidBoss = 53,
};
// Move parameters of the routines that take one.
constexpr int kCore = 1, kShield = 0;       // kColumn
constexpr int kLeader = 0, kSatellite = 1;  // kWatcher
constexpr int kFans = 0, kLasers = 1;       // kSweeper
constexpr int kSweepingRice = 0, kAimedRice = 1, kFastRings = 2, kBurstingBalls = 3;  // kGunner

// Groups of the beats that are more than a plain wave.
constexpr int kGroupOpening = 1;
constexpr int kGroupWeave = 34;
constexpr int kGroupFirstMidBoss = 60, kGroupAfterFirst = 61;
constexpr int kGroupSecondMidBoss = 80, kGroupAfterSecond = 81;
constexpr int kGroupBoss = 90;

// Frames of the beats.
constexpr int kOpeningFrame = 60;
constexpr int kWaterfallFrame = 5100, kTitleFrame = 5300, kTitleLength = 600;
constexpr int kFirstMidBossFrame = 7000, kFirstMidBossGrace = 1200, kAfterFirstUntil = 8400;
constexpr int kDuskFrame = 9210, kDuskFade = 2000;
constexpr int kWeaveFrame = 10670, kWeaveSpawns = 62, kWeaveEvery = 10;
constexpr int kSecondMidBossFrame = 11450, kSecondMidBossGrace = 1410, kAfterSecondUntil = 12800;
constexpr int kAfterSecondEvery = 15, kGoneFor = 120;  // the followers start once it has been gone this long
constexpr int kWarningFrame = 12900, kBossFrame = 13100;

}  // namespace qv::chapter3
