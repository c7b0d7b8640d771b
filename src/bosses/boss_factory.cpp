#include "bosses/boss_factory.h"

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss_pool.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "platform/debug_text.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr int kAnimStep = 6;

void SetUp(C_BossObj& b, const BossDescriptor& d, int slot, int startArg) {
  SetupObj(b, kImgNone, d.polarity, slot, 255, plat::kBlendAlpha, d.x, d.y, 0, 0, 1.0);
  b.hp = 0;
  b.layer = kLayerBosses;
  if (d.body != kAnimNone) {
    TakeAnimSet(b, d.body);
    b.animStep = kAnimStep;
  }
  b.invincible = kInvincibleForGood;
  b.noContact = d.noContact;
  if (d.setUp) d.setUp(b, slot, startArg);
}

}  // namespace

// The hit box is worked out once, from the scale at this call; a scale set later does not resize
// it. The set itself stays in `assets`, and the boss only points at it.
void TakeAnimSet(C_BossObj& b, int set) {
  if (set == kAnimNone) return;
  const AnimSet& s = assets.anims[size_t(set)];
  b.animSet = &s;
  b.animCount = s.anims[0].second;
  b.hitW = int(b.scale * s.hitW);
  b.hitH = int(b.scale * s.hitH);
}

C_BossObj* CreateBoss(int slot, int type, int group, int startArg) {
  if (slot < 0 || slot >= C_Boss::capacity) return nullptr;
  bossPool.Place(slot, nullptr);
  if (type < 0 || type >= kBossTypes) {
    plat::DebugLine("BOSS指定ミス");
    return nullptr;
  }
  const BossDescriptor& d = BossOf(type);
  C_BossObj* b = bossPool.Place(slot, d.make());
  b->descriptor = &d;
  SetUp(*b, d, slot, startArg);
  if (group >= 0 && group < 100) {
    b->group = group;
    zakoState.zakoGroupCount[size_t(group)] += 1;
  } else {
    b->group = -1;
    plat::DebugLine("ZAKO ランクオーバー");
  }
  bossState.bossTimer = 0;
  bossState.bossTimerOn = true;
  ObjList_Push(b);
  return b;
}

}  // namespace qv
