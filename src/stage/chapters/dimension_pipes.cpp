/*
 * Sets the scene once: dome and camera share one point, the pipes start at the origin, and
 * velocities stored in their slots carry them on.
 */
#include "stage/chapters/dimension_pipes.h"

#include "assets/asset_ids.h"
#include "objects/obj_base.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"

namespace qv {

namespace {

constexpr int kDomeSlot = 0;
constexpr float kPipeWrap = 250;  // the pipe model repeats every 250 along its axis
constexpr float kCameraZ = -500;
constexpr float kNear = 1, kFar = 2000;
constexpr float kLightRange = 3000, kLightZ = -400;

}  // namespace

void PlaceDimensionPipes(std::span<const DimensionPipe> pipes) {
  ResetCamera();
  PlaceBG3D(kModelGapDome, kDomeSlot, 0, 0, kCameraZ);
  SetBG3DRotation(kDomeSlot, 90, 0, 0);  // its vault down the pipes, so nothing shows past them
  // Each pipe needs a slot of its own, never 0, which holds the dome.
  for (const DimensionPipe& p : pipes) {
    PlaceBG3D(kModelDimensionPipe, p.slot, 0, 0, 0);
    SetBG3DRotation(p.slot, 0, 0, p.startTurn);
    SetBG3DColour(p.slot, p.r, p.g, p.b, 1);
    // Wrapping by exactly one repeat hides the jump: at vz -4, every 62.5 ticks.
    SetBG3DWrap(p.slot, 0, 0, kPipeWrap);
    if (C_BGObj_3D* s = BG3DSlot(p.slot)) {
      s->vel = {0, 0, p.vz};
      // Radians here, though startTurn goes in as degrees: a turn of 0.20 becomes about 0.0035.
      s->rotVel = {0, 0, p.turn * float(kDegToRad)};
    }
  }
  SetCameraPos(0, 0, kCameraZ);
  SetCameraAngles(0, 0, 0, 0, 0, 0, 0);
  SetCameraNearFar(kNear, kFar);
  SetFog(true);
  SetLightRange(kLightRange);
  SetLightPos(0, 0, kLightZ);
  // Constant term only, so distance does not dim the light.
  SetLightAtten(1, 0, 0);
}

}  // namespace qv
