#include "world/enemy_cells.h"

namespace qv {

EnemyCells enemyCells;

void EnemyCells::BeginShotUpdate(uint64_t serial) {
  bool carriesOver = built_ && serial != 0 && (serial == serial_ || serial == serial_ + 1);
  if (!carriesOver) built_ = false;
  serial_ = serial;
}

void EnemyCells::Build() {
  for (SlotMask& cell : cells_) cell.fill(0);
  for (int slot = 0; slot < C_Zako::capacity; ++slot) {
    const C_ZakoObj& e = zakoPool.objects[size_t(slot)];
    if (!e.alive || e.noContact || e.hitW == 0) continue;
    double reach = Reach(AreaOf(e));
    packed_[size_t(slot)] = {e.x, e.y, reach, AreaOf(e)};
    CellRange r;
    if (!Range(e.x, e.y, reach, r)) continue;
    uint64_t bit = uint64_t(1) << (slot % 64);
    for (int cy = r.y0; cy <= r.y1; ++cy)
      for (int cx = r.x0; cx <= r.x1; ++cx) cells_[size_t(cy * kColumns + cx)][size_t(slot / 64)] |= bit;
  }
  built_ = serial_ != 0;
}

}  // namespace qv
