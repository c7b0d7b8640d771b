// Bezier easing as the game writes its eases: control values with binomial weights.
#pragma once
#include <initializer_list>

namespace qv {

// A whole power by plain multiplication: the mathematics library's pow rounds differently
// on other C libraries.
inline double WholePower(double x, int k) {
  double p = 1.0;
  for (int j = 0; j < k; ++j) p *= x;
  return p;
}

// Sum over i of C(n, i) t^i (1 - t)^(n - i) c_i, n = controls - 1, summed in order.
inline double BezierCurve(double t, std::initializer_list<double> controls) {
  int n = int(controls.size()) - 1;
  double sum = 0.0, weight = 1.0;
  int i = 0;
  for (double c : controls) {
    sum += weight * WholePower(t, i) * WholePower(1.0 - t, n - i) * c;
    weight = weight * (n - i) / (i + 1);
    ++i;
  }
  return sum;
}

// 1 - (1 - t)^5 and 1 - (1 - t)^7, the scene changer's move, zoom and alpha curves.
inline double EaseOut5(double t) { return BezierCurve(t, {0, 1, 1, 1, 1, 1}); }
inline double EaseOut7(double t) { return BezierCurve(t, {0, 1, 1, 1, 1, 1, 1, 1}); }

}  // namespace qv
