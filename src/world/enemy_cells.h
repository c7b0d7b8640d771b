// The broad phase of the player shots' sweep over the enemy pool: the enemies that can be
// struck (alive, in contact, with a hit area), their positions and hit sizes packed
// together, and a coarse grid of the play area whose cells mark, one bit per slot, the
// enemies whose hit area reaches into them. A query visits the marked slots in slot order,
// as the plain sweep does, so every hit lands in the same order.
//
// It is valid while the enemies stand still: from its build through the updates of player
// shots that follow one another in the object list (a shot moves no enemy, kills none
// there and spawns none; its damage tells in the enemy's own update).
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "enemies/zako.h"
#include "objects/hit_test.h"

namespace qv {

class EnemyCells {
 public:
  // Called at the start of every player shot's sweep, with the object list's update serial:
  // the cells carry over from the shot updated just before, else they are built anew on
  // the first query (outside the object list's pass, always).
  void BeginShotUpdate(uint64_t serial);
  // Calls strike(enemy) for every enemy whose hit area the object's overlaps, in slot order.
  template <class F>
  void ForEachOverlapping(const C_ObjBase& obj, F strike);

 private:
  static constexpr int kCellSize = 32;
  static constexpr int kColumns = 26, kRows = 20;  // 832 x 640: the screen and a margin
  static constexpr int kWords = (C_Zako::capacity + 63) / 64;
  using SlotMask = std::array<uint64_t, kWords>;
  struct Packed {
    double x = 0, y = 0;
    double reach = 0;  // how far the hit area reaches along either axis, at most
    HitArea area;
  };
  struct CellRange {
    int x0, y0, x1, y1;
  };

  void Build();
  // The cells an area of these half-extents around (x, y) reaches; false when the position
  // is not finite (such an area overlaps nothing).
  static bool Range(double x, double y, double reach, CellRange& r);
  static double Reach(HitArea area);
  SlotMask Candidates(const CellRange& r) const;

  std::array<SlotMask, kColumns * kRows> cells_{};
  std::array<int, kColumns * kRows> marked_{};  // the cells with a mark, markedCount_ of them
  int markedCount_ = 0;
  std::array<Packed, C_Zako::capacity> packed_{};
  uint64_t serial_ = 0;
  bool built_ = false;
};

// With room to spare: two circles touch when their truncated offsets are within the summed
// radii, so up to a pixel further apart than the radii; boxes strictly within the summed
// half-sizes.
inline double EnemyCells::Reach(HitArea area) {
  return std::max(std::abs(double(area.w)), std::abs(double(area.h))) + 2;
}

inline bool EnemyCells::Range(double x, double y, double reach, CellRange& r) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  // Clamped first, the cut towards zero is the floor (the cell size is a power of two).
  auto cellOf = [](double v, int cells) { return int(std::clamp(v * (1.0 / kCellSize), 0.0, double(cells - 1))); };
  r = {cellOf(x - reach, kColumns), cellOf(y - reach, kRows), cellOf(x + reach, kColumns), cellOf(y + reach, kRows)};
  return true;
}

inline EnemyCells::SlotMask EnemyCells::Candidates(const CellRange& r) const {
  SlotMask mask{};
  for (int cy = r.y0; cy <= r.y1; ++cy) {
    for (int cx = r.x0; cx <= r.x1; ++cx) {
      const SlotMask& cell = cells_[size_t(cy * kColumns + cx)];
      for (int w = 0; w < kWords; ++w) mask[size_t(w)] |= cell[size_t(w)];
    }
  }
  return mask;
}

template <class F>
void EnemyCells::ForEachOverlapping(const C_ObjBase& obj, F strike) {
  if (!built_) Build();
  HitArea area = AreaOf(obj);
  double reach = Reach(area);
  CellRange r;
  if (!Range(obj.x, obj.y, reach, r)) return;
  SlotMask mask = Candidates(r);
  for (int w = 0; w < kWords; ++w) {
    for (uint64_t bits = mask[size_t(w)]; bits != 0; bits &= bits - 1) {
      int slot = w * 64 + std::countr_zero(bits);
      const Packed& p = packed_[size_t(slot)];
      // The reaches first: most enemies in the cells are plainly out of range.
      double apart = p.reach + reach;
      if (std::abs(p.x - obj.x) >= apart || std::abs(p.y - obj.y) >= apart) continue;
      if (HitTest(p.x, p.y, p.area, obj.x, obj.y, area)) strike(zakoPool.objects[size_t(slot)]);
    }
  }
}

extern EnemyCells enemyCells;

}  // namespace qv
