// Noxa's closed walls: Two Bells' rings and Dusk Gate's wall leave no gap the ship fits
// through anywhere on the field, wherever she fires them from; the beginner keeps the gaps
// the fight gives them on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss_factory.h"
#include "bosses/noxa/noxa_attacks.h"
#include "objects/obj_base.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "world_support.h"

namespace qv {
namespace {

using NoxaWalls = WorldTest;

double FarthestCorner(double x, double y) {
  return std::hypot(std::max(x - kFieldLeft, kFieldRight - x), std::max(y - kFieldTop, kFieldBottom - y));
}

// The headings (degrees, 0..360) of the live bullets of `kind`, sorted, one per heading.
std::vector<double> Headings(int kind) {
  std::vector<double> out;
  bulletPool.ForEachUsed([&](const C_BulletObj& b) {
    if (b.imageId != kind) return;
    double a = std::fmod(b.angle, 360.0);
    out.push_back(a < 0 ? a + 360 : a);
  });
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }), out.end());
  return out;
}

// The gaps between neighbouring headings, the wrap-around one last when `ring`.
std::vector<double> Gaps(const std::vector<double>& h, bool ring) {
  std::vector<double> gaps;
  for (size_t k = 1; k < h.size(); ++k) gaps.push_back(h[k] - h[k - 1]);
  if (ring && !h.empty()) gaps.push_back(h.front() + 360 - h.back());
  return gaps;
}

TEST_F(NoxaWalls, RingsAndTheGateAreClosedOutToTheFarthestCorner) {
  struct Case {
    const char* what;
    void (*fire)(C_BossObj&, int);
    bool ring;
    int difficulty;
    int openGaps;  // gaps wider than the ship's slip on purpose
  };
  const Case cases[] = {
      {"Two Bells", noxa::TwoBells, true, kSyosin, 1},   {"Two Bells", noxa::TwoBells, true, kZyukuren, 0},
      {"Two Bells", noxa::TwoBells, true, kKyouki, 0},   {"Dusk Gate", noxa::DuskGate, false, kZyukuren, 0},
      {"Dusk Gate", noxa::DuskGate, false, kKyouki, 0},
  };
  // Her post and the far ends of where her attack cycles move her.
  const double posts[][2] = {{400, 150}, {300, 120}, {500, 170}, {500, 120}};
  for (const Case& c : cases) {
    for (const auto& at : posts) {
      SCOPED_TRACE(std::string(c.what) + " at difficulty " + std::to_string(c.difficulty) + " from " +
                   std::to_string(at[0]) + "," + std::to_string(at[1]));
      ResetWorld();
      StartPlayer();
      game.category = c.difficulty;
      C_BossObj* b = CreateBoss(0, kBossNoxa, 0, 0);
      ASSERT_NE(b, nullptr);
      b->x = at[0];
      b->y = at[1];
      noxa::BuildTimelines();
      c.fire(*b, 0);
      std::vector<double> headings = Headings(kImgBulletM);
      ASSERT_GT(headings.size(), 10u);
      // The ship slips through where the bullets' hit circles and its own leave room.
      double closed = 2.0 * (assets.images[kImgBulletM].hitW + player.hitW);
      double reach = FarthestCorner(at[0], at[1]);
      int open = 0;
      for (double gap : Gaps(headings, c.ring)) open += gap * kDegToRad * reach > closed + 1e-9 ? 1 : 0;
      EXPECT_EQ(open, c.openGaps);
    }
  }
}

}  // namespace
}  // namespace qv
