#include "enemies/zako_ref.h"

#include "bosses/boss_pool.h"
#include "enemies/zako.h"

namespace qv {

ZakoRef ZakoRef::To(C_ZakoObj* target) {
  ZakoRef r;
  // An object that is in no list has no life a reference could name.
  if (!target || target->listTicket == 0) return r;
  C_ZakoObj* first = zakoPool.objects.data();
  if (target >= first && target < first + C_Zako::capacity) {
    r.pool = kZako;
    r.slot = int16_t(target - first);
  } else {
    int s = bossPool.SlotOf(target);
    if (s < 0) return r;
    r.pool = kBoss;
    r.slot = int16_t(s);
  }
  r.ticket = target->listTicket;
  return r;
}

C_ZakoObj* ZakoRef::Get() const {
  C_ZakoObj* obj = nullptr;
  if (pool == kZako) obj = &zakoPool.objects[size_t(slot)];
  if (pool == kBoss) obj = bossPool.objects[size_t(slot)].get();
  return obj && obj->listTicket == ticket ? obj : nullptr;
}

C_ZakoObj* ZakoRef::GetInPlay() const {
  C_ZakoObj* obj = Get();
  return obj && obj->alive && obj->hp > 0 ? obj : nullptr;
}

}  // namespace qv
