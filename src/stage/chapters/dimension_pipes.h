// The dimension pipes Calith's two chapters fly through: three tunnels on one axis, each a
// little turned against the others and turning at its own rate, so that their walls weave
// stripes of three tints; a dome round the camera closes them off.
#pragma once
#include <span>

#include "scenery/scene_preset.h"

namespace qv {

struct DimensionPipe {
  int slot;
  float vz, turn;  // towards the camera a tick; degrees about the axis a tick
  float r, g, b;   // its tint
  float startTurn;
};

// The camera reset, the dome in slot 0, the pipes in their slots, and the camera in angle
// mode at the dome's centre looking down them, lit evenly, in the chapter's fog.
void PlaceDimensionPipes(std::span<const DimensionPipe> pipes, const FogPreset& fog);

}  // namespace qv
