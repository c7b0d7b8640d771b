// Effects: lifetimes and motions of each constructor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/effects.h"
#include "objects/ease.h"
#include "persist/random.h"
#include "world_support.h"

namespace qv {
namespace {

using Effects = WorldTest;

// Updates until the effect ends; the number of updates it took.
int Lifetime(int slot, int limit = 2000) {
  // The update that frees the slot is counted too. A slot already free gives 0, and an effect that
  // never ends gives limit, so the caller's check fails instead of the test hanging.
  int n = 0;
  while (effectPool.IsUsed(slot) && n < limit) {
    ObjList_Update();
    ++n;
  }
  return n;
}

// Alpha starts at 255 and drops 10 per update: 245 after the first, 255 - 250 = 5 after the
// twenty-fifth. The next step would pass 0, so it ends the ripple, yet the scale still grows on
// that update.
TEST_F(Effects, RippleEndsOnItsTwentySixthUpdate) {
  int slot = Ripple(10, 400, 300, 0.2);
  C_EffectObj& e = effectPool.objects[size_t(slot)];
  std::vector<int> alphas;
  for (int i = 0; i < 25; ++i) {
    ObjList_Update();
    alphas.push_back(e.alpha);
  }
  EXPECT_EQ(alphas.front(), 245);
  EXPECT_EQ(alphas.back(), 5);
  EXPECT_TRUE(e.alive);
  ObjList_Update();
  EXPECT_FALSE(e.alive);
  EXPECT_NEAR(e.scale, 26 * 0.2, 1e-9) << "about 5.2 times the picture";
}

TEST_F(Effects, FadeImageOfThreeHundredFramesNeverFades) {
  int slot = FadeImage(300, kImgLaser, 2, 400, 300, 0, 0, 1.0, 0);
  C_EffectObj& e = effectPool.objects[size_t(slot)];
  EXPECT_EQ(e.alphaStep, 0) << "255 / 300 truncates to 0";
  for (int i = 0; i < 290; ++i) ObjList_Update();
  EXPECT_EQ(e.alpha, 255);
  // Lifetime counts only from here, so the 290 updates already run are added back below.
  int rest = Lifetime(slot);
  EXPECT_GE(290 + rest, 300);
  EXPECT_LE(290 + rest, 301) << "it ends when its scale reaches 0";
}

TEST_F(Effects, FadeImageFadesAndShrinks) {
  int slot = FadeImage(30, kImgLaser, 2, 400, 300, 0, 2, 1.0, 1);
  // 255 / 30 truncates to 8, so thirty steps take off only 240 and leave alpha at 15.
  EXPECT_EQ(effectPool.objects[size_t(slot)].alphaStep, -8);
  EXPECT_NEAR(Lifetime(slot), 30, 1) << "the scale runs out (to rounding) before the alpha";
  EXPECT_GE(FadeImage(0, kImgLaser, 2, 400, 300, 0, 0, 1.0, 0), 0) << "a zero length is safe";
}

TEST_F(Effects, BurstWithinFiftyStaysWhereItStarts) {
  SeedRandom(3);
  EXPECT_EQ(Burst(5, 60, 300, 200, 50, 2.0, 1), 5);
  for (const C_EffectObj& e : effectPool.objects) {
    if (!e.alive) continue;
    EXPECT_EQ(e.speed, 0);
    EXPECT_GE(e.scale, 1.5);
    EXPECT_LE(e.scale, 2.0);
  }
  for (int i = 0; i < 30; ++i) ObjList_Update();
  for (const C_EffectObj& e : effectPool.objects) {
    if (!e.alive) continue;
    EXPECT_DOUBLE_EQ(e.x, 300);
    EXPECT_DOUBLE_EQ(e.y, 200);
    // The first update runs at age 0, so after thirty the age used is 29: 100 + 72.5, truncated to
    // 172.
    EXPECT_EQ(e.alpha, int(100 + 150.0 * 29 / 60)) << "brightening";
  }
  // 30 + 32 = 62 updates in all, at ages 0 to 61; 61 is the first age past the life of 60.
  EXPECT_EQ(Lifetime(effectPool.cursor - 1), 32) << "ends when its age passes its life";
}

TEST_F(Effects, BurstFliesOutDeceleratingAndSkipsWhenFull) {
  SeedRandom(4);
  Burst(1, 40, 400, 300, 200, 2.0, 0);
  C_EffectObj& e = effectPool.objects[0];
  // Both are copied before any update because the angle changes in flight; speed holds the
  // distance to cover.
  double r = e.speed, a = e.angle;
  EXPECT_GE(r, 50);
  // Forty-one updates bring the age to 40, the whole life, where the easing has its end value.
  for (int i = 0; i < 41; ++i) ObjList_Update();
  EXPECT_NEAR(std::hypot(e.x - 400, e.y - 300), r * EaseOut(5, 1.0), 1e-6);
  EXPECT_NE(e.angle, a) << "spinning";

  ResetWorld();
  FillPool(effectPool);
  EXPECT_EQ(Burst(10, 60, 400, 300, 200, 2.0, 0), 0);
}

TEST_F(Effects, ChargeMakesSparksThenItsClosingRing) {
  // The charge keeps pointers to these locals, so they must outlive it, and changing fx moves it.
  double fx = 400, fy = 200;
  int slot = Charge(60, {&fx, &fy}, 2, false, 1);
  C_EffectObj& c = effectPool.objects[size_t(slot)];
  EXPECT_EQ(c.scale, 1.5);
  EXPECT_EQ(c.speed, 150);
  EXPECT_EQ(c.drawRoutine, EffectDraw::Grow);
  ObjList_Update();
  EXPECT_EQ(LiveCount(effectPool), 3) << "two sparks a frame";
  fx = 410;
  for (int i = 0; i < 29; ++i) ObjList_Update();
  EXPECT_DOUBLE_EQ(c.x, 410) << "it follows its position";
  int ripplesIn = 0;
  for (const C_EffectObj& e : effectPool.objects) ripplesIn += e.alive && e.motion == EffectMotion::RippleIn;
  EXPECT_EQ(ripplesIn, 0);
  ObjList_Update();  // age 30 = 60 - 30: sparks stop and the ring starts
  for (const C_EffectObj& e : effectPool.objects) ripplesIn += e.alive && e.motion == EffectMotion::RippleIn;
  EXPECT_EQ(ripplesIn, 1);
  // 31 updates have run, so it ends on the sixty-first, at age 60: on reaching its length, not one
  // update past it as a burst does.
  EXPECT_EQ(Lifetime(slot), 30);
}

TEST_F(Effects, AThirtyFrameChargeStartsItsRingAtOnce) {
  double fx = 400, fy = 200;
  // The ring starts 30 before the end, here 30 - 30 = age 0, which leaves no update for sparks.
  int slot = Charge(30, {&fx, &fy}, 1, false, 0);
  ObjList_Update();
  int sparks = 0, rings = 0;
  for (const C_EffectObj& e : effectPool.objects) {
    sparks += e.alive && e.motion == EffectMotion::Spark;
    rings += e.alive && e.motion == EffectMotion::RippleIn;
  }
  EXPECT_EQ(sparks, 0);
  EXPECT_EQ(rings, 1);
  EXPECT_TRUE(effectPool.IsUsed(slot));
}

TEST_F(Effects, SparksFallOntoTheirPositionInTheirLife) {
  double fx = 300, fy = 300;
  int slot = SparkFixed(kImgLaser, {&fx, &fy}, 20, 0, 100, 1.0, 0);
  C_EffectObj& s = effectPool.objects[size_t(slot)];
  ObjList_Update();
  EXPECT_DOUBLE_EQ(s.x, 400);
  for (int i = 0; i < 19; ++i) ObjList_Update();
  // The twentieth update is at age 19, with a twentieth of the distance left: 300 + 100 / 20 =
  // 305.
  EXPECT_NEAR(s.x, 305, 1e-9);
  EXPECT_EQ(s.alpha, 20 * 12);
  ObjList_Update();
  EXPECT_FALSE(s.alive);
}

TEST_F(Effects, RingBurstSpreadsAndFades) {
  int slot = RingBurst(400, 300, 1.0, 45, 1);
  C_EffectObj& e = effectPool.objects[size_t(slot)];
  ObjList_Update();
  EXPECT_EQ(e.scale, 0);
  // These reach age 45, the full life, where the ring is at full size and wholly faded but still
  // alive.
  for (int i = 0; i < 45; ++i) ObjList_Update();
  EXPECT_NEAR(e.scale, 1.0, 1e-12);
  EXPECT_EQ(e.alpha, 0);
  EXPECT_TRUE(e.alive);
  ObjList_Update();
  EXPECT_FALSE(e.alive) << "ends once its age passes its life";
}

TEST_F(Effects, OffTheFieldAnEffectEndsOnceItsAgePassesItsGrace) {
  // With an alpha step of 1 the fade would take over 250 updates, so an end on the second can only
  // come from the field check.
  int ripple = Ripple(1, 100, 300, 0.1);  // grace 0
  ObjList_Update();
  EXPECT_TRUE(effectPool.IsUsed(ripple)) << "age 0 is not past grace 0";
  ObjList_Update();
  EXPECT_FALSE(effectPool.IsUsed(ripple));
  double fx = 100, fy = 300;
  int charge = Charge(60, {&fx, &fy}, 1, false, 0);
  for (int i = 0; i < 59; ++i) ObjList_Update();
  EXPECT_TRUE(effectPool.IsUsed(charge)) << "a charge's grace is its length";
}

}  // namespace
}  // namespace qv
