// The head-up display's values that the game world sets: the enemy hit-point bar's subject
// and the portrait indicator the player's polarity switch changes.
#pragma once
#include "enemies/zako_ref.h"

namespace qv {

struct HudState {
  ZakoRef hpBarTarget;  // the enemy last damaged
  int hpBarAlpha = 0;
  int portraitMode = 0;  // 0 none; 1 or 2 one portrait; 3 the duel layout
  int portraitId = 0, portraitPrevId = 0;
  int portraitColour = 0, portraitPrevColour = 0;
  int portraitFade = 0;
  int playerPortraitColour = 0, playerPortraitPrevColour = -1, playerPortraitFade = 0;
};
extern HudState hud;

// The player's polarity for the portraits: the one being switched to during a switch.
int PlayerPortraitPolarity();
// The player switched polarity: the portrait in view cross-fades to the new one.
void PortraitOnSwitch();

}  // namespace qv
