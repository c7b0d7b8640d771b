#include "objects/game_math.h"

#include <array>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
// pi / 2 in three parts whose products with a small integer are exact.
constexpr double kHalfPi1 = 1.5707963267341256;
constexpr double kHalfPi2 = 6.077100506303966e-11;
constexpr double kHalfPi3 = 2.0222662487959506e-21;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kTwoOverPi = 0.6366197723675814;

// 1 / (2k + 1), the arc tangent series' coefficients.
constexpr auto kInvOdd = [] {
  std::array<double, 30> c{};
  for (int k = 0; k < 30; ++k) c[size_t(k)] = 1.0 / (2 * k + 1);
  return c;
}();

// Taylor series on |r| <= pi/4, evaluated from the smallest term up.
double KernelSin(double r) {
  double r2 = r * r;
  double t = 1.0 / 121645100408832000.0;   // 1/19!
  t = t * -r2 + 1.0 / 355687428096000.0;   // 1/17!
  t = t * -r2 + 1.0 / 1307674368000.0;     // 1/15!
  t = t * -r2 + 1.0 / 6227020800.0;        // 1/13!
  t = t * -r2 + 1.0 / 39916800.0;          // 1/11!
  t = t * -r2 + 1.0 / 362880.0;            // 1/9!
  t = t * -r2 + 1.0 / 5040.0;              // 1/7!
  t = t * -r2 + 1.0 / 120.0;               // 1/5!
  t = t * -r2 + 1.0 / 6.0;                 // 1/3!
  return r - r * r2 * t;
}

double KernelCos(double r) {
  double r2 = r * r;
  double t = 1.0 / 6402373705728000.0;     // 1/18!
  t = t * -r2 + 1.0 / 20922789888000.0;    // 1/16!
  t = t * -r2 + 1.0 / 87178291200.0;       // 1/14!
  t = t * -r2 + 1.0 / 479001600.0;         // 1/12!
  t = t * -r2 + 1.0 / 3628800.0;           // 1/10!
  t = t * -r2 + 1.0 / 40320.0;             // 1/8!
  t = t * -r2 + 1.0 / 720.0;               // 1/6!
  t = t * -r2 + 1.0 / 24.0;                // 1/4!
  t = t * -r2 + 0.5;                       // 1/2!
  return 1.0 - r2 * t;
}

// x = q (pi / 2) + r with |r| <= pi / 4 (about); q taken mod 4.
double Reduce(double x, int& quadrant) {
  // Angles that grow for a long time are first brought near zero; fmod is exact.
  if (std::fabs(x) > 1.0e6) x = std::fmod(x, kTwoPi);
  // Nearest whole number of quarter turns, by conversion (one instruction, no library call).
  double scaled = x * kTwoOverPi;
  long long qi = static_cast<long long>(scaled + (scaled >= 0 ? 0.5 : -0.5));
  double q = double(qi);
  double r = x - q * kHalfPi1;
  r = r - q * kHalfPi2;
  r = r - q * kHalfPi3;
  quadrant = int(((qi % 4) + 4) % 4);
  return r;
}

// atan on [0, 1]: above 1/4 the angle is halved once (an exact square root), then the series.
double AtanUnit(double t) {
  double factor = 1.0;
  if (t > 0.25) {
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    factor = 2.0;
  }
  double t2 = t * t, sum = 0.0;
  for (int k = 29; k >= 0; --k) sum = sum * -t2 + kInvOdd[size_t(k)];
  return factor * (t * sum);
}

double SinOf(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  int q;
  double r = Reduce(x, q);
  switch (q) {
    case 0: return KernelSin(r);
    case 1: return KernelCos(r);
    case 2: return -KernelSin(r);
    default: return -KernelCos(r);
  }
}

double CosOf(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  int q;
  double r = Reduce(x, q);
  switch (q) {
    case 0: return KernelCos(r);
    case 1: return -KernelSin(r);
    case 2: return -KernelCos(r);
    default: return KernelSin(r);
  }
}

// Many objects share an angle (the pieces of a beam, the bullets of a volley), so each
// function remembers its last answer; the functions are pure, so the bits cannot change.
struct Memo {
  double x;
  double value;
};

}  // namespace

double Sin(double x) {
  static Memo memo{0.0, 0.0};
  // -0.0 equals 0.0 but has a sine of its own sign.
  if (x == memo.x && std::signbit(x) == std::signbit(memo.x)) return memo.value;
  memo = {x, SinOf(x)};
  return memo.value;
}

double Cos(double x) {
  static Memo memo{0.0, 1.0};
  if (x == memo.x) return memo.value;
  memo = {x, CosOf(x)};
  return memo.value;
}

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
  if (y == 0.0) return std::signbit(x) ? std::copysign(kPi, y) : y;
  if (x == 0.0) return std::copysign(kHalfPi, y);
  double ax = std::fabs(x), ay = std::fabs(y);
  double a;
  if (std::isinf(ax) || std::isinf(ay)) {
    a = std::isinf(ax) ? (std::isinf(ay) ? kPi / 4 : 0.0) : kHalfPi;
  } else if (ay == ax) {
    a = kPi / 4;
  } else if (ay < ax) {
    a = AtanUnit(ay / ax);
  } else {
    a = kHalfPi - AtanUnit(ax / ay);
  }
  if (std::signbit(x)) a = kPi - a;
  return std::copysign(a, y);
}

}  // namespace qv
