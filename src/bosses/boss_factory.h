// The boss factory that stage scripts call. The boss classes come with the bosses' own
// work; until a type has its class, creating it empties the slot and makes nothing.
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

// The boss of `type` in `slot` (0..2), counted in wave group `group`; null when nothing was
// made. A type outside 0..10 is reported and makes nothing.
C_BossObj* CreateBoss(int slot, int type, int group, int startArg);

}  // namespace qv
