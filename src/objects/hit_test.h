// The one overlap test of two hit areas.
#pragma once
#include <cmath>

#include "objects/obj_base.h"

namespace qv {

// A circle of radius w when h is 0, else an axis-aligned box of half-sizes w and h.
struct HitArea {
  int w = 0;
  int h = 0;
};

inline HitArea AreaOf(const C_ObjBase& obj) { return {obj.hitW, obj.hitH}; }

// Two circles: the integer test on truncated offsets, touching counts. Otherwise both take
// part as boxes (a circle as a flat box of half-height 0): strict, in doubles. An area 2 of
// width 0 never overlaps.
inline bool HitTest(double x1, double y1, HitArea a1, double x2, double y2, HitArea a2) {
  if (a2.w == 0) return false;
  if (a1.h == 0 && a2.h == 0) {
    // Whole numbers in doubles: exact like the integer test, and safe for any offset.
    double dx = std::trunc(x1 - x2), dy = std::trunc(y1 - y2);
    double r = double(a1.w) + double(a2.w);
    return dx * dx + dy * dy <= r * r;
  }
  return x1 - a1.w < x2 + a2.w && x2 - a2.w < x1 + a1.w && y1 - a1.h < y2 + a2.h && y2 - a2.h < y1 + a1.h;
}

inline bool HitTest(const C_ObjBase& o1, const C_ObjBase& o2) {
  return HitTest(o1.x, o1.y, AreaOf(o1), o2.x, o2.y, AreaOf(o2));
}

}  // namespace qv
