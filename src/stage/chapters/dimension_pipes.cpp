#include "stage/chapters/dimension_pipes.h"

#include "assets/asset_ids.h"
#include "objects/obj_base.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"

namespace qv {

namespace {

constexpr int kDomeSlot = 0;
constexpr float kPipeWrap = 250;  // the pipe model repeats every 250 along its axis
constexpr float kCameraZ = -500;
constexpr float kNear = 1, kFar = 2000;
constexpr float kLightRange = 3000, kLightZ = -400;

}  // namespace

void PlaceDimensionPipes(std::span<const DimensionPipe> pipes, const FogPreset& fog) {
  ResetCamera();
  PlaceBG3D(kModelGapDome, kDomeSlot, 0, 0, kCameraZ);
  SetBG3DRotation(kDomeSlot, 90, 0, 0);  // its vault down the pipes, so nothing shows past them
  for (const DimensionPipe& p : pipes) {
    PlaceBG3D(kModelDimensionPipe, p.slot, 0, 0, 0);
    SetBG3DRotation(p.slot, 0, 0, p.startTurn);
    SetBG3DColour(p.slot, p.r, p.g, p.b, 1);
    SetBG3DWrap(p.slot, 0, 0, kPipeWrap);
    if (C_BGObj_3D* s = BG3DSlot(p.slot)) {
      s->vel = {0, 0, p.vz};
      s->rotVel = {0, 0, p.turn * float(kDegToRad)};
    }
  }
  ApplyScenePreset({.camera = {.pos = {0, 0, kCameraZ}, .angles = Vec3f{0, 0, 0}, .nearPlane = kNear, .farPlane = kFar},
                    .fog = fog,
                    .light = {.range = kLightRange, .pos = {0, 0, kLightZ}, .atten = {1, 0, 0}},
                    .resolutionPercent = kCrowdedSceneryPercent});
}

}  // namespace qv
