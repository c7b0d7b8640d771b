// The bosses' events: the title card with its cut-in, and the spell name.
#include <algorithm>

#include "assets/registry.h"
#include "enemies/zako.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"
#include "stage/event_classes.h"
#include "stage/hud.h"

namespace qv {

namespace {

struct CardLook {
  int name, cutIn, cutInFrame;
};

// By title number, and for the three heroines of chapter 4 by sub-number.
CardLook CardOf(int titleNo, int subNo) {
  switch (titleNo) {
    case 1: return {kSysNoxaName, kSysCutInNoxa2, 1};
    case 2: return {kSysPelmaName, kSysCutInPelma1, 0};
    case 3: return {kSysPairName, kSysCutInSorelBrisk1, 0};
    case 4: {
      constexpr CardLook heroines[3] = {
          {kSysTobriName, kSysCutInTobri, 1}, {kSysGessaName, kSysCutInGessa, 0}, {kSysWendleName, kSysCutInWendle, 0}};
      return heroines[size_t(std::clamp(subNo, 0, 2))];
    }
    case 5: return {kSysCh5Title, kSysCutInOrvane1, 1};
    default: return {kSysCh1Title, kSysCh1Subtitle, 0};
  }
}

struct SpellLook {
  int name, overlay;
};

SpellLook SpellOf(int titleNo) {
  switch (titleNo) {
    case 1: return {kSysNoxaSpell, kSysNoxaSpellOverlay};
    case 2: return {kSysPelmaSpell, kSysPelmaSpellOverlay};
    case 3: return {kSysPairSpell, kSysPairSpellOverlay};
    case 4: return {kSysHeroineSpell, kSysHeroineSpellOverlay};
    case 5: return {kSysOrvaneSpell, kSysOrvaneSpellOverlay};
    case 7: return {kSysKaihouSpell, kSysKaihouSpellOverlay};
    default: return {-1, -1};  // never used: the lookups report it and draw nothing
  }
}

int Clamped(int alpha) { return std::clamp(alpha, 0, 255); }

// The name's strip, 600 px tall, is scaled to the band between the time left and the
// boss's name, so that it covers neither.
constexpr double kSpellX = 710, kSpellPivotX = 32, kSpellPivotY = 300, kSpellHeight = 600;
constexpr double kSpellScale = (kSpellBandBottom - kSpellBandTop) / kSpellHeight;
constexpr double kSpellY = (kSpellBandTop + kSpellBandBottom) / 2;

void DrawSpellStrip(int id, int frame, double stretch) {
  plat::DrawRotaPivot(kSpellX, kSpellY, kSpellPivotX, kSpellPivotY, kSpellScale, kSpellScale * stretch, 0,
                      SysHandle(id, frame), true);
}

}  // namespace

bool C_EventBossText::Update() {
  if (count == 0) {
    alpha = 0;
    xOffset = 3;
  }
  if (count <= 3) {
    alpha += 64;
    stretch -= 1;
  }
  if (count <= 93) xOffset += 0.5;
  if (count >= 10 && count <= 20) band += 5;
  if (count >= 100 && count <= 110) band -= 5;
  if (count >= 100 && count <= 130) alpha -= 9;
  bool more = count < 130;
  ++count;
  return more;
}

void C_EventBossText::Draw() {
  CardLook look = CardOf(titleNo, subNo);
  int half = titleNo == 3 ? 2 * band : band;  // the pair's card is twice as tall
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendInvert, Clamped(alpha));
  plat::DrawBox(kFieldLeft, 300 - half, kFieldRight, 300 + half, plat::Rgb(255, 255, 255), true);
  plat::SetBlend(plat::kBlendAlpha, Clamped(alpha));
  if (count >= 20 && count <= 100) plat::DrawRota(count + 300, 300, 1.0, 0, SysHandle(look.name, 0), true);
  plat::DrawRotaPivot(800 + xOffset, 350, 300, 250, stretch, 1, 0, SysHandle(look.cutIn, look.cutInFrame), true);
}

bool C_EventSpell::Update() {
  if (count == 0) stretch = 5.0;
  if (count <= 7) stretch -= 0.5;
  ++count;
  if (!finishing) return true;
  alpha -= 15;
  return alpha - 15 >= 1;
}

void C_EventSpell::Draw() {
  SpellLook look = SpellOf(titleNo);
  plat::SetBlend(plat::kBlendAlpha, Clamped(alpha));
  plat::SetBright(255, 255, 255);
  DrawSpellStrip(look.name, spellNo, stretch);
  const C_ZakoObj* b = boss.Get();
  int polarity = b ? b->polarity : kNoPolarity;
  if (polarity == kWhite) plat::SetBright(0, 255, 255);
  else if (polarity == kBlack) plat::SetBright(255, 0, 255);
  DrawSpellStrip(look.overlay, spellNo, stretch);
  plat::SetBright(255, 255, 255);
}

}  // namespace qv
