/*
 * Sets the shared `hud` values for which elements show and which portraits are in view. A
 * cross-fade starts by saving the present picture or colour as the previous one, so that copy has
 * to come before the new value is written. In the duel layout the main portrait fields hold the
 * boss, and the player's colour and fade move to the playerPortrait fields.
 */
#include "hud/hud_state.h"

#include <cstddef>

#include "player/player.h"

namespace qv {

HudState hud;

namespace {

// Writes every switch, so an element above `upTo` goes off even if it was on before.
void SwitchesOn(int upTo) {
  for (int i = 0; i < kHudElements; ++i) hud.hudSwitch[size_t(i)] = i <= upTo;
}

}  // namespace

int PlayerPortraitPolarity() { return player.switchTo != kNoPolarity ? player.switchTo : player.polarity; }

void HudReset() {
  hud.portraitMode = kPortraitPlayer;
  hud.portraitPrevId = hud.portraitId;
  SwitchesOn(kHudEnemyBar);
  hud.portraitId = kPlayerPortrait;
  hud.portraitPrevColour = hud.portraitColour;
  hud.portraitFade = 0;
  hud.portraitColour = PlayerPortraitPolarity();
}

void HudResetForStart() {
  hud.hpBarTarget = ZakoRef{};
  HudReset();
  // Must follow HudReset, which has just copied the last portrait and its colour into these two
  // fields.
  hud.portraitPrevId = 0;
  hud.portraitPrevColour = 0;
}

void HudForBoss() { SwitchesOn(kHudTimeLeft); }

void ShowPlayerPortrait() {
  hud.portraitPrevColour = hud.portraitColour;
  hud.portraitPrevId = hud.portraitId;
  hud.portraitMode = kPortraitPlayer;
  hud.portraitId = kPlayerPortrait;
  hud.portraitFade = 0;
  hud.portraitColour = PlayerPortraitPolarity();
}

void ShowBossPortrait(int colour) {
  hud.portraitPrevColour = hud.portraitColour;
  hud.portraitColour = colour;
  hud.portraitMode = kPortraitDuel;
  hud.portraitId = kSysCutInOrvane1;
  hud.playerPortraitPrevColour = hud.playerPortraitColour;
  hud.playerPortraitFade = 0;
  hud.playerPortraitColour = PlayerPortraitPolarity();
}

// Mode none or foe has no player portrait in view, so nothing changes there.
void PortraitOnSwitch() {
  if (hud.portraitMode == kPortraitDuel) {
    hud.playerPortraitPrevColour = hud.playerPortraitColour;
    hud.playerPortraitColour = PlayerPortraitPolarity();
    hud.playerPortraitFade = 0;
  } else if (hud.portraitMode == kPortraitPlayer) {
    // The picture stays the same; making it its own predecessor leaves only the colour to fade.
    hud.portraitPrevId = hud.portraitId;
    hud.portraitPrevColour = hud.portraitColour;
    hud.portraitColour = PlayerPortraitPolarity();
    hud.portraitFade = 0;
  }
}

}  // namespace qv
