// Enemy bullets: fade-in, culling, motions, events and their sentinels, absorption, cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/effects.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/ghost_glow.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "world_support.h"

namespace qv {
namespace {

using Bullets = WorldTest;

// Fires bullets into a world set up by the shared fixture, steps them by direct calls to Update,
// and compares their fields with values worked out by hand. A shot returns a pool slot, which B
// turns into the live object, so writes through the reference change the pooled bullet itself. The
// first Update runs at age 0, so n updates cover ages 0 to n-1 and an event at frame f takes
// update f+1. Calling Update on one bullet leaves its children unstepped, which keeps their
// starting values readable. Table tests reset the world for each row, so slots, score and gauge
// start afresh.
C_BulletObj& B(int slot) { return *BulletAt(slot); }

// Updates the bullet n times; false once an update has removed it.
bool Advance(C_BulletObj& b, int n) {
  for (int i = 0; i < n; ++i) {
    // Stops at the removing update, so a bullet that is gone is not stepped again.
    if (!b.Update()) return false;
  }
  return true;
}

// Updates until the bullet is removed; the number of updates it took.
int UpdatesUntilGone(C_BulletObj& b) {
  int n = 0;
  // The cap ends the loop for a bullet that is not removed; the result is then 1000, which fails
  // the caller's comparison instead of hanging the run.
  while (n < 1000) {
    ++n;
    if (!b.Update()) break;
  }
  return n;
}

TEST_F(Bullets, FadeInStartsFaintAtThreeTimesItsSizeAndSettlesAtAge15) {
  struct Case {
    int age, alpha;
    double scale;
    int blend;
  };
  const Case cases[] = {
      {0, 50, 3.0, plat::kBlendAdd},
      {9, 140, 1.0 + 6.0 / 15 * 2, plat::kBlendAdd},
      {15, 255, 1.0, plat::kBlendAlpha},
      {40, 255, 1.0, plat::kBlendAlpha},
  };
  for (const Case& c : cases) {
    ResetWorld();
    C_BulletObj& b = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .polarity = kWhite, .grace = 30,
                                   .fadeIn = 15}));
    ASSERT_TRUE(Advance(b, c.age + 1));  // through the update at age c.age
    EXPECT_EQ(b.alpha, c.alpha) << "age " << c.age;
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << "age " << c.age;
    EXPECT_EQ(b.blendMode, c.blend) << "age " << c.age;
  }
}

TEST_F(Bullets, GraceKeepsABulletOffTheFieldAliveUntilItHasPassed) {
  // Fired from above the screen, as from an enemy entering the field.
  C_BulletObj& b = B(FireBullet({.kind = kImgBulletS, .x = 400, .y = -100, .angle = 90, .polarity = kBlack, .grace = 30,
                                 .fadeIn = 0}));
  EXPECT_TRUE(Advance(b, 31)) << "alive through its update at age 30";
  EXPECT_FALSE(b.Update()) << "removed at age 31";
  EXPECT_FALSE(b.alive);
}

TEST_F(Bullets, VelocityIsRecomputedOnlyWhenTheBulletTurnsOrAccelerates) {
  C_BulletObj& still = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .speed = 2, .polarity = kWhite, .grace = 30,
                                     .fadeIn = 0}));
  still.angle = 90;  // a caller changing the field alone does not steer it
  Advance(still, 1);
  EXPECT_DOUBLE_EQ(still.vx, 2.0);
  EXPECT_DOUBLE_EQ(still.vy, 0.0);

  C_BulletObj& speeding = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .speed = 2, .polarity = kWhite,
                                        .grace = 30, .fadeIn = 0}));
  speeding.accel = 0.5;
  Advance(speeding, 2);
  EXPECT_DOUBLE_EQ(speeding.speed, 3.0);
  EXPECT_DOUBLE_EQ(speeding.vx, std::cos(0.0) * 3.0);
}

TEST_F(Bullets, AnAimedSetAngleAimsAtThePlayerOnlyAtItsFrame) {
  player.x = 500;
  player.y = 500;
  C_BulletObj& b = B(FireBullet({.kind = kImgRice, .x = 300, .y = 100, .speed = 2, .polarity = kWhite, .grace = 30,
                                 .fadeIn = 0}));
  BulletAddAngle(b.index, 2, kAimAtPlayer);
  Advance(b, 2);
  double x = b.x, y = b.y;
  Advance(b, 1);
  double aimed = std::atan2(500 - y, 500 - x) * kRadToDeg;
  EXPECT_DOUBLE_EQ(b.angle, aimed);
  EXPECT_DOUBLE_EQ(b.vx, std::cos(aimed * kDegToRad) * 2);
  player.x = 200;
  Advance(b, 5);
  EXPECT_DOUBLE_EQ(b.angle, aimed) << "later frames do not aim again";
}

TEST_F(Bullets, EventsOfOneFrameApplyInOrderAndPassedFramesNever) {
  C_BulletObj& b = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .speed = 1, .polarity = kWhite,
                                 .grace = 30, .fadeIn = 0}));
  BulletAddSpeed(b.index, 3, 2.0);
  BulletAddSpeed(b.index, 3, 5.0);
  BulletAddAngVel(b.index, 3, 1.0);
  b.events.push_back(ValueEvent(8, 3, 77));  // an unknown type does nothing
  Advance(b, 3);
  EXPECT_DOUBLE_EQ(b.speed, 1.0) << "nothing before its frame";
  Advance(b, 1);
  EXPECT_DOUBLE_EQ(b.speed, 5.0) << "both speeds applied, the later last";
  EXPECT_DOUBLE_EQ(b.angVel, 1.0);
  BulletAddSpeed(b.index, 1, 9.0);
  Advance(b, 20);
  EXPECT_DOUBLE_EQ(b.speed, 5.0) << "an event at a passed frame never applies";
}

TEST_F(Bullets, ABurstResolvesItsSentinelsWhenItFires) {
  const double px = 300, py = 100, pAngle = 30, pSpeed = 2.5;
  SeedRandom(7);
  const double randomAngle = Random(36000) / 100.0;
  const double aim = std::atan2(500 - py, 500 - px) * kRadToDeg;
  struct Case {
    const char* what;
    double angle, speed;
    int polarity;
    double wantAngle, wantSpeed;
    int wantPolarity;
  };
  const Case cases[] = {
      {"own angle and speed", kOwnValue, kOwnValue, kOwnValue, pAngle, pSpeed, kBlack},
      {"aimed, opposite colour", kAimAtPlayer, 4, kOppositePolarity, aim, 4, kWhite},
      {"random angle, given colour", kRandomAngle, 3, kBlack, randomAngle, 3, kBlack},
      {"plain values", 1000, 1, kWhite, 1000, 1, kWhite},
  };
  for (const Case& c : cases) {
    ResetWorld();
    player.x = 500;
    player.y = 500;
    // Kinds that do not spin, so that only the burst draws from the generator.
    C_BulletObj& parent = B(FireBullet({.kind = kImgRice, .x = px, .y = py, .angle = pAngle, .speed = pSpeed,
                                        .polarity = kBlack, .grace = 30, .fadeIn = 0}));
    BulletAddBurst(parent.index, 0, {.count = 1, .kind = kImgEllipse, .polarity = c.polarity, .angle = c.angle,
                                     .speed = c.speed, .spread = 20});
    SeedRandom(7);
    parent.Update();
    const C_BulletObj& child = B(parent.index + 1);
    ASSERT_TRUE(child.alive) << c.what;
    EXPECT_EQ(child.imageId, 7) << c.what;
    EXPECT_DOUBLE_EQ(child.angle, c.wantAngle) << c.what;
    EXPECT_DOUBLE_EQ(child.speed, c.wantSpeed) << c.what;
    EXPECT_EQ(child.polarity, c.wantPolarity) << c.what;
    EXPECT_DOUBLE_EQ(child.x, px) << c.what;
    EXPECT_FALSE(parent.alive) << c.what << ": a built burst kills its parent";
  }
}

TEST_F(Bullets, ATrailBurstLeavesItsParentFlyingAndHandsOnTimeline710) {
  TimelineReset(kTrailBurstTimeline);
  TimelineAddSpeed(kTrailBurstTimeline, 20, 0);
  TimelineReset(5);
  TimelineAddTrailBurst(5, 2, kOwnValue, 1.5, 0);
  int slot = FireBulletTimed(5, {.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kBlack,
                                 .grace = 30});
  C_BulletObj& parent = B(slot);
  Advance(parent, 3);
  EXPECT_TRUE(parent.alive);
  const C_BulletObj& child = B(slot + 1);
  ASSERT_TRUE(child.alive);
  EXPECT_EQ(child.imageId, 4);
  EXPECT_EQ(child.polarity, kBlack) << "the parent's own colour";
  EXPECT_DOUBLE_EQ(child.angle, 90);
  ASSERT_EQ(child.events.size(), 1u);
  EXPECT_EQ(child.events[0].type, kSetSpeed);
  EXPECT_EQ(child.events[0].frame, 20);
}

TEST_F(Bullets, BounceReflectsOnBothAxesInACornerAndNeverAtTheBottom) {
  C_BulletObj& corner = B(FireBullet({.kind = kImgRice, .x = 185, .y = 15, .angle = 225, .speed = 1, .polarity = kWhite,
                                      .grace = 30, .fadeIn = 0}));
  corner.events.push_back(ValueEvent(kStartBounce, 0, 1.9));  // truncated to 1
  Advance(corner, 1);
  EXPECT_EQ(corner.motion, BulletMotion::Bounce);
  EXPECT_EQ(corner.bounces, -1);
  EXPECT_DOUBLE_EQ(corner.angle, 45);
  EXPECT_DOUBLE_EQ(corner.x, 185 + std::cos(45 * kDegToRad));
  EXPECT_DOUBLE_EQ(corner.y, 15 + std::sin(45 * kDegToRad));
  Advance(corner, 1);
  EXPECT_DOUBLE_EQ(corner.angle, 45) << "no reflections left";

  C_BulletObj& bottom = B(FireBullet({.kind = kImgRice, .x = 400, .y = 585, .angle = 90, .speed = 1, .polarity = kWhite,
                                      .grace = 30, .fadeIn = 0}));
  bottom.events.push_back(ValueEvent(kStartBounce, 0, 3));
  Advance(bottom, 1);
  EXPECT_EQ(bottom.bounces, 3);
  EXPECT_DOUBLE_EQ(bottom.angle, 90);
}

TEST_F(Bullets, GravityPullsTheBulletWithoutTurningItsSprite) {
  TimelineReset(9);
  TimelineAddGravity(9, 90, 0.25);
  C_BulletObj& b = B(FireBulletTimed(9, {.kind = kImgRice, .x = 400, .y = 100, .speed = 1, .polarity = kWhite,
                                         .grace = 30}));
  Advance(b, 3);
  double g = std::sin(90 * kDegToRad) * 0.25;
  EXPECT_DOUBLE_EQ(b.vy, g + g + g);
  EXPECT_DOUBLE_EQ(b.angle, 0);
  EXPECT_EQ(b.motion, BulletMotion::Gravity);
}

TEST_F(Bullets, AbsorbedBulletsPayOnceAndSwellAwayCancelledOnesFadeAtTheirSize) {
  struct Case {
    const char* what;
    bool absorbed, noReward;
    int gauge, count, updates;
    int64_t score;
  };
  const Case cases[] = {
      {"absorbed", true, false, 360, 1, 18, 100},
      {"absorbed by an eraser", true, true, 359, 0, 18, 0},
      {"cancelled", false, false, 359, 0, 52, 0},
  };
  for (const Case& c : cases) {
    ResetWorld();
    game.kaihouGauge = 359;  // the gauge stops at 360
    C_BulletObj& b = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .polarity = kWhite, .grace = 30,
                                   .fadeIn = 0}));
    b.noReward = c.noReward;
    if (c.absorbed) b.hit = 1;
    if (!c.absorbed) CancelBullets();
    EXPECT_EQ(UpdatesUntilGone(b), c.updates) << c.what;
    EXPECT_EQ(game.kaihouGauge, c.gauge) << c.what;
    EXPECT_EQ(game.current.absorbCount, c.count) << c.what;
    EXPECT_EQ(game.current.score, c.score) << c.what;
    EXPECT_EQ(b.swell, c.absorbed) << c.what;
  }
}

TEST_F(Bullets, CancelDuringTheFadeInKeepsItAdditiveAtItsSizeAndStopsIt) {
  C_BulletObj& b = B(FireBullet({.kind = kImgRice, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite,
                                 .grace = 30, .fadeIn = 15}));
  Advance(b, 5);
  double scale = b.scale, y = b.y;
  ASSERT_EQ(b.alpha, 90);
  CancelBullets();
  Advance(b, 1);
  EXPECT_EQ(b.blendMode, plat::kBlendAdd);
  EXPECT_DOUBLE_EQ(b.scale, scale);
  EXPECT_EQ(b.alpha, 85);
  EXPECT_DOUBLE_EQ(b.y, y) << "no more motion";
  EXPECT_EQ(UpdatesUntilGone(b), 18);
}

TEST_F(Bullets, AFullPoolFiresNothingUntilABulletLeavesIt) {
  FillPool(bulletPool);
  EXPECT_EQ(FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 1, .polarity = kWhite,
                        .grace = 30, .fadeIn = 15}), -1);
  EXPECT_EQ(ObjList_Count(), 0);
  bulletPool.objects[7].alive = false;  // killed by another object...
  EXPECT_FALSE(bulletPool.objects[7].Update()) << "...which its own next update notices";
  EXPECT_EQ(FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 1, .polarity = kWhite,
                        .grace = 30, .fadeIn = 15}), 7);
  EXPECT_EQ(FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 1, .polarity = kWhite,
                        .grace = 30, .fadeIn = 15}), -1);
}

TEST_F(Bullets, TheTrailDropsATalismanEveryThirdFrameThatLaterSpeedsUp) {
  FireTrail(400, 100, 90, 2, 30);
  C_BulletObj& trail = B(0);
  EXPECT_EQ(trail.grace, 60);
  EXPECT_EQ(trail.polarity, kWhite);
  Advance(trail, 7);
  int talismans = 0;
  // The trail holds slot 0, so its drops start at slot 1. They have not been updated themselves,
  // so the acceleration event is still waiting and the speed is still the 2 passed in.
  for (int slot = 1; slot < 10; ++slot) {
    const C_BulletObj& t = B(slot);
    if (!t.alive) continue;
    ++talismans;
    EXPECT_EQ(t.imageId, 14);
    // The firing angle less the last argument: 90 - 30.
    EXPECT_DOUBLE_EQ(t.angle, 60);
    EXPECT_DOUBLE_EQ(t.speed, 2);
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_EQ(t.events[0].type, kSetAccel);
    EXPECT_EQ(t.events[0].frame, 15);
    EXPECT_DOUBLE_EQ(t.events[0].value, 0.1);
  }
  EXPECT_EQ(talismans, 3) << "ages 0, 3 and 6";
  EXPECT_EQ(trail.alpha, 255) << "the trail bullet does not fade in";
}

TEST_F(Bullets, TheDiscClosesOnThePlayerAndPaysAPlayerOfItsColour) {
  for (int playerColour : {kWhite, kBlack}) {
    ResetWorld();
    player.Init();
    player.polarity = playerColour;
    C_BulletObj& disc = B(FireBullet({.kind = kImgNone, .x = 300, .y = 200, .polarity = kWhite, .grace = 2,
                                      .fadeIn = 0}));
    disc.layer = kLayerUnderEnemies;
    disc.hitW = 0;
    disc.motion = BulletMotion::Disc;
    disc.drawRoutine = BulletDraw::Disc;
    Advance(disc, 2);
    EXPECT_DOUBLE_EQ(disc.scale, 41);
    Advance(disc, 2);
    EXPECT_DOUBLE_EQ(disc.x, player.x) << "it sits on the player";
    EXPECT_EQ(disc.hitW, 0);
    Advance(disc, 1);
    EXPECT_DOUBLE_EQ(disc.scale, 0);
    EXPECT_EQ(disc.hitW, 10) << "it can touch the player for one frame";
    EXPECT_FALSE(disc.Update());
    bool paid = playerColour == kWhite;
    EXPECT_EQ(game.kaihouGauge, paid ? 360 : 0);
    EXPECT_EQ(game.current.score, paid ? 1000 : 0);
    EXPECT_EQ(LiveCount(effectPool), paid ? 30 : 0);
  }
}

TEST_F(Bullets, AColourlessBulletDrawsWithoutAMissingColourReport) {
  C_BulletObj& b = B(FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .polarity = kNoPolarity,
                                 .grace = 30, .fadeIn = 0}));
  b.Draw();
  EXPECT_TRUE(plat::DebugHistory().empty());
}

// The ghosts' light is shared per patch of field: what one burst at a point draws
// together stays under the ceiling, a ghost far from it and a settled bullet keep theirs.
TEST_F(Bullets, GhostsNearOnePointShareOneCeilingOfLightAndNothingElseIsDimmed) {
  std::vector<int> burst;
  for (int i = 0; i < 30; ++i) burst.push_back(FireBullet({.kind = kImgBulletM, .x = 400, .y = 200, .angle = 12.0 * i, .speed = 2}));
  int lone = FireBullet({.kind = kImgBulletM, .x = 250, .y = 500});
  int settled = FireBullet({.kind = kImgBulletM, .x = 404, .y = 204, .fadeIn = 0});
  for (int slot : burst) B(slot).Update();
  B(lone).Update();
  Advance(B(settled), 2);
  MeasureGhostGlow();
  int drawn = 0;
  for (int slot : burst) drawn += GhostDrawAlpha(B(slot));
  EXPECT_LE(drawn, kGhostGlowCeiling + int(burst.size())) << "rounding aside";
  EXPECT_GT(drawn, kGhostGlowCeiling / 2);
  EXPECT_EQ(GhostDrawAlpha(B(lone)), B(lone).alpha);
  EXPECT_EQ(GhostDrawAlpha(B(settled)), 255);
  EXPECT_EQ(B(burst[0]).alpha, 50) << "the bullet's own alpha, which the world holds, is untouched";
}

}  // namespace
}  // namespace qv
