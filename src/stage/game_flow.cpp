#include "stage/game_flow.h"

#include "app/menu_system.h"
#include "app/program.h"
#include "app/scene_changes.h"
#include "bosses/boss.h"
#include "input/buttons.h"
#include "objects/obj_list.h"
#include "persist/random.h"
#include "persist/replay_lists.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "stage/stage_state.h"

namespace qv {

GameFlow game;
PendingTransition transition;

namespace {

// The per-tick reseed: a chapter's random numbers depend only on the seed, the frame and the
// buttons, which is what lets a replay be watched from any chapter.
void SeedTick() { SeedRandom(uint32_t(game.seedBase) + uint32_t(stage.stageFrame)); }

// The game is frozen while paused or halted; in the game-over state it keeps running.
bool Frozen() { return MenuSystem.gameState == 1 || MenuSystem.gameState == 2; }

void RunStageScript() {
  if (game.chapter < 0 || game.chapter >= int(stageScripts.size())) return;
  if (StageScript script = stageScripts[size_t(game.chapter)]) script(stage);
}

void BossTimerStep() {
  if (bossState.bossTimerOn && bossState.bossTimer > 0) bossState.bossTimer -= 1;
}

void StageCountdownStep() {
  if (game.stageCountdown != 0) game.stageCountdown -= 1;
}

ChapterRecord SummedCounters() {
  ChapterRecord sum = game.current;
  for (size_t c = 1; c < game.chapterRecords.size(); ++c) {
    const ChapterRecord& r = game.chapterRecords[c];
    sum.springCount += r.springCount;
    sum.absorbCount += r.absorbCount;
    sum.killCount += r.killCount;
    sum.kaihouCount += r.kaihouCount;
  }
  return sum;
}

}  // namespace

void GameTick() {
  if (!game.InGame) return;
  SeedTick();
  if (Frozen()) return;
  UpdateGameInput(game.replayPlayback, stage.stageFrame, game.chapter);
  RunStageScript();
  stage.stageFrame += 1;
  ObjList_Update();
  BossTimerStep();
  MusicSyncStep();
  StageCountdownStep();
}

int64_t TotalScore() {
  int64_t total = game.current.score;
  for (size_t c = 1; c < game.chapterRecords.size(); ++c) total += game.chapterRecords[c].score;
  return total;
}

int ChapterSpringRate(const ChapterRecord& r) {
  return r.springCount / 100 + r.absorbCount / 50 + r.killCount / 10 + r.kaihouCount / 10;
}

int TotalSpringRate() { return ChapterSpringRate(SummedCounters()); }

void RequestTransition(int kind, int delay, int chapter, int replaySlot, bool white) {
  transition.pendingKind = kind;
  transition.pendingDelay = delay;
  transition.pendingChapter = chapter;
  transition.pendingReplaySlot = replaySlot;
  transition.fadeWhite = white;
}

void RequestTitle() { RequestTransition(9, 90, 0, -1, false); }

void ScreenFadeStep() {
  if (transition.fadeState == 1) {
    int before = transition.fadeAlpha;
    transition.fadeAlpha -= 3;
    if (before == 3 || transition.fadeAlpha < 0) {
      transition.fadeAlpha = 0;
      transition.fadeState = 0;
      return;
    }
  } else if (transition.fadeState == 2) {
    transition.fadeAlpha += 3;
    if (transition.fadeAlpha > 254) {
      transition.fadeAlpha = 255;
      transition.fadeState = 0;
    }
  }
  if (transition.fadeAlpha == 0) return;
  plat::SetBlend(plat::kBlendAlpha, transition.fadeAlpha);
  uint32_t colour = transition.fadeWhite ? plat::Rgb(255, 255, 255) : plat::Rgb(0, 0, 0);
  plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, colour, true);
}

void PendingTransitionStep() {
  if (transition.pendingKind == 0) return;
  if (transition.pendingDelay > 0) {
    transition.pendingDelay -= 1;
    return;
  }
  MenuSystem.pauseBlocked = false;
  switch (transition.pendingKind) {
    case 8:
      app.QuitRequested = true;
      break;
    case 9:
      ToTitle();
      game.InGame = false;
      ResetSound();
      StopMusic();
      StartMusic(0, true, false);
      break;
    default:
      break;
  }
  transition.fadeState = 1;
  transition.fadeAlpha = 255;
  transition.pendingKind = 0;
}

}  // namespace qv
