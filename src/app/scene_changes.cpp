#include "stage/scene_changes.h"

#include "app/menu_system.h"
#include "app/program.h"
#include "scenes/dummy.h"
#include "scenes/scene_factory.h"
#include "scenes/menu.h"
#include "scenes/spell_list.h"
#include "stage/game_flow.h"

namespace qv {

namespace {

// The overlays over a finished game: the screen darkens to black over 60 frames.
void ToOverlay(TaskPtr scene) {
  MenuSystem.nextScene = std::move(scene);
  MenuSystem.FadeAlphaTo(255, 60);
  MenuSystem.backdropOn = false;
}

}  // namespace

void ToTitle() {
  MenuSystem.nextScene = NewTitle(&MenuSystem);
  MenuSystem.MoveTo(400, 300);
  MenuSystem.ZoomTo(1.0);
  MenuSystem.FadeAlphaTo(255, 90);
  MenuSystem.backdropOn = true;
  MenuSystem.gameState = kGameHalted;
}

// The backdrop comes back as the practice screen showed it when the game started.
void ToSpellList() {
  const MenuItem& practice = MenuItemAt(kPracticeItem);
  MenuSystem.ChangeScene(NewSpellList(&MenuSystem, game.practisedSpell), practice.targetX, practice.targetY, kMenuZoom,
                         kMenuBackdropAlpha, true);
  MenuSystem.gameState = kGameHalted;
}

void ToDummy() {
  MenuSystem.nextScene = std::make_unique<C_Dummy>(&MenuSystem);
  MenuSystem.FadeAlphaTo(0, 30);
  MenuSystem.backdropOn = false;
  MenuSystem.gameState = kGameRunning;
}

void ToGameOver() {
  ToOverlay(NewGameOver(&MenuSystem));
  MenuSystem.gameState = kGameOverRunning;
}

void ToResult(int choice) {
  ToOverlay(NewResult(&MenuSystem, game.replayPlayback ? kResultThenTitle : choice));
  MenuSystem.gameState = kGameHalted;
  RecordResult();
}

// The three endings leave gameState alone, so the game beneath stays frozen or running as it was.
void ToBadEnding() { ToOverlay(NewBadEnding(&MenuSystem)); }
void ToGoodEnding() { ToOverlay(NewGoodEnding(&MenuSystem)); }
void ToExEnding() { ToOverlay(NewExEnding(&MenuSystem)); }

bool PauseAllowed() { return !MenuSystem.pauseBlocked && MenuSystem.gameState == kGameRunning; }
void OpenPauseMenu() { MenuSystem.ChangeOverlay(NewPauseMenu(&MenuSystem), 200, kGamePaused); }
bool GameFrozen() { return MenuSystem.gameState == kGamePaused || MenuSystem.gameState == kGameHalted; }
bool PlayUninterrupted() {
  return game.InGame && MenuSystem.gameState == kGameRunning && !MenuSystem.nextScene &&
         transition.pendingKind == kNoTransition;
}
void UnblockPause() { MenuSystem.pauseBlocked = false; }
void QuitProgram() { app.QuitRequested = true; }

}  // namespace qv
