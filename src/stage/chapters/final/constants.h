// The final chapter's constants: the sprite sets, the groups of its beats and the frames the
// rest of the chapter hangs on.
#pragma once
#include "assets/asset_ids.h"

namespace qv::chapter_final {

// Enemy kinds (sprite sets).
constexpr int kEmitter = kAnimNone, kKedama = kAnimKedama, kYousei = kAnimYousei, kYousei2 = kAnimYousei2,
              kPhantom = kAnimPhantom, kCore = kAnimSakuraCore, kCoreL = kAnimSakuraCoreL;

// Groups of the beats that are more than a plain wave.
constexpr int kGroupOpening = 1;
constexpr int kGroupFamiliars = 10, kGroupFiller = 11;
constexpr int kGroupOrvane = 50;
constexpr int kGroupDravel = 60;

// The cherry road repeats every 1400 units along its length.
constexpr float kRoadWrap = 1400;

// The opening wave's size.
constexpr int kOpeningPhantoms = 100;

// Frames of the listed beats.
constexpr int kOpeningFrame = 100, kFamiliarsFrame = 2960, kFillerDeadline = 4450;
constexpr int kTitleFrame = 4630, kTitleLength = 450, kOrvaneFrame = 5100;

}  // namespace qv::chapter_final
