// Chapter 4's timeline. The listed beats (the set-up, the opening fairies, the cameo of the
// three, the title, the camera's turn, the warnings and the three bosses, the fillers after
// an early fall, and the end: the three together when all were beaten and the player has
// earned the bloom, else the chapter's result) stand at their frames; waves.cpp fills the
// gaps between them.
#include "stage/chapters/chapter4/chapter4.h"

#include "bosses/boss.h"
#include "bosses/boss_factory.h"
#include "bosses/trio/trio.h"
#include "enemies/zako.h"
#include "enemies/zako_moves.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "game/achievements.h"
#include "player/player.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "stage/chapters/chapter4/constants.h"
#include "stage/chapters/chapter4/waves.h"
#include "hud/events.h"
#include "game/game_state.h"
#include "game/score.h"
#include "stage/script_kit.h"
#include "scenery/spell_back.h"
#include "stage/spell_list.h"
#include "bosses/boss_phase.h"

namespace qv {

namespace chapter4 {
namespace {

constexpr int kCameoFrame = 820, kTitleFrame = 850, kTurnFrame = 1300;
constexpr int kCameoGrace = 600;
constexpr float kSkyTurn = 0.05f;  // degrees a tick the sky turns overhead
constexpr float kOpeningTilt = -20, kSkyTilt = -60;
constexpr float kBloomLift = 1500;
// The bloom's view: level again, turned a little off the sky's turn, standing.
constexpr Vec3f kBloomAngles{0, 4, 0};
constexpr int kBloomTurnTicks = 60;
constexpr double kBloomSpellTurn = 3;  // degrees a tick the bloom's background turns

// ---- frame 0 and the camera --------------------------------------------------------------

void PlaceSkyDome() {
  ResetCamera();
  PlaceBG3D(kModelSkyDome, 0, 0, 0, 0);
}

// Looking up into the sky, turning slowly for good.
void TurnOverhead() { SetCameraAngles(kSkyTilt, 0, 0, 0, kSkyTurn, 0, kForever); }

void SetUp() {
  PlaceSkyDome();
  // Tilted a little up from the horizon: under it the dome is pale, and White would not
  // read against it.
  ApplyScenePreset({.camera = {.angles = Vec3f{kOpeningTilt, 0, 0}, .turn = {0, kSkyTurn, 0}, .turnFrames = kForever},
                    .fog = {.on = false}});
  StartMusic(kMusicChapter4, false, true);
  bossState.bossesBeaten = 0;
  PlacePlayer(400, 450, 0, 0, 0);
}

void CameraBeats(const StageState& s) {
  // The camera looks up into the sky, and from then on keeps turning slowly.
  if (s.stageFrame == kTurnFrame) TurnCamera(150, 6, 4, kSkyTilt, 0, 0);
  if (s.stageFrame == kTurnFrame + 151) TurnOverhead();
}

// ---- the cameo and the bosses in a row ---------------------------------------------------

// The three stand far off in the sky, ahead of the turning camera, then fly away: one down
// past the camera, two up. Their depth is their routine's; their place follows the view.
void Cameo(const StageState& s) {
  if (s.stageFrame != kCameoFrame) return;
  constexpr double kDepth = 800, kSpacing = 140;
  double h = camera.camAngles.y * kDegToRad, v = camera.camAngles.x * kDegToRad;
  double ahead = kDepth * Sin(h) / Cos(h), high = -kDepth / Cos(h) * Sin(v) / Cos(v);
  const int sets[3] = {kAnimTobri, kAnimGessa, kAnimWendle};
  for (int k = 0; k < 3; ++k)
    SpawnZako(0, {.routine = kMoveBillboardCameo, .kind = sets[k], .polarity = k == 0 ? kBlack : kWhite,
                  .grace = kCameoGrace, .moveParam = k, .x = ahead + kSpacing * (k - 1), .y = high, .angle = 90});
}

void BossInARow(StageState& s, int warning, int frame, int group, int type) {
  if (s.stageFrame == warning) NewWarning();
  if (s.stageFrame == frame) ArmWave(s, group, 1, frame, 0);
  if (WaveStep(s, group)) CreateBoss(0, type, s.groupCursor, 0);
}

// ---- the end -----------------------------------------------------------------------------

// The chapter's own end: its cleared flag, the result (unless the three's bloom already
// opened it; it fades the music out), the boss beaten and the player's fire stopped.
void EndOfChapter(bool openResult) {
  UnlockAchievement(AchievementId::kChapter4Cleared);
  if (openResult) NewResult(false);
  game.bossBeaten = true;
  player.chapterCleared = 1;
}

// The bloom's background and music, as the three return in White.
void BloomBackAndMusic() {
  ShowSpellBack(kBloomSpellTurn, kWhite);
  StartMusic(kMusicBloom, true, false);
}

// The bloom: the three return together, in White, to the bonus music.
void OpenBloom(StageState& s) {
  ArmWave(s, kGroupTrio, 1, s.stageFrame + kTrioDelay, 0);
  NewBloom();
  BloomBackAndMusic();
  TurnCamera(kBloomTurnTicks, 8, 2, kBloomAngles[0], kBloomAngles[1], kBloomAngles[2]);
  // Level again, and lifted high in the dome, so that its pale floor stays out of view.
  MoveCameraPos(0, kBloomLift, 0, kBloomTurnTicks);
}

// The bloom's view once its turn and lift are done (the three arrive after them).
void BloomView() {
  SetCameraPos(0, kBloomLift, 0);
  SetCameraAngles(kBloomAngles[0], kBloomAngles[1], kBloomAngles[2], 0, 0, 0, 0);
}

// The spell being practised is the three's bloom.
bool PractisingTheBloom() {
  const SpellListEntry* e = SpellAt(game.practisedSpell);
  return e && e->phase->role == PhaseRole::kBonus;
}

void AfterWendle(StageState& s) {
  WaveRecord& w = s.waves[size_t(kGroupWendle)];
  if (WaveCleared(s, kGroupWendle) && w.waveState != 3) {
    w.waveState = 3;
    if (bossState.bossesBeaten == kBossesInARow) StopMusic();
  }
  if (w.sinceCleared == kDecisionDelay) {
    if (bossState.bossesBeaten == kBossesInARow && SpringCondition()) OpenBloom(s);
    else EndOfChapter(true);
  }
  if (WaveStep(s, kGroupTrio)) trio::CreateBodies(s.groupCursor);
  WaveRecord& trio = s.waves[size_t(kGroupTrio)];
  if (WaveCleared(s, kGroupTrio) && trio.waveState != 3) {
    trio.waveState = 3;
    EndOfChapter(false);
  }
}

}  // namespace
}  // namespace chapter4

// The camera long past its turn into the sky, still turning; for the three's bloom, the view,
// background and music the bloom opens with.
void Chapter4BossScene() {
  using namespace chapter4;
  PlaceSkyDome();
  SetFog(false);
  if (PractisingTheBloom()) {
    BloomView();
    BloomBackAndMusic();
    return;
  }
  SetCameraPos(0, 0, 0);
  TurnOverhead();
  StartMusic(kMusicChapter4, false, true);
}

void Chapter4(StageState& s) {
  using namespace chapter4;
  if (s.stageFrame == 0) SetUp();
  if (s.stageFrame == kTitleFrame) NewStageTitle(kChapter4, 600);
  RunWaves(s);
  Cameo(s);
  CameraBeats(s);
  BossInARow(s, kTobriWarning, kTobriFrame, kGroupTobri, kBossTobri);
  FillAfterTobri(s);
  BossInARow(s, kGessaWarning, kGessaFrame, kGroupGessa, kBossGessa);
  FillAfterGessa(s);
  BossInARow(s, kWendleWarning, kWendleFrame, kGroupWendle, kBossWendle);
  AfterWendle(s);
}

}  // namespace qv
