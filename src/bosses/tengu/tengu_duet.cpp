#include "bosses/tengu/tengu_duet.h"

#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_pool.h"
#include "bosses/tengu/tengu.h"
#include "enemies/zako_support.h"
#include "platform/debug_text.h"

namespace qv::tengu {

namespace {

constexpr double kMiddleX = 400;
constexpr int kExplosionsEnd = 240;  // of the common defeat

C_TenguObj* SorelOf(C_BossObj& brisk) { return dynamic_cast<C_TenguObj*>(Leader(brisk)); }

// Only her body changes colour: the portrait shows Sorel's.
void TakeOtherColour(C_BossObj& brisk, const C_BossObj& sorel) {
  // Equal colours mean Sorel has switched since the last tick, so the flash is added once per
  // switch, not every tick.
  if (brisk.polarity != sorel.polarity) return;
  brisk.polarity = brisk.colour = 1 - sorel.polarity;
  brisk.switchFlash += 5;
}

// Once fallen, she stays fallen, however deep the last hit took the pool.
void TakeHitPoints(C_BossObj& brisk, const C_BossObj& sorel) {
  if (Fallen(sorel)) {
    if (!Tengu(brisk).fallen) Tengu(brisk).fallen = FollowLeaderDeath(brisk);
    return;
  }
  Tengu(brisk).fallen = false;
  brisk.hp = FightsOnPool(sorel) ? bossState.sharedBossHp : sorel.hp;
}

// Brisk's share of the defeat's show, beside Sorel.
void FallBeside(C_BossObj& brisk, const C_BossObj& sorel) {
  if (sorel.age == 1) brisk.MoveTo(kRestMove, kMiddleX + kRestOffset, kRestY);
  if (sorel.age <= kExplosionsEnd) DefeatBlast(brisk);
  if (sorel.age == kExplosionsEnd) ShockWave(brisk.x, brisk.y, 50, 90, 400, 3, brisk.polarity);
}

}  // namespace

C_BossObj* PartnerOf(const C_BossObj& sorel) {
  C_BossObj* b = bossPool.objects[size_t(kBrisk)].get();
  // Slot 1 may hold Sorel herself or a body led by another boss; neither counts as her partner.
  if (!b || !b->alive || b == &sorel || Leader(*b) != &sorel) return nullptr;
  return b;
}

bool Fallen(const C_BossObj& sorel) { return sorel.routineNo == kFinalStand && Tengu(sorel).fallen; }

bool FightsOnPool(const C_BossObj& sorel) {
  switch (sorel.routineNo) {
    case kEntrance:
    case kBonusEntrance: return false;
    case kFinalStand: return !Tengu(sorel).fallen;
    default: return true;
  }
}

void FollowSorel(C_BossObj& brisk) {
  C_TenguObj* sorel = SorelOf(brisk);
  if (!sorel || !sorel->alive) {
    if (!brisk.leaderLife.IsSet()) plat::DebugLine("Tengu: Brisk has no Sorel to follow");
    brisk.alive = false;  // the pair leaves together
    return;
  }
  brisk.routineNo = sorel->routineNo;
  brisk.age = sorel->age;
  brisk.invincible = sorel->invincible;
  brisk.noContact = sorel->noContact;
  brisk.eraseBullets = sorel->eraseBullets;
  brisk.alpha = sorel->alpha;
  TakeOtherColour(brisk, *sorel);
  TakeHitPoints(brisk, *sorel);
  if (Fallen(*sorel)) FallBeside(brisk, *sorel);
}

void ToPosts(C_BossObj& sorel, int frames, const Posts& posts) {
  // With posts {110, 100, 50} Sorel goes to (290, 100) and Brisk to (510, 150).
  sorel.EaseMove(frames, kMiddleX - posts.dx, posts.y);
  if (C_BossObj* brisk = PartnerOf(sorel)) brisk->EaseMove(frames, kMiddleX + posts.dx, posts.y + posts.briskDrop);
}

void PlaceOnPosts(C_BossObj& sorel, const Posts& posts) {
  sorel.Stop();
  sorel.x = kMiddleX - posts.dx;
  sorel.y = posts.y;
  if (C_BossObj* brisk = PartnerOf(sorel)) {
    brisk->Stop();
    brisk->x = kMiddleX + posts.dx;
    brisk->y = posts.y + posts.briskDrop;
  }
}

}  // namespace qv::tengu
