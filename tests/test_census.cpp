// The census's route search: a closing ring of one colour leaves a route only to the ship
// that wears that colour, or that switches to it before the ring arrives.
#include <gtest/gtest.h>

#include <cmath>

#include "census.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "world_support.h"

namespace qv {
namespace {

using CensusRoutes = WorldTest;

// A gapless ring of `polarity` around the ship, closing on it.
void ClosingRing(int polarity, double radius, double speed) {
  constexpr int kCount = 120;
  for (int i = 0; i < kCount; ++i) {
    double a = 360.0 * i / kCount;
    double x = player.x + radius * std::cos(a * kDegToRad), y = player.y + radius * std::sin(a * kDegToRad);
    FireBullet({.kind = kImgOrb, .x = x, .y = y, .angle = a + 180, .speed = speed, .polarity = polarity, .grace = 30, .fadeIn = 0});
  }
}

TEST_F(CensusRoutes, AClosingRingOfOneColourLeavesARouteOnlyInThatColour) {
  struct Case {
    int ringColour;
    bool white, black;
  };
  const Case cases[] = {{kBlack, false, true}, {kWhite, true, false}};
  for (const Case& c : cases) {
    ResetWorld();
    player.x = 400;
    player.y = 350;
    player.polarity = kWhite;
    ClosingRing(c.ringColour, 90, 6);
    sim::Routes r = sim::SearchRoutes();
    EXPECT_EQ(r.white, c.white) << "ring " << c.ringColour;
    EXPECT_EQ(r.black, c.black) << "ring " << c.ringColour;
    // The ring arrives after the switch's colourless frames: switching now gets through.
    EXPECT_TRUE(r.viaSwitch || c.white) << "ring " << c.ringColour;
  }
}

TEST_F(CensusRoutes, ARingThatArrivesDuringTheSwitchLeavesNoRouteThroughIt) {
  player.x = 400;
  player.y = 350;
  player.polarity = kWhite;
  ClosingRing(kBlack, 45, 6);  // on the ship at frame 7 or 8, when it wears no colour
  sim::Routes r = sim::SearchRoutes();
  EXPECT_FALSE(r.white);
  EXPECT_TRUE(r.black);
  EXPECT_FALSE(r.viaSwitch);
}

TEST_F(CensusRoutes, AnOpenFieldHasEveryRoute) {
  player.x = 400;
  player.y = 350;
  sim::Routes r = sim::SearchRoutes();
  EXPECT_TRUE(r.white && r.black && r.viaSwitch);
}

}  // namespace
}  // namespace qv
