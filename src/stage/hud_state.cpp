/*
 * Holds the one display state and turns a polarity switch into a portrait fade: the shown colour
 * becomes the previous one, the new polarity replaces it and the fade restarts at 0 for the
 * drawing to play out.
 */
#include "stage/hud_state.h"

#include "player/player.h"

namespace qv {

HudState hud;

int PlayerPortraitPolarity() { return player.switchTo != kNoPolarity ? player.switchTo : player.polarity; }

void PortraitOnSwitch() {
  if (hud.portraitMode == 3) {
    hud.playerPortraitPrevColour = hud.playerPortraitColour;
    hud.playerPortraitColour = PlayerPortraitPolarity();
    hud.playerPortraitFade = 0;
  } else if (hud.portraitMode == 1) {
    hud.portraitPrevId = hud.portraitId;
    hud.portraitPrevColour = hud.portraitColour;
    hud.portraitColour = PlayerPortraitPolarity();
    hud.portraitFade = 0;
  }
}

}  // namespace qv
