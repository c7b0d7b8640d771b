// The boss factory that stage scripts call: the type table and the set-up every type shares.
#pragma once
#include "bosses/boss.h"

namespace qv {

enum BossType : int {
  kBossNoxa = 0,
  kBossPelma,
  kBossTengu,
  kBossTobri,
  kBossGessa,
  kBossWendle,
  kBossOrvane,
  kBossDravel,
  kBossCali,
  kBossSiyoku,
  kBossKaihou,
  kBossTypes
};

// The boss of `type` in `slot` (0..2), counted in wave group `group` (0..99), appended to
// the object list. Whatever the slot held is retired first. A type outside 0..10 is reported
// and makes nothing (null); a group of 100 or more is reported and counted nowhere. The
// start argument: non-zero starts chapter 4's three in their combined fight; the special
// chapter's boss takes it as its start routine; other types ignore it.
C_BossObj* CreateBoss(int slot, int type, int group, int startArg);

}  // namespace qv
