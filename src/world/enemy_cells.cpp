#include "world/enemy_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv {

EnemyCells enemyCells;

namespace {

// How far an area reaches from its centre along either axis, with room to spare: two
// circles touch when their truncated offsets are within the summed radii, so up to a
// pixel further apart than the radii; boxes strictly within the summed half-sizes.
double Reach(HitArea area) { return std::max(std::abs(double(area.w)), std::abs(double(area.h))) + 2; }

int CellOf(double v, int cells, int size) {
  return int(std::clamp(std::floor(v / size), 0.0, double(cells - 1)));
}

}  // namespace

void EnemyCells::BeginShotUpdate(uint64_t serial) {
  bool carriesOver = built_ && serial != 0 && (serial == serial_ || serial == serial_ + 1);
  if (!carriesOver) built_ = false;
  serial_ = serial;
}

bool EnemyCells::Range(double x, double y, HitArea area, CellRange& r) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  double reach = Reach(area);
  r = {CellOf(x - reach, kColumns, kCellSize), CellOf(y - reach, kRows, kCellSize),
       CellOf(x + reach, kColumns, kCellSize), CellOf(y + reach, kRows, kCellSize)};
  return true;
}

void EnemyCells::Build() {
  for (SlotMask& cell : cells_) cell.fill(0);
  for (int slot = 0; slot < C_Zako::capacity; ++slot) {
    const C_ZakoObj& e = zakoPool.objects[size_t(slot)];
    if (!e.alive || e.noContact || e.hitW == 0) continue;
    packed_[size_t(slot)] = {e.x, e.y, AreaOf(e)};
    CellRange r;
    if (!Range(e.x, e.y, AreaOf(e), r)) continue;
    uint64_t bit = uint64_t(1) << (slot % 64);
    for (int cy = r.y0; cy <= r.y1; ++cy)
      for (int cx = r.x0; cx <= r.x1; ++cx) cells_[size_t(cy * kColumns + cx)][size_t(slot / 64)] |= bit;
  }
  built_ = serial_ != 0;
}

EnemyCells::SlotMask EnemyCells::Candidates(const CellRange& r) const {
  SlotMask mask{};
  for (int cy = r.y0; cy <= r.y1; ++cy) {
    for (int cx = r.x0; cx <= r.x1; ++cx) {
      const SlotMask& cell = cells_[size_t(cy * kColumns + cx)];
      for (int w = 0; w < kWords; ++w) mask[size_t(w)] |= cell[size_t(w)];
    }
  }
  return mask;
}

}  // namespace qv
