#include "bosses/boss_factory.h"

#include "bosses/boss_pool.h"
#include "platform/debug_text.h"

namespace qv {

C_BossObj* CreateBoss(int slot, int type, int group, int startArg) {
  (void)group;
  (void)startArg;
  if (slot < 0 || slot >= C_Boss::capacity) return nullptr;
  bossPool.Place(slot, nullptr);
  if (type < 0 || type >= kBossTypes) plat::DebugLine("BOSS指定ミス");
  return nullptr;
}

}  // namespace qv
