// The bosses' events: the title card with its cut-in, and the spell name.
#include <algorithm>

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss_registry.h"
#include "enemies/zako.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"
#include "stage/event_classes.h"

namespace qv {

namespace {

// The card of the boss with this title (and, for the three heroines, this sub-number); the
// first chapter's title for a title no boss shows a card for.
TitleCard CardOf(int titleNo, int subNo) {
  for (const BossDescriptor* d : AllBosses())
    if (int(d->title) == titleNo && d->titleSub == subNo && d->card.name != kNoPicture) return d->card;
  return {.name = kSysCh1Title, .cutIn = kSysCh1Subtitle};
}

// The sheet of the bosses with this title; none for another (the lookups report it and
// draw nothing).
SpellSheet SpellOf(int titleNo) {
  for (const BossDescriptor* d : AllBosses())
    if (int(d->title) == titleNo && d->spells.names != kNoPicture) return d->spells;
  return {};
}

int Clamped(int alpha) { return std::clamp(alpha, 0, 255); }

}  // namespace

// Runs 131 updates, counts 0 to 130. The card arrives in four ticks, with alpha reaching 256 and
// stretch falling from 5 to 1; the band opens by 5 over 11 ticks to 55 and closes the same way
// from 100.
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
  // 31 steps of 9 take 279 from 256, so alpha ends at -23; Draw has to clamp it at both ends.
  if (count >= 100 && count <= 130) alpha -= 9;
  bool more = count < 130;
  ++count;
  return more;
}

void C_EventBossText::Draw() {
  TitleCard look = CardOf(titleNo, subNo);
  int half = look.tall ? 2 * band : band;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendInvert, Clamped(alpha));
  plat::DrawBox(kFieldLeft, 300 - half, kFieldRight, 300 + half, plat::Rgb(255, 255, 255), true);
  plat::SetBlend(plat::kBlendAlpha, Clamped(alpha));
  if (count >= 20 && count <= 100) plat::DrawRota(count + 300, 300, 1.0, 0, SysHandle(look.name, 0), true);
  plat::DrawRotaPivot(800 + xOffset, 350, 300, 250, stretch, 1, 0, SysHandle(look.cutIn, look.cutInFrame), true);
}

bool C_EventSpell::Update() {
  if (count == 0) stretch = 5.0;
  // Eight steps of 0.5 bring the stretch from 5 to exactly 1, the resting size.
  if (count <= 7) stretch -= 0.5;
  ++count;
  // The name stays up for as long as the spell lasts; nothing but Finish starts the fade.
  if (!finishing) return true;
  alpha -= 15;
  // Ends on the 16th fading tick, when alpha has gone from 255 to 15; the last value drawn is 30.
  return alpha - 15 >= 1;
}

void C_EventSpell::Draw() {
  SpellSheet look = SpellOf(titleNo);
  plat::SetBlend(plat::kBlendAlpha, Clamped(alpha));
  plat::SetBright(255, 255, 255);
  plat::DrawRotaPivot(710, 300, 32, 300, 1, stretch, 0, SysHandle(look.names, spellNo), true);
  const C_ZakoObj* b = boss.Get();
  int polarity = b ? b->polarity : kNoPolarity;
  if (polarity == kWhite) plat::SetBright(0, 255, 255);
  else if (polarity == kBlack) plat::SetBright(255, 0, 255);
  plat::DrawRotaPivot(710, 300, 32, 300, 1, stretch, 0, SysHandle(look.overlay, spellNo), true);
  plat::SetBright(255, 255, 255);
}

}  // namespace qv
