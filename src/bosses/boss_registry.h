// Every boss by its type number, the number the chapters' timelines and the replays' worlds
// name it by; a new boss is one enumerator and one row of the table.
#pragma once
#include <span>

#include "bosses/boss_descriptor.h"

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

// The descriptor of `type`, which must be one of the above.
const BossDescriptor& BossOf(int type);
// Every type's descriptor, in type order.
std::span<const BossDescriptor* const> AllBosses();

}  // namespace qv
