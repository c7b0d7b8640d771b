// The final chapter's timeline. The listed beats (the set-up, the opening hundred, the two
// familiars and the phantoms that fill up after them, the title, Orvane) stand at their
// frames; the waves between them (waves.cpp) rise in density and variety, and the road's
// end after Orvane (finale.cpp) counts from the tick her group is cleared.
#include "stage/chapters/final/chapter_final.h"

#include "bosses/boss_factory.h"
#include "bosses/boss_registry.h"
#include "game/game_state.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_base.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/scene_preset.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/final/constants.h"
#include "stage/chapters/final/finale.h"
#include "stage/chapters/final/waves.h"
#include "stage/script_kit.h"
#include "stage/spell_list.h"

namespace qv {

namespace chapter_final {
namespace {

constexpr int kDomeSlot = 0, kRoadSlot = 10;
constexpr int kFamiliarGrace = 1550;
constexpr int kFillerInterval = 10, kFillerGrace = 120;
constexpr int kHandled = 3;

// ---- frame 0 ---------------------------------------------------------------------------

// The cherry road under an evening sky, the camera high over it looking down the road.
void SetUpScenery() {
  ResetCamera();
  PlaceBG3D(kModelSkyDome, kDomeSlot, 0, 0, 0);
  // Placed a wrap behind, so that its wrapping keeps the road's near end behind the camera.
  PlaceBG3D(kModelSakuraRoad, kRoadSlot, 0, 0, -kRoadWrap);
  BG3DSlot(kRoadSlot)->vel = {0, 0, -1.5f};
  SetBG3DWrap(kRoadSlot, kRoadWrap, 0, kRoadWrap);
  ApplyScenePreset({.camera = {.pos = {0, 260, -420}, .angles = Vec3f{32, 0, 0}, .nearPlane = 1, .farPlane = 2500},
                    .fog = {.colour = {90, 40, 90}, .start = 500, .end = 1400},
                    .light = {.range = 2500, .pos = {0, 300, -200}, .atten = {1.0f, 0, 0}},
                    .resolutionPercent = kCrowdedSceneryPercent});
}

void Opening(const StageState& s) {
  if (s.stageFrame != 0) return;
  SetUpScenery();
  StartMusic(kMusicChapterF, false, true);
  PlacePlayer(400, 450, 0, 0, 0);
}

// ---- the two familiars and the phantoms after them ---------------------------------------

void Familiars(StageState& s) {
  if (s.stageFrame == kFamiliarsFrame) {
    ArmWave(s, kGroupFamiliars, 1, kFamiliarsFrame, 0);
    routines::ShowPortrait(kPortraitFoe, kSysCutInShikigami, kWhite);
  }
  if (WaveStep(s, kGroupFamiliars)) {
    SpawnInWave(s, {.routine = kMoveBreathingOrbit, .kind = kAnimPibb, .polarity = kWhite, .grace = kFamiliarGrace,
                    .x = 400, .y = 300});
    SpawnInWave(s, {.routine = kMoveBreathingOrbit, .kind = kAnimLorn, .polarity = kBlack, .grace = kFamiliarGrace,
                    .x = 400, .y = 300, .angle = 180});
  }
  WaveRecord& w = s.waves[kGroupFamiliars];
  if (w.waveState != kHandled && WaveCleared(s, kGroupFamiliars)) {
    w.waveState = kHandled;
    routines::PortraitToPlayer();
    FillUpTo(s, kGroupFiller, kFillerDeadline, kFillerInterval);
  }
  if (WaveStep(s, kGroupFiller)) {
    SpawnInWave(s, {.routine = kMovePhantomCharge, .kind = kPhantom, .polarity = kWhite, .grace = kFillerGrace,
                    .x = 200, .y = -20, .angle = 90});
    SpawnInWave(s, {.routine = kMovePhantomCharge, .kind = kPhantom, .polarity = kBlack, .grace = kFillerGrace,
                    .x = 600, .y = -20, .angle = 90});
  }
}

// ---- the story on the road -------------------------------------------------------------

// The road still in bud with the great tree's shadow far ahead, after the opening hundred;
// the heroine's resolve, before Orvane's familiars; the great tree stirring, before the
// title. Each runs its length before the next event opens.
struct StoryBeat {
  int frame, text;
};
constexpr StoryBeat kStoryBeats[] = {{1150, 1}, {2450, 2}, {4100, 3}};

void StoryTexts(const StageState& s) {
  for (const StoryBeat& beat : kStoryBeats)
    if (s.stageFrame == beat.frame) NewChFText(beat.text);
}

void Orvane(StageState& s) {
  if (s.stageFrame == kOrvaneFrame) ArmWave(s, kGroupOrvane, 1, kOrvaneFrame, 0);
  if (WaveStep(s, kGroupOrvane)) CreateBoss(0, kBossOrvane, s.groupCursor, 0);
}

}  // namespace
}  // namespace chapter_final

void ChapterFinalBossScene() {
  const SpellListEntry* e = SpellAt(game.practisedSpell);
  // The great tree blooms at the road's end, after the countdown stopped the music.
  if (e && e->bossType == kBossDravel) return chapter_final::TreeScene();
  chapter_final::SetUpScenery();
  StartMusic(kMusicChapterF, false, true);
}

void ChapterFinal(StageState& s) {
  using namespace chapter_final;
  Opening(s);
  RunWaves(s);
  StoryTexts(s);
  Familiars(s);
  if (s.stageFrame == kTitleFrame) NewStageTitle(5, kTitleLength);
  Orvane(s);
  Finale(s);
}

}  // namespace qv
