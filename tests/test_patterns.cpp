// Bullet patterns and the timeline registry: the geometry of every spread, the timed forms
// and their copies, the builders.
#include <gtest/gtest.h>

#include <vector>

#include "shots/bullet.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

using Patterns = WorldTest;

// The live bullets in slot order (a fresh world hands slots out in firing order).
std::vector<const C_BulletObj*> Fired() {
  // The pointers lead into the pool itself, so a vector taken once shows later updates too. The
  // timeline test relies on this; a bullet fired afterwards is not in it.
  std::vector<const C_BulletObj*> out;
  for (const C_BulletObj& b : bulletPool.objects) {
    if (b.alive) out.push_back(&b);
  }
  return out;
}

std::vector<double> Directions() {
  std::vector<double> out;
  for (const C_BulletObj* b : Fired()) out.push_back(b->angle);
  return out;
}

void Step(int n) {
  for (int i = 0; i < n; ++i) ObjList_Update();
}

TEST_F(Patterns, SpreadsAreCentredAndFireCeilCountBullets) {
  struct Case {
    double count, angle, spread;
    std::vector<double> directions;
  };
  const Case cases[] = {
      {1, 90, 30, {90}},
      {3, 90, 30, {60, 90, 120}},
      {4, 90, 10, {75, 85, 95, 105}},
      {2.5, 90, 20, {75, 95, 115}},  // first at angle - 0.75 spread
      {0, 90, 30, {}},
      {-2, 90, 30, {}},
  };
  for (const Case& c : cases) {
    ResetWorld();
    FireSpread({.kind = kImgBulletS, .x = 400, .y = 300, .count = c.count, .angle = c.angle, .spread = c.spread,
                .speed = 2, .polarity = kWhite, .grace = 30, .fadeIn = 15});
    EXPECT_EQ(Directions(), c.directions) << "count " << c.count;
  }
}

TEST_F(Patterns, SpreadDirectionsAreAccumulatedByRepeatedAddition) {
  // For these numbers start + i x spread differs in its last bits from the running sum.
  FireSpread({.kind = kImgRice, .x = 400, .y = 300, .count = 10, .angle = 90, .spread = 7.3, .speed = 2,
              .polarity = kBlack, .grace = 30, .fadeIn = 15});
  double d = 90 - (10 - 1) * 0.5 * 7.3;
  std::vector<double> expected;
  for (int i = 0; i < 10; ++i) {
    expected.push_back(d);
    d = d + 7.3;
  }
  EXPECT_EQ(Directions(), expected);
  for (const C_BulletObj* b : Fired()) {
    EXPECT_EQ(b->grace, 30);
    EXPECT_EQ(b->fadeInFrames, 15);
    EXPECT_EQ(b->polarity, kBlack);
    EXPECT_EQ(b->layer, kLayerSmallBullets);
  }
}

TEST_F(Patterns, RingsGoRoundFromTheirAngle) {
  FireRing({.kind = kImgBulletM, .x = 400, .y = 300, .count = 8, .speed = 3, .polarity = kWhite});
  EXPECT_EQ(Directions(), (std::vector<double>{0, 45, 90, 135, 180, 225, 270, 315}));
  EXPECT_EQ(Fired()[0]->layer, kLayerBullets);
}

TEST_F(Patterns, RowsFireEverySpeedOfOneDirectionBeforeTheNext) {
  FireSpread({.kind = kImgEllipse, .x = 400, .y = 300, .count = 3, .angle = 90, .spread = 20, .speed = 2, .rows = 4,
              .speedStep = 0.5, .polarity = kWhite});
  std::vector<const C_BulletObj*> b = Fired();
  ASSERT_EQ(b.size(), 12u);
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(b[size_t(j)]->angle, 70);
    EXPECT_DOUBLE_EQ(b[size_t(j)]->speed, 2 + j * 0.5);
  }
  EXPECT_DOUBLE_EQ(b[4]->angle, 90);
  EXPECT_DOUBLE_EQ(b[11]->angle, 110);
}

TEST_F(Patterns, TheTimedFormsKeepTheirGraceAndCopyTheTimeline) {
  TimelineReset(40);
  TimelineAddSpeed(40, 15, 0);
  TimelineAddAccel(40, 600, 0.1);
  FireSpreadTimed(40, {.kind = kImgRice, .x = 400, .y = 300, .count = 2, .angle = 90, .spread = 10, .speed = 2,
                       .polarity = kWhite});
  FireRingTimed(40, {.kind = kImgRice, .x = 400, .y = 300, .count = 2, .speed = 2, .polarity = kWhite, .grace = 45});
  FireSpreadTimed(40, {.kind = kImgRice, .x = 400, .y = 300, .count = 1, .angle = 90, .speed = 2, .rows = 2,
                       .speedStep = 1, .polarity = kWhite, .grace = 50});
  int single = FireBulletTimed(40, {.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite,
                                    .grace = 70});
  const int graces[] = {30, 30, 45, 45, 50, 50, 70};
  std::vector<const C_BulletObj*> b = Fired();
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(single, 6);
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i]->grace, graces[i]) << i;
    EXPECT_EQ(b[i]->fadeInFrames, 15) << i;
    ASSERT_EQ(b[i]->events.size(), 2u) << i;
    EXPECT_EQ(b[i]->events[1].frame, 600) << i;
  }
}

TEST_F(Patterns, ATimelinePlaysTheSameForBulletsFiredAtDifferentTimes) {
  // Stops dead at age 15 and sets off again at age 600.
  TimelineReset(76);
  TimelineAddSpeed(76, 15, 0);
  TimelineAddAccel(76, 600, 0.1);
  FireRingTimed(76, {.kind = kImgBulletS, .x = 400, .y = 300, .count = 1, .speed = 2.5, .polarity = kWhite,
                     .grace = 30});
  Step(10);
  FireRingTimed(76, {.kind = kImgBulletS, .x = 400, .y = 300, .count = 1, .speed = 2.5, .polarity = kWhite,
                     .grace = 30});
  Step(20);
  std::vector<const C_BulletObj*> b = Fired();
  ASSERT_EQ(b.size(), 2u);
  for (const C_BulletObj* bullet : b) {
    EXPECT_DOUBLE_EQ(bullet->speed, 0);
    EXPECT_DOUBLE_EQ(bullet->x, 400 + 15 * 2.5) << "stopped after 15 frames of flight";
  }
  Step(571);  // the first one through its update at age 600
  EXPECT_DOUBLE_EQ(b[0]->speed, 0.1);
  EXPECT_DOUBLE_EQ(b[1]->speed, 0);
}

TEST_F(Patterns, ResettingATimelineEmptiesItAndAnUnknownIdFiresPlainBullets) {
  TimelineAddAngle(3, 10, 45);
  TimelineReset(3);
  FireSpreadTimed(3, {.kind = kImgBulletS, .x = 400, .y = 300, .count = 3, .angle = 90, .spread = 10, .speed = 2,
                      .polarity = kWhite});
  FireSpreadTimed(12345, {.kind = kImgBulletS, .x = 400, .y = 300, .count = 3, .angle = 90, .spread = 10, .speed = 2,
                          .polarity = kWhite});
  for (const C_BulletObj* b : Fired()) EXPECT_TRUE(b->events.empty());
  EXPECT_EQ(Fired().size(), 6u);
  EXPECT_TRUE(timelineRegistry.timelines.count(12345)) << "looking an id up creates it";
}

TEST_F(Patterns, ABounceTimelineMakesEveryBulletBounceFromAge0) {
  TimelineReset(71);
  TimelineAddBounce(71, 2);
  FireRingTimed(71, {.kind = kImgRice, .x = 400, .y = 300, .count = 5, .speed = 2, .polarity = kBlack, .grace = 30});
  Step(1);
  for (const C_BulletObj* b : Fired()) {
    EXPECT_EQ(b->motion, BulletMotion::Bounce);
    EXPECT_EQ(b->bounces, 2);
  }
}

TEST_F(Patterns, ConvergingFansCloseIntoParallelLinesAtAge60) {
  FireConverge({.kind = kImgRice, .x = 400, .y = 100, .count = 3, .angle = 90, .spread = 20, .speed = 1,
                .polarity = kWhite});
  EXPECT_EQ(Directions(), (std::vector<double>{70, 90, 110}));
  for (const C_BulletObj* b : Fired()) EXPECT_EQ(b->imageId, 8);
  Step(61);
  for (const C_BulletObj* b : Fired()) EXPECT_DOUBLE_EQ(b->angle, 90);
}

TEST_F(Patterns, CurvesTurnAndWavesAccelerateFromTheirFirstFrame) {
  FireCurve({.kind = kImgEllipse, .x = 400, .y = 300, .count = 1, .angle = 90, .speed = 1, .polarity = kWhite}, 2);
  FireWave({.kind = kImgWave, .x = 400, .y = 300, .count = 1, .angle = 90, .speed = 1, .polarity = kWhite}, 0.25);
  Step(1);
  std::vector<const C_BulletObj*> b = Fired();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_DOUBLE_EQ(b[0]->angle, 92);
  EXPECT_EQ(b[1]->imageId, 13);
  EXPECT_DOUBLE_EQ(b[1]->speed, 1.25);
}

TEST_F(Patterns, BuildersIgnoreSlotsOutsideThePoolAndPatternsSkipWhatAFullPoolRefuses) {
  BulletAddAngle(-1, 0, 0);
  BulletAddSpeed(2000, 0, 0);
  BulletAddBurst(5000, 0, {.count = 1, .kind = kImgBulletS});
  FillPool(bulletPool);
  bulletPool.objects[10].alive = false;
  bulletPool.objects[20].alive = false;
  FireSpreadTimed(1, {.kind = kImgBulletS, .x = 400, .y = 300, .count = 5, .angle = 90, .spread = 10, .speed = 2,
                      .polarity = kWhite});
  EXPECT_EQ(ObjList_Count(), 2);
  EXPECT_DOUBLE_EQ(bulletPool.objects[10].angle, 70);
  EXPECT_DOUBLE_EQ(bulletPool.objects[20].angle, 80);
}

TEST_F(Patterns, TheRegistryIsPartOfTheWorldAndACleanWorldHasNone) {
  uint64_t before = WorldHash();
  TimelineAddSpeed(8, 15, 0);
  EXPECT_NE(WorldHash(), before);
  ResetWorld();
  EXPECT_TRUE(timelineRegistry.timelines.empty());
  EXPECT_EQ(WorldHash(), before);
}

}  // namespace
}  // namespace qv
