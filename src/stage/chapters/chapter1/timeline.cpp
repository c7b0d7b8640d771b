// Chapter 1's timeline. The listed beats (the set-up, the entrance, the opening waves, the
// title, the spirals and orbits, the formations, the stationary fairies and their burst, the
// camera turn with the converging pairs, the re-arming lanes, the warning and the boss) stand
// at their frames; the waves between them (waves.cpp) fill the gaps with the same idioms,
// denser and more varied as the chapter goes on.
#include "stage/chapters/chapter1/chapter1.h"

#include "bosses/boss_factory.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "sound/sound.h"
#include "stage/chapters/chapter1/constants.h"
#include "stage/chapters/chapter1/waves.h"
#include "stage/script_kit.h"

namespace qv {

namespace chapter1 {
namespace {

// ---- frame 0 and the entrance ------------------------------------------------------------

void SetUpScenery() {
  ResetCamera();
  PlaceBG3D(kModelNightDome, 0, 0, 0, 0);
  PlaceBG3D(kModelForest, 10, 0, 0, 0);
  BG3DSlot(10)->vel = {0, 0, -1};  // drifting toward the camera
  SetBG3DWrap(10, 200, 0, 200);
  // Two thin cloud layers among the tree tops, drifting across the forest at their own pace.
  PlaceBG3D(kModelCloudWhite, 20, 0, 60, 200);
  BG3DSlot(20)->vel = {0.2f, 0, -0.6f};
  SetBG3DWrap(20, 1000, 0, 1000);
  SetBG3DOpacity(20, 0.35f);
  PlaceBG3D(kModelCloudShadow, 21, 0, 25, 0);
  BG3DSlot(21)->vel = {-0.3f, 0, -0.9f};
  SetBG3DWrap(21, 800, 0, 800);
  SetBG3DOpacity(21, 0.5f);
  ApplyScenePreset({.camera = {.pos = {0, 100, -100}, .target = {0, 0, 0}, .nearPlane = 1, .farPlane = 2000},
                    .fog = {.colour = {0, 0, 50}, .start = 500, .end = 800},
                    .light = {.range = 1500, .pos = {0, 50, 0}, .atten = {2.5f, 0, 0}}});
}

void Opening(StageState& s) {
  if (s.stageFrame == 0) {
    SetUpScenery();
    StopMusic();
    NewStareMessage();
    PlacePlayer(400, 700, kForever, 0, 0);  // below the field, still, until the message is read
  }
  if (s.stageFrame == 500) {
    StartMusic(kMusicChapter1, false, true);
    GlidePlayer(400, 450, 90);
    s.stageFrame = 949;  // the tick's own step makes it 950: frames 501..949 never happen
  }
}

// ---- camera, light and the boss ------------------------------------------------------------

// Where the last beats leave the camera and the light for the boss.
struct CameraPoint {
  float x, y, z;
};
constexpr CameraPoint kBossCamera{0, 160, -220}, kBossTarget{0, 0, 80};
constexpr float kLateLightAtten = 0.5f;

void BossArrived() {
  StartMusic(kMusicBoss, true, false);
  HudForBoss();
}

void CameraBeats(StageState& s) {
  switch (s.stageFrame) {
    case 2000:
      MoveCameraPos(0, 130, -180, 300);
      MoveCameraTarget(0, 0, 60, 300);
      break;
    case 4150: MoveCameraTarget(-40, 0, 80, 400); break;
    case 5660: FadeLightAtten(kLateLightAtten, 0, 0, 2500); break;
    case 6330:
      MoveCameraPos(0, 90, -120, 300);
      MoveCameraTarget(0, 0, 20, 300);
      MoveCameraUp(0, 1, 0, 400);
      break;
    case 8250:
      MoveCameraPos(kBossCamera.x, kBossCamera.y, kBossCamera.z, 350);
      MoveCameraTarget(kBossTarget.x, kBossTarget.y, kBossTarget.z, 350);
      break;
    default: break;
  }
  // The up vector turns with a running angle, 0.6 degrees a tick, for 540 ticks.
  if (s.stageFrame >= 5660 && s.stageFrame < 6200) {
    double& turn = s.scratchReal[0];
    turn += 0.6;
    SetCameraUp(float(Sin(turn * kDegToRad)), float(Cos(turn * kDegToRad)), 0);
  }
}

void BossBeats(StageState& s) {
  if (s.stageFrame == 8200) NewWarning();
  if (s.stageFrame == 8250) ArmWave(s, kGroupBoss, 1, 8250, 0);
  if (WaveStep(s, kGroupBoss)) CreateBoss(0, kBossNoxa, s.groupCursor, 0);
  if (s.stageFrame == 8600) BossArrived();
}

}  // namespace
}  // namespace chapter1

// Where the camera beats have left it by the boss: the last moves' ends, the turn undone.
void Chapter1BossScene() {
  using namespace chapter1;
  SetUpScenery();
  SetCameraPos(kBossCamera.x, kBossCamera.y, kBossCamera.z);
  SetCameraTarget(kBossTarget.x, kBossTarget.y, kBossTarget.z);
  SetLightAtten(kLateLightAtten, 0, 0);
  BossArrived();
}

void Chapter1(StageState& s) {
  using namespace chapter1;
  Opening(s);
  if (s.stageFrame == 2000) NewStageTitle(1, 600);
  RunWaves(s);
  SecondRingFairy(s);
  Formations(s);
  StationaryBurstBeat(s);
  Lanes(s);
  CameraBeats(s);
  BossBeats(s);
}

}  // namespace qv
