// The purple-wing battle's timeline: the tunnels and the camera at frame 0, then at 100 the
// boss and her music. The battle ends with her (siyoku.cpp).
#include "stage/chapters/purple_wing/purple_wing.h"

#include "assets/asset_ids.h"
#include "bosses/boss.h"
#include "bosses/boss_factory.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/dimension_pipes.h"
#include "stage/script_kit.h"

namespace qv {

namespace {

constexpr int kBossAt = 100;
constexpr int kBossSlot = 0, kBossGroup = 0;

// Violet pipes turning against each other.
constexpr DimensionPipe kPipes[3] = {
    {10, -3, 0.15f, 0.4f, 0.12f, 0.6f, 0},
    {11, -5, -0.25f, 0.25f, 0.06f, 0.4f, 7.5f},
    {12, -5, 0.35f, 0.5f, 0.25f, 0.65f, 15},
};

void SetUpScenery() {
  PlaceDimensionPipes(kPipes, {.colour = {30, 0, 40}, .start = 500, .end = 1500});
}

void StartBattleMusic() { StartMusic(kMusicPurpleWing, true, false); }

}  // namespace

void PurpleWingBossScene() {
  SetUpScenery();
  bossState.bossesBeaten = 0;
  StartBattleMusic();
}

void ChapterPurpleWing(StageState& s) {
  if (s.stageFrame == 0) {
    SetUpScenery();
    PlacePlayer(400, 450, 0, 0, 0);
    bossState.bossesBeaten = 0;
  }
  if (s.stageFrame == kBossAt) {
    CreateBoss(kBossSlot, kBossSiyoku, kBossGroup, 0);
    StartBattleMusic();
  }
}

}  // namespace qv
