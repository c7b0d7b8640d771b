#include "objects/ease.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qv {

namespace {

// The selectors' inner control values are single-precision in the game.
constexpr double kThird = double(0.333333f);
constexpr double kTwoThirds = double(0.6666667f);

// Degrees by selector: 0..4 and 6..10 run 11, 9, 7, 5, 3 and 3, 5, 7, 9, 11; 5 is cubic.
constexpr int kDegree[11] = {11, 9, 7, 5, 3, 3, 3, 5, 7, 9, 11};

// C(n, i) for the degrees in use (up to 11), exact in doubles.
constexpr int kMaxDegree = 11;
constexpr std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1> kBinomial = [] {
  std::array<std::array<double, kMaxDegree + 1>, kMaxDegree + 1> c{};
  for (int n = 0; n <= kMaxDegree; ++n) {
    c[size_t(n)][0] = 1;
    for (int i = 1; i <= n; ++i) {
      double above = i < n ? c[size_t(n - 1)][size_t(i)] : 0;
      c[size_t(n)][size_t(i)] = c[size_t(n - 1)][size_t(i - 1)] + above;
    }
  }
  return c;
}();

double Curve(double p1, double p2, int n, double t) {
  const double p[4] = {0.0, p1, p2, 1.0};
  // Whole powers by plain multiplication, not the mathematics library: the same bits on
  // every machine.
  std::array<double, kMaxDegree + 1> rest{};
  rest[0] = 1;
  for (int k = 1; k <= n; ++k) rest[size_t(k)] = rest[size_t(k - 1)] * (1.0 - t);
  double sum = 0, tPower = 1;
  for (int i = 0; i <= n; ++i) {
    int k = i == 0 ? 0 : i == n ? 3 : i > n / 2 ? 2 : 1;
    sum += p[k] * kBinomial[size_t(n)][size_t(i)] * tPower * rest[size_t(n - i)];
    tPower *= t;
  }
  return sum;
}

// The effects of one burst share their age and life, so they ask for the same curve at the
// same point one after another (two or three curves each): the last answer of each degree
// is kept. The curve is pure and the inputs are compared bit for bit, so no bit changes.
uint64_t BitsOf(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

struct CurvePoint {
  uint64_t p1 = 0, p2 = 0, t = 0;
  double value = 0;
  bool known = false;
  bool Same(const CurvePoint& o) const { return known && p1 == o.p1 && p2 == o.p2 && t == o.t; }
};

}  // namespace

double EaseBezier(double p1, double p2, int n, double t) {
  n = std::clamp(n, 0, kMaxDegree);
  static std::array<CurvePoint, kMaxDegree + 1> last;
  CurvePoint asked{BitsOf(p1), BitsOf(p2), BitsOf(t)};
  CurvePoint& kept = last[size_t(n)];
  if (kept.Same(asked)) return kept.value;
  asked.value = Curve(p1, p2, n, t);
  asked.known = true;
  kept = asked;
  return kept.value;
}

double Ease(int startSelector, double elapsed, double total, int endSelector) {
  // Selectors outside 0..10 leave the smooth cubic through 0, 0, 1, 1.
  double p1 = 0, p2 = 1;
  int n = 3;
  if (startSelector >= 0 && startSelector <= 10) {
    p1 = startSelector < 5 ? 0.0 : startSelector == 5 ? kThird : 1.0;
    n = kDegree[startSelector];
  }
  if (endSelector >= 0 && endSelector <= 10) {
    p2 = endSelector < 5 ? 1.0 : endSelector == 5 ? kTwoThirds : 0.0;
    n = kDegree[endSelector];
  }
  double t = total != 0 ? std::clamp(elapsed / total, 0.0, 1.0) : 1.0;
  return EaseBezier(p1, p2, n, t);
}

double EaseOut(int n, double t) { return EaseBezier(1.0, 1.0, n, t); }

}  // namespace qv
