#include "bosses/boss_factory.h"

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss_pool.h"
#include "bosses/cali/cali.h"
#include "bosses/dravel/dravel.h"
#include "bosses/gessa/gessa.h"
#include "bosses/kaihou/kaihou.h"
#include "bosses/noxa/noxa.h"
#include "bosses/orvane/orvane.h"
#include "bosses/pelma/pelma.h"
#include "bosses/siyoku/siyoku.h"
#include "bosses/tengu/tengu.h"
#include "bosses/tobri/tobri.h"
#include "bosses/wendle/wendle.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "platform/debug_text.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr int kAnimStep = 6;
constexpr int kCombinedFight = 10;      // chapter 4's three together
constexpr int kSiyokuHitRadius = 20;

struct TypeRow {
  double x, y;
  int polarity;  // slot 0's; a second body of the two-bodied boss takes the other
  int animSet;   // kAnimNone for a boss that draws itself
};

constexpr TypeRow kTypes[kBossTypes] = {
    {400, 150, kBlack, kAnimNoxa},    {400, 150, kWhite, kAnimPelma},  {400, 300, kWhite, kAnimSorel},
    {400, 0, kBlack, kAnimTobri},     {400, 0, kWhite, kAnimGessa},    {400, 0, kWhite, kAnimWendle},
    {400, 0, kWhite, kAnimOrvane},    {400, 0, kBlack, kAnimNone},     {400, 150, kBlack, kAnimCalith},
    {400, 100, kBlack, kAnimCalith},  {400, 0, kWhite, kAnimOrvane},
};

std::unique_ptr<C_BossObj> Make(int type) {
  if (type == kBossNoxa) return std::make_unique<C_NoxaObj>();
  if (type == kBossCali) return std::make_unique<C_CaliObj>();
  if (type == kBossSiyoku) return std::make_unique<C_SiyokuObj>();
  if (type == kBossKaihou) return std::make_unique<C_KaihouObj>();
  if (type == kBossPelma) return std::make_unique<C_PelmaObj>();
  if (type == kBossTengu) return std::make_unique<C_TenguObj>();
  if (type == kBossOrvane) return std::make_unique<C_OrvaneObj>();
  if (type == kBossDravel) return std::make_unique<C_DravelObj>();
  if (type == kBossTobri) return std::make_unique<C_TobriObj>();
  if (type == kBossGessa) return std::make_unique<C_GessaObj>();
  return std::make_unique<C_WendleObj>();
}

void TakeAnimSet(C_BossObj& b, int set) {
  if (set == kAnimNone) return;
  const AnimSet& s = assets.anims[size_t(set)];
  b.animSet = &s;
  b.animCount = s.anims[0].second;
  b.hitW = int(b.scale * s.hitW);
  b.hitH = int(b.scale * s.hitH);
}

void SetUp(C_BossObj& b, int type, int slot, int startArg) {
  TypeRow row = kTypes[type];
  bool secondBody = type == kBossTengu && slot != 0;
  int polarity = secondBody ? kBlack : row.polarity;
  int index = type == kBossNoxa || type == kBossPelma ? 0 : slot;
  SetupObj(b, kImgNone, polarity, index, 255, plat::kBlendAlpha, row.x, row.y, 0, 0, 1.0);
  b.hp = 0;
  b.layer = kLayerBosses;
  if (type == kBossDravel) {
    b.invincible = kInvincibleForGood;
    b.noContact = false;
    b.hitW = b.hitH = 0;
    return;
  }
  TakeAnimSet(b, secondBody ? kAnimBrisk : row.animSet);
  b.animStep = kAnimStep;
  b.invincible = type == kBossKaihou ? 0 : kInvincibleForGood;
  b.noContact = type == kBossNoxa || type == kBossKaihou || type == kBossCali || type == kBossSiyoku;
  switch (type) {
    case kBossNoxa:
      b.scale = 0.5;
      b.alpha = 0;
      break;
    case kBossTobri:
    case kBossGessa:
    case kBossWendle:
      if (startArg != 0) b.routineNo = kCombinedFight;
      break;
    case kBossCali:
      b.hp = 3600;
      b.routineNo = startArg;
      break;
    case kBossSiyoku:
      b.invincible = 0;
      b.hitW = kSiyokuHitRadius;
      b.hitH = 0;
      break;
    default: break;
  }
}

}  // namespace

C_BossObj* CreateBoss(int slot, int type, int group, int startArg) {
  if (slot < 0 || slot >= C_Boss::capacity) return nullptr;
  bossPool.Place(slot, nullptr);
  if (type < 0 || type >= kBossTypes) {
    plat::DebugLine("BOSS指定ミス");
    return nullptr;
  }
  C_BossObj* b = bossPool.Place(slot, Make(type));
  SetUp(*b, type, slot, startArg);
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
