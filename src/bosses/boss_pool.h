// The three boss slots. Bosses live on the heap; one replaced in its slot is retired, not
// freed, until the object list is next cleared, so no list entry or followed position can
// point at freed memory.
#pragma once
#include <memory>
#include <vector>

#include "bosses/boss.h"
#include "objects/obj_pool.h"

namespace qv {

class C_Boss : public C_MasterBase<std::unique_ptr<C_BossObj>, 3> {
 public:
  // Empties the slot (retiring what it held) and stores `boss` there; returns it.
  C_BossObj* Place(int slot, std::unique_ptr<C_BossObj> boss);
  // The slot holding this boss, or -1.
  int SlotOf(const C_ZakoObj* boss) const;
  // Every live boss with hit points, contact and targeting on, by squared distance.
  void CollectBossTargets(const C_ObjBase& from, TargetList& list);
  void ReleaseRetired();
  // Every slot empty and nothing retired (a fresh world).
  void Reset();

 private:
  std::vector<std::unique_ptr<C_BossObj>> retired;
};

extern C_Boss bossPool;

}  // namespace qv
