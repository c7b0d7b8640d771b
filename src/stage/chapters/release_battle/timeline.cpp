// The release battle's timeline is its first frame: the cloud tunnel, the camera, fog and
// light, the battle's music looping, and the boss, whose battle lasts as long as the ship.
#include "stage/chapters/release_battle/release_battle.h"

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

constexpr int kTunnelSlot = 1;
constexpr int kBossSlot = 0, kBossGroup = 0;

void SetUpScenery() {
  ResetCamera();
  PlaceBG3D(kModelCloudPipe3, kTunnelSlot, 0, 0, 0);
  if (C_BGObj_3D* s = BG3DSlot(kTunnelSlot)) s->vel = {0, 0, 3};
  SetBG3DWrap(kTunnelSlot, 0, 0, 250);
  ApplyScenePreset({.camera = {.pos = {0, 30, 100}, .target = {0, -20, 0}, .nearPlane = 10, .farPlane = 1600},
                    .fog = {.colour = {0, 0, 50}, .start = 300, .end = 500},
                    .light = {.range = 1000, .atten = {1.3f, 0, 0}}});
}

void SetUpSceneAndMusic() {
  SetUpScenery();
  StartMusic(kMusicStoneLike, true, false);
}

}  // namespace

void ReleaseBattleBossScene() { SetUpSceneAndMusic(); }

void ChapterReleaseBattle(StageState& s) {
  if (s.stageFrame != 0) return;
  SetUpSceneAndMusic();
  CreateBoss(kBossSlot, kBossKaihou, kBossGroup, 0);
}

}  // namespace qv
