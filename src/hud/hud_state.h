// The head-up display's values: which elements are shown, the enemy hit-point bar's
// subject, the portrait indicator, and the few animation values the drawing steps.
#pragma once
#include <array>

#include "assets/asset_ids.h"
#include "enemies/zako_ref.h"

namespace qv {

// Elements by switch number.
enum HudElement : int {
  kHudFrame = 0,
  kHudPortrait,
  kHudScore,
  kHudCounters,
  kHudDial,
  kHudEnemyBar,
  kHudTimeLeft,
  kHudSpringPanel,
  kHudBattlePanel,
  kHudElements
};

// What the portrait indicator shows.
enum PortraitMode : int { kPortraitNone = 0, kPortraitPlayer = 1, kPortraitFoe = 2, kPortraitDuel = 3 };

struct HudState {
  std::array<bool, kHudElements> hudSwitch{};
  int hudColour = 0;     // the player's polarity as last seen with one
  int hudFlash = 0;      // 0..8, one step a drawn frame
  double dialAngle = 0;  // degrees
  ZakoRef hpBarTarget;   // the enemy last damaged
  int hpBarAlpha = 0;
  int portraitMode = kPortraitNone;
  int portraitId = 0, portraitPrevId = 0;
  int portraitColour = 0, portraitPrevColour = 0;
  int portraitFade = 0;
  int playerPortraitColour = 0, playerPortraitPrevColour = -1, playerPortraitFade = 0;

  template <class V>
  void Fields(V& v) const {
    v("hudSwitch", hudSwitch);
    v("hudColour", hudColour);
    v("hudFlash", hudFlash);
    v("dialAngle", dialAngle);
    v("hpBarTarget", hpBarTarget);
    v("hpBarAlpha", hpBarAlpha);
    v("portraitMode", portraitMode);
    v("portraitId", portraitId);
    v("portraitPrevId", portraitPrevId);
    v("portraitColour", portraitColour);
    v("portraitPrevColour", portraitPrevColour);
    v("portraitFade", portraitFade);
    v("playerPortraitColour", playerPortraitColour);
    v("playerPortraitPrevColour", playerPortraitPrevColour);
    v("playerPortraitFade", playerPortraitFade);
  }
};
extern HudState hud;

// The player's cut-in picture.
constexpr int kPlayerPortrait = kSysCutInCali;

// The player's polarity for the portraits: the one being switched to during a switch.
int PlayerPortraitPolarity();
// The defaults of a game, continue or chapter start: elements 0..5 on, the player's portrait
// cross-fading in from the one shown before.
void HudReset();
// As HudReset, but with nothing to fade from (a fresh game).
void HudResetForStart();
// Elements 0..6 on and 7..8 off: a boss fight with its time left.
void HudForBoss();
void ShowPlayerPortrait();
// The release battle's duel layout, the boss in colour c.
void ShowBossPortrait(int colour);
// The player switched polarity: the portrait in view cross-fades to the new one.
void PortraitOnSwitch();

}  // namespace qv
