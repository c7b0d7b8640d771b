// The easing curve shared by scripted moves, camera turns and effects: a one-dimensional
// Bezier curve through 0, P1, P2, 1 of a chosen degree.
#pragma once

namespace qv {

// Selectors 0..10 pick P1 (start) and P2 (end) and the degree; elapsed / total is clamped
// to 0..1. (8, 2) starts fast and settles; (5, 5) is linear.
double Ease(int startSelector, double elapsed, double total, int endSelector);
// The curve itself for given inner control values and degree n, at t in 0..1.
double EaseBezier(double p1, double p2, int n, double t);
// 1 - (1 - t)^n, written as the curve with both inner control values 1.
double EaseOut(int n, double t);

}  // namespace qv
