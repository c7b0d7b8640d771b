// Chapter 2's timeline. The listed beats (the set-up, the title, the drift's changes, the
// great trees, the mid-boss, the lunging fairies before the last drift, the warning and the
// boss) stand at their frames; the forest map (forest_map.cpp) is laid upstream of the drift
// band by band, and the waves between the beats (waves.cpp) come in with it.
#include "stage/chapters/chapter2/chapter2.h"

#include "bosses/boss_factory.h"
#include "bosses/pelma/pelma_scenery.h"
#include "sound/sound.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "stage/chapters/chapter2/constants.h"
#include "stage/chapters/chapter2/drift.h"
#include "stage/chapters/chapter2/forest_map.h"
#include "stage/chapters/chapter2/waves.h"
#include "hud/events.h"
#include "stage/script_kit.h"

namespace qv {

namespace chapter2 {
namespace {

// ---- frame 0 -------------------------------------------------------------------------------

constexpr float kFloorY = pelma::kForestFloorY;

// The forest seen from high above, its floor below; nothing moves until the drift starts.
void SetUpScenery() {
  ResetCamera();
  PlaceBG3D(kModelNightDome, kDomeSlot, 0, 0, 0);
  PlaceBG3D(kModelGround, kGroundSlot, 0, kFloorY - 2, 0);
  SetBG3DWrap(kGroundSlot, 300, 0, 300);
  PlaceBG3D(kModelForest2, pelma::kForestSlot, 0, kFloorY, 0);
  SetBG3DWrap(pelma::kForestSlot, 200, 0, 200);
  ApplyScenePreset(
      {.camera = {.pos = {0, kFloorY + 260, -150}, .target = {0, kFloorY, 40}, .nearPlane = 1, .farPlane = 2000},
       .fog = {.colour = {10, 30, 20}, .start = 350, .end = 900},
       .light = {.range = 2000, .pos = {0, kFloorY + 300, -50}, .atten = {1.2f, 0, 0}}});
}

void Opening(StageState& s) {
  if (s.stageFrame != 0) return;
  SetUpScenery();
  StartMusic(kMusicChapter2, false, true);
  PlacePlayer(400, 450, 0, 0, 0);
}

// ---- camera and the boss -------------------------------------------------------------------

// Where the last beats leave the camera for the boss.
struct CameraPoint {
  float x, y, z;
};
constexpr CameraPoint kBossCamera{0, kFloorY + 240, -170}, kBossTarget{0, kFloorY, 40};

void CameraBeats(const StageState& s) {
  switch (s.stageFrame) {
    case kTitleFrame: MoveCameraPos(0, kFloorY + 300, -120, 350); break;
    case 6660: MoveCameraTarget(0, kFloorY, 80, 400); break;
    case 10760: MoveCameraPos(kBossCamera.x, kBossCamera.y, kBossCamera.z, 400); break;
    case kBossFrame: MoveCameraTarget(kBossTarget.x, kBossTarget.y, kBossTarget.z, 300); break;
    default: break;
  }
}

void BossTheme() { StartMusic(kMusicBoss, true, false); }

void BossBeats(StageState& s) {
  if (s.stageFrame == kWarningFrame) NewWarning();
  if (s.stageFrame == kBossFrame) ArmWave(s, kGroupBoss, 1, kBossFrame, 0);
  if (WaveStep(s, kGroupBoss)) CreateBoss(0, kBossPelma, s.groupCursor, 0);
  if (s.stageFrame == kBossThemeFrame) BossTheme();
}

}  // namespace
}  // namespace chapter2

// Where the beats have left the forest, the camera and the music by the boss: the drift
// stopped, the last camera moves ended.
void Chapter2BossScene() {
  using namespace chapter2;
  SetUpScenery();
  SetCameraPos(kBossCamera.x, kBossCamera.y, kBossCamera.z);
  SetCameraTarget(kBossTarget.x, kBossTarget.y, kBossTarget.z);
  BossTheme();
}

void Chapter2(StageState& s) {
  using namespace chapter2;
  Opening(s);
  if (s.stageFrame == kTitleFrame) NewStageTitle(2, kTitleLength);
  DriftStep(s);
  LayForestMap(s);
  GreatTrees(s);
  RunWaves(s);
  MidBoss(s);
  LungingFairies(s);
  CameraBeats(s);
  BossBeats(s);
}

}  // namespace qv
