#include "stage/chapters/chapter3/scenery.h"

#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "stage/chapters/chapter3/constants.h"

namespace qv::chapter3 {

namespace {

// Scenery slots.
enum Slot : int {
  kSlotSky = 0,
  kSlotBed = 10,
  kSlotWater = 11,
  kSlotRipples = 12,
  kSlotRocks = 15,
  kSlotFirstTree = 20,  // kTrees of them
  kSlotFalls = 30,
  kSlotMist = 31,
  kSlotMistCarpet = 32,
};
constexpr int kTrees = 8;

// The valley scrolls towards the camera at the river bed's pace: we fly upstream.
constexpr float kUpstream = -1.5f;
constexpr float kBedPeriod = 300, kRockPeriod = 600, kWaterPeriod = 400, kTreeRow = 1500;

// The waterfall comes down the river far ahead, the camera looking up at it as it nears,
// then back down as it passes under.
constexpr float kFallsStartZ = 1500;
constexpr int kLookUpFrames = 700, kLookDownAt = kWaterfallFrame + kLookUpFrames, kFallsGoneAt = 6600;
// It fades before it fills the field, so that a white wall never stands behind White bullets.
constexpr int kFallsFadeAt = 5850, kFallsFade = 350;
// Where the camera looks once the waterfall has passed under it, and the dusk's fog.
struct Point {
  float x, y, z;
};
constexpr Point kValleyTarget{0, 0, 120};
constexpr Point kDuskFog{255, 120, 0};

void Flow(int slot, float vx, float vz, float wx, float wz) {
  BG3DSlot(slot)->vel = {vx, 0, vz};
  SetBG3DWrap(slot, wx, 0, wz);
}

void PlaceTrees() {
  for (int k = 0; k < kTrees; ++k) {
    float side = k % 2 == 0 ? -1.0f : 1.0f;
    float x = side * (250 + 40 * float(k % 3)), z = -400 + kTreeRow / kTrees * float(k);
    PlaceBG3D(kModelTree, kSlotFirstTree + k, x, 10, z);
    Flow(kSlotFirstTree + k, 0, kUpstream, 0, kTreeRow);
  }
}

void SetUpValley() {
  ResetCamera();
  PlaceBG3D(kModelSkyDome, kSlotSky, 0, 0, 0);
  PlaceBG3D(kModelRiverBed, kSlotBed, 0, 0, 0);
  Flow(kSlotBed, 0, kUpstream, 0, kBedPeriod);
  // Two water layers flowing downstream faster than we fly up, the upper one thinner and
  // drifting a little across.
  PlaceBG3D(kModelWater, kSlotWater, 0, -18, 0);
  Flow(kSlotWater, 0, -2.2f, 0, kWaterPeriod);
  SetBG3DOpacity(kSlotWater, 0.6f);
  PlaceBG3D(kModelWater, kSlotRipples, 0, -10, 200);
  Flow(kSlotRipples, 0.15f, -2.8f, kWaterPeriod, kWaterPeriod);
  SetBG3DOpacity(kSlotRipples, 0.3f);
  PlaceBG3D(kModelRiverRocks, kSlotRocks, 0, 0, 0);
  Flow(kSlotRocks, 0, kUpstream, 0, kRockPeriod);
  PlaceTrees();
  ApplyScenePreset({.camera = {.pos = {0, 260, -260}, .target = {kValleyTarget.x, kValleyTarget.y, kValleyTarget.z}, .nearPlane = 1, .farPlane = 3000},
                    .fog = {.colour = {110, 150, 190}, .start = 600, .end = 1500},
                    .light = {.range = 2500, .pos = {0, 300, 0}, .atten = {1.2f, 0, 0}},
                    .resolutionPercent = kCrowdedSceneryPercent});
}

void WaterfallAhead() {
  PlaceBG3D(kModelWaterfall, kSlotFalls, 0, -30, kFallsStartZ);
  Flow(kSlotFalls, 0, kUpstream, 0, 0);
  // The spray at its foot: cards leaning towards us, and a carpet of mist laid on the pool.
  PlaceBG3D(kModelMist, kSlotMist, 0, -20, kFallsStartZ - 60);
  SetBG3DRotation(kSlotMist, -45, 0, 0);
  Flow(kSlotMist, 0, kUpstream, 0, 0);
  SetBG3DOpacity(kSlotMist, 0.7f);
  PlaceBG3D(kModelMist, kSlotMistCarpet, 0, -10, kFallsStartZ - 180);
  SetBG3DRotation(kSlotMistCarpet, -90, 0, 0);
  Flow(kSlotMistCarpet, 0, kUpstream, 0, 0);
  SetBG3DOpacity(kSlotMistCarpet, 0.5f);
  MoveCameraTarget(0, 220, 700, kLookUpFrames);
}

void WaterfallFades() {
  for (int slot : {kSlotFalls, kSlotMist, kSlotMistCarpet}) BG3DSlot(slot)->opacityVel = -1.0f / kFallsFade;
}

void WaterfallGone() {
  for (int slot : {kSlotFalls, kSlotMist, kSlotMistCarpet}) BG3DSlot(slot)->Init();
}

}  // namespace

void SceneryBeats(const StageState& s) {
  switch (s.stageFrame) {
    case 0: SetUpValley(); break;
    case kWaterfallFrame: WaterfallAhead(); break;
    case kLookDownAt: MoveCameraTarget(kValleyTarget.x, kValleyTarget.y, kValleyTarget.z, kLookUpFrames); break;
    case kFallsFadeAt: WaterfallFades(); break;
    case kFallsGoneAt: WaterfallGone(); break;
    case kDuskFrame: FadeFog(kDuskFog.x, kDuskFog.y, kDuskFog.z, kDuskFade); break;
    default: break;
  }
}

// By the boss the waterfall has gone, the camera looks down the valley again and the dusk
// has fallen.
void SceneryAtTheBoss() {
  SetUpValley();
  SetCameraTarget(kValleyTarget.x, kValleyTarget.y, kValleyTarget.z);
  SetFogColour(kDuskFog.x, kDuskFog.y, kDuskFog.z);
}

}  // namespace qv::chapter3
