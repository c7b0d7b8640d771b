// Chapter 3's timeline. The listed beats (the set-up and music, the opening formation, the
// waterfall, the title, the dusk, the weaving column, the second mid-boss and the fairies
// after it, the warning, the two bodies with the current stilled and the boss theme) stand
// at their frames; the waves between them (waves.cpp), a first mid-boss among them, rise
// in density and variety with the same idioms.
#include "stage/chapters/chapter3/chapter3.h"

#include "bosses/boss_factory.h"
#include "enemies/zako_support.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/chapter3/constants.h"
#include "stage/chapters/chapter3/scenery.h"
#include "stage/chapters/chapter3/waves.h"
#include "hud/events.h"
#include "stage/script_kit.h"

namespace qv {

namespace chapter3 {
namespace {

void Opening(const StageState& s) {
  if (s.stageFrame != 0) return;
  StartMusic(kMusicChapter3, false, true);
  PlacePlayer(400, 450, 0, 0, 0);
}

// Sorel in slot 0 leads Brisk in slot 1; both wait out of reach until their entrance
// moves them off the spot the factory puts them on.
void CreatePair(int group) {
  C_BossObj* sorel = CreateBoss(0, kBossTengu, group, 0);
  C_BossObj* brisk = CreateBoss(1, kBossTengu, group, 0);
  if (!sorel || !brisk) return;
  SetLeader(*brisk, sorel);
  sorel->noContact = brisk->noContact = true;
}

void BossMusic() { StartMusic(kMusicBoss, true, false); }

void BossBeats(StageState& s) {
  if (s.stageFrame == kWarningFrame) NewWarning();
  if (s.stageFrame == kBossFrame) {
    ArmWave(s, kGroupBoss, 1, kBossFrame, 0);
    BossMusic();
  }
  if (WaveStep(s, kGroupBoss)) CreatePair(s.groupCursor);
}

}  // namespace
}  // namespace chapter3

void Chapter3BossScene() {
  using namespace chapter3;
  SceneryAtTheBoss();
  BossMusic();
}

void Chapter3(StageState& s) {
  using namespace chapter3;
  Opening(s);
  SceneryBeats(s);
  if (s.stageFrame == kTitleFrame) NewStageTitle(3, kTitleLength);
  OpeningFormation(s);
  RunWaves(s);
  FirstMidBoss(s);
  WeavingColumn(s);
  SecondMidBoss(s);
  Current(s);
  BossBeats(s);
}

}  // namespace qv
