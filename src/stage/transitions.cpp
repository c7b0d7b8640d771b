// Pending transitions (games start, move on and end only through them) and the screen fade
// that follows every one.
#include "platform/gfx.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"

namespace qv {

namespace {

constexpr int kFadeStep = 3;
constexpr int kRetryDelay = 90, kSpellRetryDelay = 10;

// The game ends and a menu scene takes over, with the title's music.
void LeaveGameFor(void (*scene)()) {
  scene();
  game.InGame = false;
  ResetSound();
  StopMusic();
  StartMusic(kMusicTitle, true, false);
}

void ToEnding(void (*change)()) {
  change();
  CreditNoShotClear();
  game.InGame = false;
}

void ExecuteTransition(int kind) {
  bool numbered = kind >= kToStart && kind < kToStart + kNumberedStartKinds;
  if (numbered || kind == kToSpellPractice) {
    ResetGameWorld();
    ToDummy();
    StartGame(transition.pendingChapter, transition.pendingRestart, transition.pendingReplaySlot,
              numbered ? kind - kToStart : int(kSpellPractice));
    transition.lastStartKind = kind;
    transition.pendingRestart = false;
    return;
  }
  switch (kind) {
    case kToNextChapter:
      ResetGameWorld();
      ToDummy();
      NextChapter();
      break;
    case kToContinue:
      ResetGameWorld();
      ToDummy();
      ContinueGame();
      break;
    case kToQuit:
      QuitProgram();
      break;
    case kToTitleScreen: LeaveGameFor(ToTitle); break;
    case kToSpellList: LeaveGameFor(ToSpellList); break;
    case kToBadEnding: ToEnding(ToBadEnding); break;
    case kToGoodEnding: ToEnding(ToGoodEnding); break;
    case kToExEnding: ToEnding(ToExEnding); break;
    default: break;  // an unknown kind only starts the fade
  }
}

}  // namespace

void RequestTitle() { RequestTransition(kToTitleScreen, 90, 0, -1, false); }
void RequestSpellList() { RequestTransition(kToSpellList, kSpellRetryDelay, 0, -1, false); }
void RequestContinue() { RequestTransition(kToContinue, 60, 0, -1, false); }

void RequestRetry() {
  // A spell is tried again and again: its retry skips the long fade.
  int delay = transition.lastStartKind == kToSpellPractice ? kSpellRetryDelay : kRetryDelay;
  RequestTransition(transition.lastStartKind, delay, 0, -1, false);
  transition.pendingRestart = true;
}

void ScreenFadeStep() {
  if (transition.fadeState == kScreenFadingIn) {
    int before = transition.fadeAlpha;
    transition.fadeAlpha -= kFadeStep;
    // A step from 3 lands exactly on 0, which is not below zero; testing the old value ends the
    // fade in that same step instead of one later.
    if (before == kFadeStep || transition.fadeAlpha < 0) {
      transition.fadeAlpha = 0;
      transition.fadeState = kScreenIdle;
      return;
    }
  } else if (transition.fadeState == kScreenFadingOut) {
    transition.fadeAlpha += kFadeStep;
    // After 252 comes 255, and the fade goes idle fully opaque. Drawing below depends on the alpha
    // alone, so the screen stays covered until a fade in begins.
    if (transition.fadeAlpha > 254) {
      transition.fadeAlpha = 255;
      transition.fadeState = kScreenIdle;
    }
  }
  if (transition.fadeAlpha == 0) return;
  plat::SetBlend(plat::kBlendAlpha, transition.fadeAlpha);
  uint32_t colour = transition.fadeWhite ? plat::Rgb(255, 255, 255) : plat::Rgb(0, 0, 0);
  plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, colour, true);
}

// Counts the delay down, one per call, then executes: a delay of 60 uses up 60 calls and the
// change happens on the 61st. The fade is set up after the change, so the new scene appears from
// full cover.
void PendingTransitionStep() {
  if (transition.pendingKind == kNoTransition) return;
  if (transition.pendingDelay > 0) {
    transition.pendingDelay -= 1;
    return;
  }
  UnblockPause();
  ExecuteTransition(transition.pendingKind);
  transition.fadeState = kScreenFadingIn;
  transition.fadeAlpha = 255;
  // The delay is already 0 here, so a kind left standing would execute again on the next call.
  transition.pendingKind = kNoTransition;
}

}  // namespace qv
