#include "bosses/pelma/pelma_scenery.h"

#include "assets/asset_ids.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"

namespace qv::pelma {

namespace {

constexpr int kOverEverything = 13, kUnderEverything = 0;
constexpr int kCameraTurnTicks = 300;

void SetLayer(int slot, int layer) {
  if (C_BGObj_3D* s = BG3DSlot(slot)) s->layer = layer;
}

void SetVelocity(int slot, Vec3f v) {
  if (C_BGObj_3D* s = BG3DSlot(slot)) s->vel = v;
}

// The forest streaming past under thin cloud among the tree tops, as her flight leaves it.
void StreamForestAndClouds() {
  SetVelocity(kForestSlot, {0, 0, -3});
  SetBG3DWrap(kForestSlot, 200, 0, 200);
  PlaceBG3D(kModelCloudWhite, kCloudSlot, 0, kForestFloorY + 60, 200);
  SetVelocity(kCloudSlot, {0.3f, 0, -3});
  SetBG3DWrap(kCloudSlot, 1000, 0, 1000);
  SetBG3DOpacity(kCloudSlot, 0.35f);
  PlaceBG3D(kModelCloudShadow, kCloudShadowSlot, 0, kForestFloorY + 25, 0);
  SetVelocity(kCloudShadowSlot, {-0.3f, 0, -3.5f});
  SetBG3DWrap(kCloudShadowSlot, 800, 0, 800);
  SetBG3DOpacity(kCloudShadowSlot, 0.5f);
}

// Where the flight's camera rise and tilt end.
struct CameraVector {
  float x, y, z;
};
constexpr CameraVector kRisenCamera{0, 0, 300}, kTiltedUp{1, 5, 0};

}  // namespace

void CanopyOverTheField() {
  StreamForestAndClouds();
  SetLayer(kForestSlot, kOverEverything);
  MoveCameraPos(kRisenCamera.x, kRisenCamera.y, kRisenCamera.z, kCameraTurnTicks);
  MoveCameraUp(kTiltedUp.x, kTiltedUp.y, kTiltedUp.z, kCameraTurnTicks);
}

void CanopyBelowTheField() { SetLayer(kForestSlot, kUnderEverything); }

void AfterTheFlight() {
  StreamForestAndClouds();
  CanopyBelowTheField();
  SetCameraPos(kRisenCamera.x, kRisenCamera.y, kRisenCamera.z);
  SetCameraUp(kTiltedUp.x, kTiltedUp.y, kTiltedUp.z);
}

}  // namespace qv::pelma
