#include <gtest/gtest.h>

#include <cmath>

#include "objects/game_math.h"

namespace qv {
namespace {

// Within a couple of units in the last place of the C library's results.
void ExpectClose(double got, double want, const char* what, double x) {
  double tol = std::max(std::fabs(want), 1e-300) * 6.7e-16 + 1e-300;  // three units in the last place
  EXPECT_NEAR(got, want, tol) << what << " at " << x;
}

TEST(GameMath, SineAndCosineAgreeWithTheLibrary) {
  for (double deg = -7200; deg <= 7200; deg += 0.37) {
    double x = deg * 0.01745277777777778;
    ExpectClose(Sin(x), std::sin(x), "sin", x);
    ExpectClose(Cos(x), std::cos(x), "cos", x);
  }
  for (double x : {0.0, -0.0, 1e-300, 1e-8, 0.785398163397448, 1e4, 123456.789, 999999.0}) {
    EXPECT_NEAR(Sin(x), std::sin(x), 1e-12) << x;
    EXPECT_NEAR(Cos(x), std::cos(x), 1e-12) << x;
  }
  // Beyond a million radians the angle is reduced by the double nearest 2 pi: less exact,
  // but the same on every machine.
  EXPECT_LE(std::fabs(Sin(1e12)), 1.0);
  EXPECT_EQ(Sin(0.0), 0.0);
  EXPECT_EQ(Cos(0.0), 1.0);
  EXPECT_TRUE(std::isnan(Sin(INFINITY)));
}

TEST(GameMath, ArcTangentAgreesWithTheLibraryInEveryQuadrant) {
  for (double a = -3.2; a <= 3.2; a += 0.0013) {
    for (double r : {1e-6, 0.5, 1.0, 300.0, 1e7}) {
      double y = r * std::sin(a), x = r * std::cos(a);
      ExpectClose(Atan2(y, x), std::atan2(y, x), "atan2", a);
    }
  }
  const double cases[][2] = {{0, 1}, {0, -1}, {-0.0, -1}, {1, 0}, {-1, 0}, {0, 0}, {3, 3}, {-2, 1e-320}};
  for (auto& c : cases) EXPECT_EQ(Atan2(c[0], c[1]), std::atan2(c[0], c[1])) << c[0] << "," << c[1];
}

}  // namespace
}  // namespace qv
