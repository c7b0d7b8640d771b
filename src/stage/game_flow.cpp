// The game tick and the values derived from the chapter records.
#include "stage/game_flow.h"

#include "bosses/boss.h"
#include "game/score.h"
#include "hud/events.h"
#include "input/buttons.h"
#include "objects/obj_list.h"
#include "persist/random.h"
#include "persist/replay_lists.h"
#include "platform/platform.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "stage/chapters/chapters.h"
#include "stage/scene_changes.h"
#include "stage/spell_practice.h"
#include "world/stage_state.h"

namespace qv {

namespace {

// The per-tick reseed: a chapter's random numbers depend only on the seed, the frame and the
// buttons, which is what lets a replay be watched from any chapter.
void SeedTick() { SeedRandom(uint32_t(game.seedBase) + uint32_t(stage.stageFrame)); }

// The pause button, or the window losing focus in a live game (a game must not be lost
// while the player looks away; a replay just plays on). A loss noticed while the pause
// cannot open waits until it can.
bool PauseAsked() {
  if (input.ButtonHold[kBtnPause] == 1) return true;
  return !game.replayPlayback && plat::TakeFocusLoss();
}

// The pause menu freezes the game at once.
void PauseCheck() {
  if (!PauseAllowed() || !PauseAsked()) return;
  StopMusic();
  OpenPauseMenu();
}

// The player's miss with no lives left, signalled during the objects' update.
void OutOfLivesCheck() {
  if (!game.outOfLives) return;
  game.outOfLives = false;
  ToGameOver();
}

void RunStageScript() {
  if (game.gameKind == kSpellPractice) {
    SpellPracticeScript(stage);
    return;
  }
  if (game.chapter < 0 || game.chapter >= int(stageScripts.size())) return;
  if (StageScript script = stageScripts[size_t(game.chapter)]) script(stage);
}

void BossTimerStep() {
  if (bossState.bossTimerOn && bossState.bossTimer > 0) bossState.bossTimer -= 1;
}

void StageCountdownStep() {
  if (game.stageCountdown != 0) game.stageCountdown -= 1;
}

}  // namespace

void GameTick() {
  if (!game.InGame) return;
  SeedTick();
  PauseCheck();
  if (GameFrozen()) return;
  UpdateGameInput(game.replayPlayback, stage.stageFrame, game.chapter);
  RunStageScript();
  UpdateWaves();
  stage.stageFrame += 1;
  UpdateEvent();
  ObjList_Update();
  SpellsStep();
  OutOfLivesCheck();
  UpdateCamera();
  BossTimerStep();
  MusicSyncStep();
  StageCountdownStep();
}

void GamePauseCheck() {
  if (!game.InGame) return;
  SeedTick();
  PauseCheck();
}

ChapterResult ResultCode() {
  if (!game.bossBeaten) return kResultNone;
  if (game.noShot) return kResultNoShot;
  if (game.category == kTokubetu) return kResultFinale;
  if (game.chapter == kChapterPurpleWing) return kResultVictory;
  if (game.bloomPoints > 0) return kResultFullBloom;
  if (SpringCondition()) return kResultBloom;
  return kResultBud;
}

const char* ResultName(int code) {
  static const char* const kNames[kResultCount] = {"－", "蕾", "開花", "満開", "食通", "終幕", "勝利"};
  return code >= 0 && code < kResultCount ? kNames[code] : kNames[kResultNone];
}

}  // namespace qv
