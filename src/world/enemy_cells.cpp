/*
 * Keeps the enemy grid across consecutive player shots and refills it from the pool once that run
 * breaks.
 */
#include "world/enemy_cells.h"

namespace qv {

EnemyCells enemyCells;

void EnemyCells::BeginShotUpdate(uint64_t serial) {
  bool carriesOver = built_ && serial != 0 && (serial == serial_ || serial == serial_ + 1);
  if (!carriesOver) built_ = false;
  serial_ = serial;
}

void EnemyCells::Build() {
  // Only the cells the last build marked are cleared: few are in use at once.
  for (int k = 0; k < markedCount_; ++k) cells_[size_t(marked_[size_t(k)])].fill(0);
  markedCount_ = 0;
  zakoPool.ForEachUsed([this](const C_ZakoObj& e) {
    if (e.noContact || e.hitW == 0) return;
    int slot = int(&e - zakoPool.objects.data());
    double reach = Reach(AreaOf(e));
    packed_[size_t(slot)] = {e.x, e.y, reach, AreaOf(e)};
    CellRange r;
    if (!Range(e.x, e.y, reach, r)) return;
    // Slot 70, for example, is bit 6 of word 1.
    uint64_t bit = uint64_t(1) << (slot % 64);
    for (int cy = r.y0; cy <= r.y1; ++cy) {
      for (int cx = r.x0; cx <= r.x1; ++cx) {
        int cell = cy * kColumns + cx;
        SlotMask& marks = cells_[size_t(cell)];
        // Listed on its first mark only, so the list never outgrows the grid.
        if (marks == SlotMask{}) marked_[size_t(markedCount_++)] = cell;
        marks[size_t(slot / 64)] |= bit;
      }
    }
  });
  // Serial 0 leaves the grid unbuilt, so the next query builds it again.
  built_ = serial_ != 0;
}

}  // namespace qv
