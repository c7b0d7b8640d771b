// Chapter 4's constants: the sprite sets and the groups and frames of its beats.
#pragma once
#include "assets/asset_ids.h"

namespace qv::chapter4 {

// Enemy kinds (sprite sets).
constexpr int kYousei = kAnimYousei, kYousei2 = kAnimYousei2, kKedama = kAnimKedama;

// The three bosses' waves: each is a one-spawn wave whose member is the boss.
constexpr int kGroupTobri = 10, kGroupGessa = 21, kGroupWendle = 22, kGroupTrio = 30;
// Fillers that hold the timeline when a boss falls before its time.
constexpr int kGroupAfterTobri = 11, kGroupAfterGessa = 12;
constexpr int kAfterTobriUntil = 10200, kAfterGessaUntil = 20700;
constexpr int kFillerInterval = 30, kGessaFillerInterval = 25;

constexpr int kTobriFrame = 1600, kGessaFrame = 11550, kWendleFrame = 21300;
constexpr int kTobriWarning = 1400, kGessaWarning = 10400, kWendleWarning = 21000;
// Ticks after Wendle's wave is cleared before the chapter decides between the bloom and
// its end; the three arrive this long after the bloom opens.
constexpr int kDecisionDelay = 150, kTrioDelay = 70;

constexpr int kBossesInARow = 3;

}  // namespace qv::chapter4
