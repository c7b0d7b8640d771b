// The broad phase of the erasers' sweeps over a shot pool (the bullets or the lasers): the
// used shots' positions and reaches packed together and bucketed by the grid row of their
// centre, so that an eraser reads the few rows around it from a small array instead of every
// shot of the pool. The shots found are visited in slot order, as the plain sweep does; the
// caller tests each one's live fields as that sweep would.
//
// It is valid while the shots stand still: from its build through the updates of erasers
// that follow one another in the object list, as long as the pool hands out no slot (a
// shot moves only in its own update; what an eraser's update spawns joins through a slot).
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "objects/hit_test.h"

namespace qv {

template <class Pool>
class ShotCells {
 public:
  // Calls touch(shot) for every used shot whose hit area may overlap `area` around (x, y),
  // in slot order. `serial` is the object list's update serial: the cells carry over from
  // the sweep of the object updated just before (or of this one), else they are built anew
  // (outside the object list's pass, always).
  template <class F>
  void ForEachNear(Pool& pool, uint64_t serial, double x, double y, HitArea area, F touch);

 private:
  static constexpr int kRowHeight = 32;
  static constexpr int kRows = 20;  // 640 pixels: the screen and a margin
  struct Packed {
    double x, y;
    double reach;  // how far the hit area reaches along either axis, at most
    int slot;
  };

  // With room to spare, as the enemies' cells allow it (world/enemy_cells.h).
  static double Reach(HitArea area) { return std::max(std::abs(double(area.w)), std::abs(double(area.h))) + 2; }
  // Clamped first, the cut towards zero is the floor (the row height is a power of two).
  static int RowOf(double y) { return int(std::clamp(y * (1.0 / kRowHeight), 0.0, double(kRows - 1))); }
  void Build(Pool& pool);

  std::array<Packed, Pool::capacity> packed_{};  // the used shots in slot order
  std::array<int, Pool::capacity> rowOf_{};       // of each packed shot
  std::array<int, kRows + 1> rowStart_{};         // row r's shots are byRow_[start[r], start[r + 1])
  std::array<int, Pool::capacity> byRow_{};       // indices into packed_, in slot order per row
  std::vector<int> found_;
  double maxReach_ = 0;
  uint64_t serial_ = 0;
  uint64_t taken_ = 0;
  bool built_ = false;
};

template <class Pool>
void ShotCells<Pool>::Build(Pool& pool) {
  rowStart_.fill(0);
  maxReach_ = 0;
  int count = 0;
  pool.ForEachUsed([&](const typename Pool::value_type& s) {
    // A shot at no finite position touches nothing.
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
    double reach = Reach(AreaOf(s));
    packed_[size_t(count)] = {s.x, s.y, reach, int(&s - pool.objects.data())};
    int row = RowOf(s.y);
    rowOf_[size_t(count++)] = row;
    rowStart_[size_t(row + 1)] += 1;
    maxReach_ = std::max(maxReach_, reach);
  });
  for (int r = 0; r < kRows; ++r) rowStart_[size_t(r + 1)] += rowStart_[size_t(r)];
  std::array<int, kRows> next;
  std::copy(rowStart_.begin(), rowStart_.end() - 1, next.begin());
  for (int k = 0; k < count; ++k) byRow_[size_t(next[size_t(rowOf_[size_t(k)])]++)] = k;
}

template <class Pool>
template <class F>
void ShotCells<Pool>::ForEachNear(Pool& pool, uint64_t serial, double x, double y, HitArea area, F touch) {
  bool carriesOver = built_ && serial != 0 && (serial == serial_ || serial == serial_ + 1) && pool.taken == taken_;
  if (!carriesOver) {
    Build(pool);
    built_ = serial != 0;
    taken_ = pool.taken;
  }
  serial_ = serial;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  double reach = Reach(area);
  // A shot whose centre lies further than both reaches cannot overlap; clamping keeps every
  // row such a centre could have been bucketed in within the range.
  int from = rowStart_[size_t(RowOf(y - reach - maxReach_))];
  int to = rowStart_[size_t(RowOf(y + reach + maxReach_) + 1)];
  found_.clear();
  for (int k = from; k < to; ++k) {
    const Packed& p = packed_[size_t(byRow_[size_t(k)])];
    double apart = p.reach + reach;
    if (std::abs(p.x - x) < apart && std::abs(p.y - y) < apart) found_.push_back(p.slot);
  }
  // The rows are side by side, each in slot order; together they are sorted once.
  std::sort(found_.begin(), found_.end());
  for (int slot : found_) touch(pool.objects[size_t(slot)]);
}

}  // namespace qv
