/*
 * Owns the bosses: Place moves a replaced one from its slot into `retired`, and ReleaseRetired or
 * Reset frees it.
 */
#include "bosses/boss_pool.h"

namespace qv {

C_Boss bossPool;

C_BossObj* C_Boss::Place(int slot, std::unique_ptr<C_BossObj> boss) {
  std::unique_ptr<C_BossObj>& held = objects[size_t(slot)];
  if (held) {
    // Its list entry goes stale at once: the replaced boss is neither updated nor drawn.
    held->alive = false;
    held->listTicket = 0;
    retired.push_back(std::move(held));
  }
  held = std::move(boss);
  return held.get();
}

int C_Boss::SlotOf(const C_ZakoObj* boss) const {
  for (int i = 0; i < capacity; ++i)
    if (boss && objects[size_t(i)].get() == boss) return i;
  // Null ends here as well, so an empty slot does not count as a match.
  return -1;
}

void C_Boss::CollectBossTargets(const C_ObjBase& from, TargetList& list) {
  for (const std::unique_ptr<C_BossObj>& b : objects) {
    if (!b || !b->alive || b->hp <= 0 || b->noContact || b->untargetable) continue;
    // Squared distances sort like real ones, so no root is needed.
    double dx = b->x - from.x, dy = b->y - from.y;
    list.Insert(dx * dx + dy * dy, b.get());
  }
}

void C_Boss::ReleaseRetired() { retired.clear(); }

// Frees even live bosses at once instead of retiring them, so nothing may still point at one.
void C_Boss::Reset() {
  for (std::unique_ptr<C_BossObj>& b : objects) b.reset();
  retired.clear();
  cursor = 0;
}

}  // namespace qv
