// A bullet fades in as a large additive ghost. Dozens fired from one point stack into a
// white blob that hides the boss, its colour change and where the fire comes from, so the
// ghosts of one patch of field share a ceiling of added light. Drawing only: the bullets'
// own alpha and scale, which the world state holds, are left as they are.
#pragma once

namespace qv {

class C_BulletObj;

// The most light the ghosts near one point add together, as one sprite's alpha.
constexpr int kGhostGlowCeiling = 160;

// Sums this frame's ghost light per patch; run before the bullets are drawn.
void MeasureGhostGlow();
// The alpha a bullet draws with: its own, or its share of its patch's ceiling for a ghost.
int GhostDrawAlpha(const C_BulletObj& b);

}  // namespace qv
