// A scene's camera, fog and light as one row with designated initialisers, applied in one
// call. What a row leaves out is the camera's reset value (but the up, which is +y), so a
// scene set up on a reset camera reads only what it changes.
#pragma once
#include <optional>

#include "platform/scene3d.h"
#include "scenery/bg3d.h"

namespace qv {

// Where the camera stands and what it sees: a target and an up, or (with `angles`) the
// angle mode at vertical, horizontal and twist, turning by `turn` a tick for `turnFrames`.
struct CameraView {
  Vec3f pos{};
  Vec3f target{}, up{0, 1, 0};
  std::optional<Vec3f> angles = std::nullopt;
  Vec3f turn{};
  int turnFrames = 0;
  float nearPlane = 100, farPlane = 2500;
};

struct FogPreset {
  bool on = true;
  Vec3f colour{};  // r, g, b in 0..255
  float start = 1000, end = 1500;
};

struct LightPreset {
  float range = 0;
  Vec3f pos{};
  Vec3f atten{};  // constant, linear and quadratic factors
};

// The scenery of the busiest chapters is drawn at a lower resolution: under their crowded
// fields the softer edges do not show, and the rasteriser's fill of the 3D falls by half.
constexpr int kCrowdedSceneryPercent = 50;

struct ScenePreset {
  CameraView camera{};
  FogPreset fog{};
  LightPreset light{};
  int resolutionPercent = plat::kDefaultSceneryPercent;  // of the scenery layer
};

void ApplyScenePreset(const ScenePreset& p);

}  // namespace qv
