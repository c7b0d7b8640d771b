#include "stage/chapters/final/finale.h"

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/dravel/dravel.h"
#include "effects/effects.h"
#include "game/achievements.h"
#include "game/score.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_base.h"
#include "player/player.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/final/constants.h"
#include "stage/game_flow.h"
#include "stage/script_kit.h"

namespace qv::chapter_final {

namespace {

// Ticks counted from the tick Orvane's group is cleared.
constexpr int kRebuild = 1, kResult = 30, kRoadFades = 630, kRoadGone = 930, kTreeRises = 1200,
              kTreeHolds = 1300, kCountdownStarts = 1500;
constexpr int kDravelDelay = 60;
constexpr int kFloorSlot = 9, kDomeSlot = 1, kRoadSlot = 11, kTreeSlot = kGreatTreeSlot, kOldDomeSlot = 0, kOldRoadSlot = 10;
constexpr float kRoadDrift = -0.5f, kRoadSpeedUp = -0.2f, kRoadFade = -0.002f;
constexpr float kTreeSink = -0.3f, kTreeFadeIn = 0.003f;
constexpr int kFogFade = 600, kTreeLookUp = 300;
constexpr float kTreeRiseY = 150, kTreeZ = -300;
struct Triple {
  float x, y, z;
};
// Where the fog fades to and the camera sinks to as the tree rises.
constexpr Triple kTreeFog{50, 0, 50}, kTreeCamera{0, 40, -1150};
constexpr float kTreeCameraTilt = -22;
constexpr int kRoadStoryText = 4, kTreeStoryText = 5;

// The countdown's course, kept in the stage's scratch values: its state in the first, the
// end frame in the second, the spring rate taken when it started in the third.
enum CountdownState : int { kNotYet = 0, kCounting, kCarriedOff, kOver, kEnding };
constexpr size_t kState = 0, kEndFrame = 1, kRate = 2;

constexpr int kBurstEffects = 300;
constexpr int kBadEndingDelay = 200, kGoodEndingDelay = 200;

// The road again, slower, under a darker sky; the camera low, looking up the road to where
// the great tree will stand.
void RebuildScenery() {
  for (int slot : {kOldDomeSlot, kOldRoadSlot}) BG3DSlot(slot)->Init();
  PlaceBG3D(kModelNightDome, kDomeSlot, 0, 0, 0);
  // A dark floor under the road, the ground the fog swallows once the road has gone; placed
  // first, so the fading road is drawn over it.
  PlaceBG3D(kModelGround, kFloorSlot, 0, -2, 0);
  SetBG3DColour(kFloorSlot, 0.25f, 0.2f, 0.25f, 1);
  PlaceBG3D(kModelSakuraRoad, kRoadSlot, 0, 0, -kRoadWrap);
  BG3DSlot(kRoadSlot)->vel = {0, 0, kRoadDrift};
  SetBG3DWrap(kRoadSlot, kRoadWrap, 0, kRoadWrap);
  ResetCamera();
  ApplyScenePreset({.camera = {.pos = {0, 110, -1300}, .angles = Vec3f{-8, 0, 0}, .nearPlane = 1, .farPlane = 4000},
                    .fog = {.colour = {50, 0, 80}, .start = 800, .end = 1600},
                    .light = {.range = 4000, .pos = {0, 0, -500}, .atten = {1, 0, 0}},
                    .resolutionPercent = kCrowdedSceneryPercent});
}

void RoadFades() {
  FadeFog(0, 0, 0, kFogFade);
  C_BGObj_3D* road = BG3DSlot(kRoadSlot);
  road->vel[2] = 0;
  road->opacityVel = kRoadFade;
  NewChFText(kRoadStoryText);
}

void TreeRises(StageState& s) {
  BG3DSlot(kRoadSlot)->Init();
  PlaceBG3D(kModelDravel, kTreeSlot, 0, kTreeRiseY, kTreeZ);
  C_BGObj_3D* tree = BG3DSlot(kTreeSlot);
  tree->vel = {0, kTreeSink, 0};
  SetBG3DOpacity(kTreeSlot, 0);
  tree->opacityVel = kTreeFadeIn;
  FadeFog(kTreeFog.x, kTreeFog.y, kTreeFog.z, kFogFade);
  // The camera sinks and looks up the trunk to the crown.
  MoveCameraPos(kTreeCamera.x, kTreeCamera.y, kTreeCamera.z, kTreeLookUp);
  TurnCamera(kTreeLookUp, 6, 4, kTreeCameraTilt, 0, 0);
  hud.hpBarTarget = ZakoRef{};
  ArmWave(s, kGroupDravel, 1, s.stageFrame + kDravelDelay, 0);
}

// Only the frame, the portrait, the score and the spring countdown stay.
void CountdownHud() {
  for (int i = 0; i < kHudElements; ++i) hud.hudSwitch[size_t(i)] = i <= kHudScore || i == kHudSpringPanel;
}

void StartCountdown(StageState& s) {
  CountdownHud();
  int rate = TotalSpringRate();
  s.scratchInt[kRate] = rate;
  s.scratchInt[kState] = kCounting;
  game.stageCountdown = CountdownTicks(rate);
}

void RoadToTree(StageState& s, int c) {
  switch (c) {
    case kRebuild: RebuildScenery(); break;
    case kResult:
      NewResult(true);
      game.bossBeaten = true;
      break;
    case kRoadFades: RoadFades(); break;
    case kTreeRises: TreeRises(s); break;
    case kTreeHolds:
      NewChFText(kTreeStoryText);
      BG3DSlot(kTreeSlot)->opacityVel = 0;
      break;
    case kCountdownStarts: StartCountdown(s); break;
    default: break;
  }
  // The road speeds away from under the ship as it fades.
  if (c > kRoadFades && c <= kRoadGone) BG3DSlot(kRoadSlot)->vel[2] += kRoadSpeedUp;
}

// ---- the countdown's end and the end frame ----------------------------------------------

void CarryOff(StageState& s) {
  Burst(kBurstEffects, 120, player.x, player.y, 400, 2.5, player.polarity);
  PlacePlayer(kCarriedX, kCarriedY, kCarriedFrames, 0, 0);
  CancelShots();
  StopMusic();
  for (bool& on : hud.hudSwitch) on = false;
  s.scratchInt[kEndFrame] = EndFrame(s.scratchInt[kRate], s.stageFrame);
  s.scratchInt[kState] = kCarriedOff;
}

void RecordFlags(bool blooms) {
  using enum AchievementId;
  for (AchievementId flag : {kFinalCleared, kClearedEasy, kClearedNormal, kClearedHard}) UnlockAchievement(flag);
  UnlockAchievement(blooms ? kGoodEnding : kBadEnding);
}

void AtEndFrame(StageState& s) {
  bool blooms = s.scratchInt[kRate] >= kBloomRate;
  RecordFlags(blooms);
  s.scratchInt[kState] = kOver;
  C_BossObj* tree = bossPool.objects[0].get();
  if (blooms && tree && tree->alive) {
    WakeGreatTree(*tree);
    return;
  }
  RequestTransition(kToBadEnding, kBadEndingDelay, 1, -1, false);
  transition.fadeState = 2;
}

// The tree's bloom played out: the ending's music and the good ending.
void AfterTheBloom(StageState& s) {
  C_BossObj* tree = bossPool.objects[0].get();
  if (!tree || !tree->alive || !GreatTreeBloomed(*tree)) return;
  s.scratchInt[kState] = kEnding;
  StartMusic(kMusicEnding, false, false);
  RequestTransition(kToGoodEnding, kGoodEndingDelay, 1, -1, true);
  transition.fadeState = 2;
}

void Countdown(StageState& s) {
  int state = s.scratchInt[kState];
  if (state == kCounting && game.stageCountdown == 0 && player.alive) CarryOff(s);
  if (s.scratchInt[kState] == kCarriedOff && s.stageFrame == s.scratchInt[kEndFrame]) AtEndFrame(s);
  if (state == kOver) AfterTheBloom(s);
}

}  // namespace

void TreeScene() {
  RebuildScenery();
  BG3DSlot(kRoadSlot)->Init();
  PlaceBG3D(kModelDravel, kTreeSlot, 0, kGreatTreeRestY, kTreeZ);
  SetFogColour(kTreeFog.x, kTreeFog.y, kTreeFog.z);
  SetCameraPos(kTreeCamera.x, kTreeCamera.y, kTreeCamera.z);
  SetCameraAngles(kTreeCameraTilt, 0, 0, 0, 0, 0, 0);
}

int CountdownTicks(int springRate) { return springRate * 72 / 10; }

int EndFrame(int springRate, int now) { return springRate < kBloomRate ? now + 300 : now; }

void Finale(StageState& s) {
  int c = s.waves[kGroupOrvane].sinceCleared;
  if (c > 0) RoadToTree(s, c);
  if (WaveStep(s, kGroupDravel)) CreateBoss(0, kBossDravel, s.groupCursor, 0);
  Countdown(s);
}

}  // namespace qv::chapter_final
