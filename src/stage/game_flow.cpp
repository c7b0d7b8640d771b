#include "stage/game_flow.h"

#include "app/menu_system.h"
#include "app/program.h"
#include "app/scene_changes.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace qv {

GameFlow game;
PendingTransition transition;

void GameTick() {
  if (!game.InGame) return;
}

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
