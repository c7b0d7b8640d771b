// Behaviour routines: which fire at which difficulty, boss emitters and the box edge, the
// closing orbit, the satellite whose radius is its hit points, the formation's delay grid,
// and the cherry core whose leaves circle it and scatter when it dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "items/items.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

using Routines = WorldTest;

C_ZakoObj& Spawn(int routine, int kind, int polarity, double x, double y, double speed, double angle, int grace,
                 int moveParam = 0, double moveValue = 0) {
  int slot = SpawnZako(0, {.routine = routine, .kind = kind, .polarity = polarity, .grace = grace,
                           .moveParam = moveParam, .x = x, .y = y, .speed = speed, .angle = angle,
                           .moveValue = moveValue});
  EXPECT_GE(slot, 0);
  return zakoPool.objects[size_t(slot)];
}

// Bullets and lasers are added together so that a routine counts as firing whichever of the two it
// uses.
int Shots() { return LiveCount(bulletPool) + LiveCount(laserPool); }

// A boss in slot 0 that boss emitters can see; it is in no list, so it never moves.
C_BossObj& PlaceBoss() {
  // The pool takes ownership, and the reference returned is to the object it now holds. Call this
  // after ResetWorld when a run needs both, as the determinism test does.
  auto boss = std::make_unique<C_BossObj>();
  boss->alive = true;
  boss->hp = 1000;
  boss->x = 400;
  boss->y = 120;
  return *bossPool.Place(0, std::move(boss));
}

TEST_F(Routines, SeveralFireNothingAtSyosinAndSwerveOutOnlyAtKyouki) {
  struct Case {
    ZakoMove routine;
    int moveParam;
  };
  const Case cases[] = {{kMoveDrift, 1},       {kMoveCurveAcross, 0}, {kMoveDriftAimed, 0}, {kMoveSwerveOut, 0},
                        {kMoveRiceCrosses, 0}, {kMoveSideRice, 0},    {kMoveFanTurret, 0}};
  // At category 0 nothing may fire; at 1 four of the seven fire, since kMoveDrift,
  // kMoveCurveAcross and kMoveSwerveOut stay silent; at 2 all seven do.
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    for (const Case& c : cases) {
      // A fresh world for each pairing keeps shots left by the previous routine out of this one's
      // count.
      ResetWorld();
      StartPlayer();
      game.category = difficulty;
      Spawn(c.routine, kAnimYousei, kWhite, 400, 100, 0, 90, kForever, c.moveParam);
      int fired = 0;
      for (int i = 0; i < 400; ++i) {
        Tick();
        // The peak is kept rather than the final count, because shots may be gone again by tick
        // 400.
        fired = std::max(fired, Shots());
      }
      bool fires = difficulty == 2 || (difficulty == 1 && c.routine != kMoveDrift && c.routine != kMoveCurveAcross &&
                                       c.routine != kMoveSwerveOut);
      EXPECT_EQ(fired > 0, fires) << "routine " << c.routine << " at " << difficulty;
    }
  }
}

TEST_F(Routines, BossEmittersVanishWithoutABossAndBurstAtTheBoxEdge) {
  StartPlayer();
  game.category = kZyukuren;
  // It stands well inside the box, so leaving the box cannot be what removes it. This has to run
  // before PlaceBoss fills slot 0.
  C_ZakoObj& lonely = Spawn(kMoveEmitterFlight, kAnimNone, kWhite, 300, 300, 1, 180, kForever);
  Tick();
  EXPECT_FALSE(lonely.alive) << "boss slot 0 empty";

  PlaceBoss();
  // Leaves the box x 200..600 when its routine runs at age 5: bursts then, not at 60 or later.
  C_ZakoObj& e = Spawn(kMoveEmitterFlight, kAnimNone, kWhite, 204.5, 300, 1, 180, kForever);
  // At speed 1 to the left, x is 204.5 - 5 = 199.5 after five ticks, so the sixth tick is the
  // first on which the routine finds it outside.
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_TRUE(e.alive);
  EXPECT_EQ(LiveCount(bulletPool), 0);
  Tick();
  EXPECT_FALSE(e.alive);
  EXPECT_EQ(LiveCount(bulletPool), 12) << "a ring of 12 at Zyukuren";
  EXPECT_EQ(e.alpha, 0) << "invisible";
}

TEST_F(Routines, Routine2ClosesInThenRingsAtKyouki) {
  StartPlayer();
  game.category = kKyouki;
  C_ZakoObj& e = Spawn(kMoveClosingOrbit, kAnimYousei, kWhite, 400, 300, 6, 250, 300, 0);
  Tick();
  int frames = 1;
  // The limit of 80 ends the loop if the scale never comes down to 1; the range check on frames
  // then fails instead of the test hanging.
  while (e.scale > 1 && frames < 80) {
    EXPECT_TRUE(e.noContact);
    Tick();
    ++frames;
  }
  EXPECT_GE(frames, 49);
  EXPECT_LE(frames, 51);
  EXPECT_FALSE(e.noContact);
  EXPECT_EQ(e.bright, 255);
  int ring = 0;
  // Image 4 picks the ring out from the other bullets still in flight.
  for (const C_BulletObj& b : bulletPool.objects) ring += b.alive && b.imageId == 4 ? 1 : 0;
  EXPECT_EQ(ring, 18) << "the Daen triples it fired on the way in aside";
  // The radius starts at 500 and loses the spawn speed of 6 per tick: after 50 ticks it is 500 -
  // 300 = 200. The vertical half-axis is 1.2 times that, hence the factor in the y check.
  double r = 500 - 6.0 * frames;
  EXPECT_NEAR(e.x, 400 + std::cos(250 * kDegToRad) * r, 1e-6) << "held on its ellipse";
  EXPECT_NEAR(e.y, 300 + std::sin(250 * kDegToRad) * r * 1.2, 1e-6);
}

TEST_F(Routines, Routine62OrbitsOnItsHitPointsAndHealsLate) {
  StartPlayer();
  C_ZakoObj& leader = Spawn(kMoveNone, kAnimYousei2, kWhite, 400, 300, 0, 90, kForever);
  C_ZakoObj& s = Spawn(kMoveStarSatellite, kAnimOnmyou, kWhite, 400, 300, 0, 0, kForever);
  LinkToLeader(s.index, &leader);
  // Dividing the vertical distance by 1.2 undoes the stretch of the orbit, which gives one radius
  // wherever on the ellipse the satellite is.
  auto radius = [&] { return std::hypot(s.x - leader.x, (s.y - leader.y) / 1.2); };
  for (int i = 0; i < 201; ++i) Tick();
  EXPECT_FALSE(s.noContact);
  EXPECT_EQ(s.invincible, 0);
  // A radius of 240 at two per hit point means 120 hit points; the hit of 10 below leaves 110, and
  // so 220.
  EXPECT_NEAR(radius(), 240, 1e-6);
  s.Damage(10, kWhite, 0);  // its own colour: not doubled
  Tick();
  EXPECT_NEAR(radius(), 220, 1e-6) << "2 x hit points";
  // The age is moved forward by hand to reach the healing stage without thousands of ticks. From
  // 110 hit points each tick adds 3: 113, then 116.
  s.age = 3330;
  Tick();
  EXPECT_EQ(s.hp, 113);
  Tick();
  EXPECT_EQ(s.hp, 116);
  EXPECT_GT(s.invincible, 9000);
}

TEST_F(Routines, Routine69ExplodesAfterItsPostsDelay) {
  StartPlayer();
  C_ZakoObj& leader = Spawn(kMoveNone, kAnimYousei2, kWhite, 400, 60, 0, 90, kForever);
  struct Case {
    double x, y;
    int delay;
  };
  // Each row is a post and the fuse delay expected there. The delays do not simply grow with
  // distance or row: the last post, lowest of the four, goes off before the two middle ones.
  const Case cases[] = {{200, 50, 30}, {300, 150, 285}, {400, 350, 315}, {600, 550, 220}};
  C_ZakoObj* members[4];
  for (int i = 0; i < 4; ++i) {
    members[i] = &Spawn(kMoveFormationFuse, kAnimOnmyou, kWhite, 400, 60, cases[i].x, cases[i].y, kForever);
    LinkToLeader(members[i]->index, &leader);
  }
  // The members start on top of the leader at (400, 60), and 26 ticks are enough for them to reach
  // their posts and have the delay in moveParam.
  for (int i = 0; i < 26; ++i) Tick();
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(members[i]->x, cases[i].x, 1e-9);
    EXPECT_EQ(members[i]->moveParam, cases[i].delay);
  }
  leader.hp = 0;
  Tick();  // the leader falls; every member sees it in the same frame
  EXPECT_TRUE(members[0]->noContact);
  // The cursor is read after the leader's drop and before the first fuse runs out, so an item made
  // by a member would show as a difference at the end.
  int itemsMade = itemPool.cursor;
  // t counts ticks after the one in which the leader fell. A delay of 30 means alive at t = 29 and
  // gone at t = 30; the loop runs to 320 to pass the longest delay, 315.
  for (int t = 1; t <= 320; ++t) {
    Tick();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(members[i]->alive, t < cases[i].delay) << "post " << i << " t " << t;
  }
  EXPECT_EQ(itemsMade, 50) << "the leader's drop";
  EXPECT_EQ(itemPool.cursor, itemsMade) << "members explode without items";
}

TEST_F(Routines, Routine83LeavesCircleItAndScatterWhenItDies) {
  StartPlayer();
  C_ZakoObj& core = Spawn(kMoveDashingCore, kAnimSakuraCore, kWhite, 400, -30, 0, 90, kForever);
  for (int i = 0; i < 41; ++i) Tick();
  std::vector<C_ZakoObj*> leaves;
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && e.routineNo == kMoveLeaf) leaves.push_back(&e);
  ASSERT_EQ(leaves.size(), 6u);
  for (int i = 0; i < 10; ++i) Tick();
  // After 51 ticks the core's moveParam and the radius of the leaf circle are both 50.
  EXPECT_EQ(core.moveParam, 50);
  for (C_ZakoObj* l : leaves) EXPECT_NEAR(std::hypot(l->x - core.x, l->y - core.y), 50, 1e-6);
  // Its trail of Bullet_S stops dead on the bullets' first frame.
  bool stopped = false;
  for (const C_BulletObj& b : bulletPool.objects) stopped = stopped || (b.alive && b.imageId == 4 && b.speed == 0);
  EXPECT_TRUE(stopped);
  core.hp = 0;
  Tick();
  EXPECT_FALSE(core.alive);
  for (C_ZakoObj* l : leaves) {
    EXPECT_TRUE(l->alive);
    // y grows downwards, so a negative vy is upward motion.
    EXPECT_LT(l->vy, 0) << "thrown upwards";
    EXPECT_TRUE(l->noContact);
  }
  for (int i = 0; i < 15; ++i) Tick();
  for (C_ZakoObj* l : leaves) EXPECT_FALSE(l->noContact) << "hittable 15 frames later";
}

TEST_F(Routines, SameSpawnsGiveTheSameWorld) {
  // The routines draw only from the game's generator, so a rerun from the same seed matches.
  auto run = [&] {
    // Resetting inside the lambda gives both runs the same starting state; anything that survived
    // the reset and affected play would make the hashes differ.
    ResetWorld();
    StartPlayer();
    game.category = kKyouki;
    game.seedBase = 99;
    PlaceBoss();
    // The seven routines share one world, so a change in the order of their random draws can carry
    // over from one to another. The remainder by 2 mixes both polarities.
    for (int routine : {kMoveEmitterPost, kMoveProgrammeTurret, kMoveMidBossQvd, kMoveSprayTurret, kMoveGrowAndDrop,
                        kMoveDashingCore, kMoveSpiralCore})
      Spawn(routine, kAnimOnmyou, routine % 2, 300, 100, 2, 90, 300);
    for (int i = 0; i < 240; ++i) Tick();
    return WorldHash();
  };
  uint64_t first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(Routines, TheCrossfireTurretKeepsFiringAcrossItsAngleWhileItsOffsetTurns) {
  StartPlayer();
  // The spawn angle of 30 is what the final check builds on: 30 + 90 = 120.
  C_ZakoObj& turret = Spawn(78, 0, kWhite, 300, 200, 0, 30, 9999);
  for (int i = 0; i < 200; ++i) Tick();
  EXPECT_GT(turret.workReal, 10);  // the offset has run on
  int newest = -1;
  // The smallest age marks the latest shot, one fired after the offset had time to grow; on equal
  // ages the lower slot is kept.
  for (int s = 0; s < C_Bullet::capacity; ++s)
    if (bulletPool.objects[size_t(s)].alive && (newest < 0 || bulletPool.objects[size_t(s)].age < bulletPool.objects[size_t(newest)].age))
      newest = s;
  // This must stop the test when no bullet is alive, since -1 would otherwise become an index.
  ASSERT_GE(newest, 0);
  EXPECT_DOUBLE_EQ(bulletPool.objects[size_t(newest)].angle, 120);  // its angle + 90, not turned
}

}  // namespace
}  // namespace qv
