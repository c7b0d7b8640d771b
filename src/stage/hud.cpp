// The frame, the portrait indicator and the score line; the other readouts are in
// hud_panels.cpp.
#include "stage/hud.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "assets/text.h"
#include "game/score.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/game_flow.h"
#include "stage/hud_backdrop.h"
#include "stage/hud_panels.h"

namespace qv {

namespace {

// Every portrait picture is drawn at full alpha unless it fades.
void AddPortrait(Backdrop& b, int id, int frame, double x, double y, int alpha) {
  b.Add({SysHandle(id, frame), x, y, alpha, false});
}

// The release battle's boss portrait, turned upside down about (720, 115).
void AddTurnedPortrait(Backdrop& b, int id, int frame, int alpha) { b.Add({SysHandle(id, frame), 720, 115, alpha, true}); }

// A portrait's name stands at its foot, from this far below its top.
constexpr int kPortraitNameTop = 450;
constexpr double kPortraitX = 550, kPortraitY = 100;

// One portrait cross-fading from the previous id and colour, 15 frames a change: the new
// one fades in over the old one, which stays opaque so that the frame's own lettering
// behind never shows through. At the foot the new name stands at once, alone: two names
// never stand over each other.
void AddSinglePortrait(Backdrop& b) {
  int nameTop = int(kPortraitY) + kPortraitNameTop;
  if (hud.portraitFade < 255 && hud.portraitPrevId != 0) {
    BackdropPiece old{SysHandle(hud.portraitPrevId, hud.portraitPrevColour), kPortraitX, kPortraitY, 255, false};
    old.bandBottom = nameTop;
    b.Add(old);
    if (hud.portraitId != 0) {
      BackdropPiece fading{SysHandle(hud.portraitId, hud.portraitColour), kPortraitX, kPortraitY, hud.portraitFade, false};
      fading.bandBottom = nameTop;
      b.Add(fading);
      BackdropPiece name = fading;
      name.alpha = 255;
      name.bandTop = nameTop;
      name.bandBottom = plat::kScreenH;
      b.Add(name);
    }
  } else if (hud.portraitId != 0) {
    AddPortrait(b, hud.portraitId, hud.portraitColour, kPortraitX, kPortraitY, hud.portraitFade);
  }
  hud.portraitFade = std::min(hud.portraitFade + 17, 255);
}

// Fades the previous colour out over the shown one; done, there is no previous any more.
void StepDuelFade(int& fade, int& prevColour) {
  // The single portrait rests at a fade of 255, but a finished duel fade rests at 0 with -1 as the
  // previous colour. From 0 the calls give 17, 34 and so on up to 238; the 15th reaches 255 and
  // resets both values.
  fade += 17;
  if (fade >= 255) {
    fade = 0;
    prevColour = -1;
  }
}

// The release battle: the player on the left, the boss turned upside down on the right.
void AddDuelPortraits(Backdrop& b) {
  AddPortrait(b, kPlayerPortrait, hud.playerPortraitColour, 580, 100, 255);
  if (hud.playerPortraitPrevColour != -1) {
    AddPortrait(b, kPlayerPortrait, hud.playerPortraitPrevColour, 580, 100, 255 - hud.playerPortraitFade);
    StepDuelFade(hud.playerPortraitFade, hud.playerPortraitPrevColour);
  }
  if (hud.portraitId == 0) return;
  AddTurnedPortrait(b, hud.portraitId, hud.portraitColour, 255);
  if (hud.portraitPrevColour != -1) {
    AddTurnedPortrait(b, hud.portraitId, hud.portraitPrevColour, 255 - hud.portraitFade);
    StepDuelFade(hud.portraitFade, hud.portraitPrevColour);
  }
}

void AddPortraits(Backdrop& b) {
  if (hud.portraitMode == kPortraitPlayer || hud.portraitMode == kPortraitFoe) AddSinglePortrait(b);
  else if (hud.portraitMode == kPortraitDuel) AddDuelPortraits(b);
}

// Reads only the first history entry, so it is the best score only as long as each category's list
// is kept best first. The range check keeps the index valid and lets an unknown category count as
// 0.
int64_t BestScore(int category) {
  if (category < 0 || category >= SettingsRecord::kCategories) return 0;
  return Settings.history[size_t(category)][0].score;
}

void DrawScoreLine() {
  const plat::Font& f = Fonts[1].handle;
  int64_t total = TotalScore();
  // Once the running total passes the stored best, both numbers climb together; the history itself
  // changes only when the result is recorded.
  std::string high = FmtGrouped(std::max(total, BestScore(game.category)));
  std::string now = FmtGrouped(total);
  HudText(190, 0, "最高得分", f);
  // Subtracting the width aligns the number to the right: it ends at x = 400 however many digits
  // it has, as the current score ends at 605.
  HudText(400 - plat::StringWidth(high, f), 0, high, f);
  HudText(432, 0, "得分", f);
  HudText(605 - plat::StringWidth(now, f), 0, now, f);
  HudText(0, 0, "■" + CategoryLabel(game.chapter, game.category), f);
}

}  // namespace

std::string CategoryLabel(int chapter, int category) {
  static const char* const kBattle[3] = {"解放合战 - 初心", "解放合战 - 熟练", "解放合战 - 狂气"};
  static const char* const kPlain[3] = {"初心", "熟练", "狂气"};
  if (chapter == kChapterPurpleWing) return "紫翼";
  if (category >= kSyosin && category <= kKyouki)
    return chapter == kChapterRelease ? kBattle[category] : kPlain[category];
  if (category == kTokubetu) return "特别";
  if (category >= kBattleSyosin && category <= kBattleKyouki) return kBattle[category - kBattleSyosin];
  if (category == kSiyoku) return "紫翼";
  return "";
}

void DrawHudBack() {
  Backdrop b;
  if (hud.hudSwitch[kHudFrame]) b.Add({SysHandle(kSysFlame, 0), 0, 0, 255, false});
  if (hud.hudSwitch[kHudPortrait]) AddPortraits(b);
  ShowBackdrop(b);
}

void DrawHud() {
  // While the player has no polarity, the last real one stays, so the dial and the life icon keep
  // a valid colour.
  if (player.polarity != kNoPolarity) hud.hudColour = player.polarity;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, 255);
  if (hud.hudSwitch[kHudScore]) DrawScoreLine();
  if (hud.hudSwitch[kHudCounters]) DrawCounters();
  if (hud.hudSwitch[kHudDial]) DrawDial();
  if (hud.hudSwitch[kHudEnemyBar]) DrawEnemyBar();
  if (hud.hudSwitch[kHudTimeLeft]) DrawTimeLeft();
  if (hud.hudSwitch[kHudSpringPanel]) DrawSpringPanel();
  if (hud.hudSwitch[kHudBattlePanel]) DrawBattlePanel();
  // Counts 0..8 and starts over, a cycle of nine draws. It is stepped after DrawDial has read it
  // and whether or not the dial is switched on.
  hud.hudFlash = hud.hudFlash >= 8 ? 0 : hud.hudFlash + 1;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, 255);
}

}  // namespace qv
