// The scenery change of Pelma's flight into her spell: the forest rushes over the screen,
// the clouds come back and the camera rises and tilts; then the forest drops back below.
#pragma once

namespace qv::pelma {

// The scenery slots she changes, which chapter 2's scenery places its forest and clouds in,
// and the height of the forest's floor: her flight ends skimming the tree tops.
constexpr int kForestSlot = 10, kCloudSlot = 20, kCloudShadowSlot = 21;
constexpr float kForestFloorY = -110;

void CanopyOverTheField();
void CanopyBelowTheField();
// The scenery as the flight has left it, at once: her bloom started on its own.
void AfterTheFlight();

}  // namespace qv::pelma
