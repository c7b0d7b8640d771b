#include "scenery/scene_preset.h"

#include "scenery/camera.h"

namespace qv {

void ApplyScenePreset(const ScenePreset& p) {
  const CameraView& c = p.camera;
  SetCameraPos(c.pos[0], c.pos[1], c.pos[2]);
  if (c.angles) {
    const Vec3f& a = *c.angles;
    SetCameraAngles(a[0], a[1], a[2], c.turn[0], c.turn[1], c.turn[2], c.turnFrames);
  } else {
    SetCameraUp(c.up[0], c.up[1], c.up[2]);
    SetCameraTarget(c.target[0], c.target[1], c.target[2]);
  }
  SetCameraNearFar(c.nearPlane, c.farPlane);
  SetFog(p.fog.on);
  SetFogColour(p.fog.colour[0], p.fog.colour[1], p.fog.colour[2]);
  SetFogRange(p.fog.start, p.fog.end);
  SetLightRange(p.light.range);
  SetLightPos(p.light.pos[0], p.light.pos[1], p.light.pos[2]);
  SetLightAtten(p.light.atten[0], p.light.atten[1], p.light.atten[2]);
  plat::SetSceneryResolution(p.resolutionPercent);
}

}  // namespace qv
