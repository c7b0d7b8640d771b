// Lasers: the segment rhythm, heads and their trails, absorption, beams with their warm-up,
// streaming and rigid pieces, owner death, the swing, the set-up operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/effects.h"
#include "player/player.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "world_support.h"

namespace qv {
namespace {

using Lasers = WorldTest;

// The reference is into the pool, so it stays readable after the laser dies, and names the new
// laser if the slot is used again. The slot must be one that LaserAt accepts.
C_LaserObj& L(int slot) { return *LaserAt(slot); }

// Collects in slot order, not by age or distance, so front() is the lowest slot. The pointers
// belong to the pool and are good for one look: take a new list after each Step.
std::vector<C_LaserObj*> WithMotion(LaserMotion motion) {
  std::vector<C_LaserObj*> out;
  for (C_LaserObj& l : laserPool.objects) {
    if (l.alive && l.motion == motion) out.push_back(&l);
  }
  return out;
}

// Runs the object list alone. Tests in which the player takes part call StartPlayer() and Tick()
// instead.
void Step(int n) {
  for (int i = 0; i < n; ++i) ObjList_Update();
}

// The conditional binds last, so this adds 1 for an effect that is both alive and of the given
// motion.
int EffectsWith(EffectMotion motion) {
  int n = 0;
  for (const C_EffectObj& e : effectPool.objects) n += e.alive && e.motion == motion ? 1 : 0;
  return n;
}

TEST(LaserRhythm, SegmentIntervalBySpeed) {
  struct Case {
    double speed;
    int interval;
  };
  // Speeds from 1 up to 9 have a table of intervals, and everything outside it gives 1. The huge
  // values matter because converting a double that does not fit to int is undefined: the range has
  // to be checked first.
  const Case cases[] = {{1, 15}, {1.9, 15}, {2, 6}, {3, 4},  {4, 3},     {5, 2},     {8.9, 2},
                        {9, 1},  {0.5, 1},  {0, 1}, {-3, 1}, {1e300, 1}, {-1e300, 1}};
  for (const Case& c : cases) EXPECT_EQ(SegmentInterval(c.speed), c.interval) << "speed " << c.speed;
}

TEST_F(Lasers, AHeadDropsItsSegmentsAtTheRhythmOfItsSpeed) {
  struct Case {
    double speed;
    int frames, segments;
  };
  const Case cases[] = {{1, 31, 3}, {4, 31, 11}, {0.5, 10, 10}};  // ages 0, 15, 30; every 3rd; every one
  for (const Case& c : cases) {
    ResetWorld();
    int head = ShootLaser({.polarity = kWhite, .x = 400, .y = 100, .angle = 90, .speed = c.speed});
    int dropped = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      Step(1);
      for (const C_LaserObj* s : WithMotion(LaserMotion::TrailSegment)) {
        if (s->age != 1) continue;  // dropped this frame and updated once
        ++dropped;
        EXPECT_EQ(s->headIndex, head);
        EXPECT_DOUBLE_EQ(s->scale, 0.5);
        EXPECT_EQ(s->hitW, 6);
        EXPECT_EQ(s->absorbGain, 0);
        EXPECT_EQ(s->drawRoutine, LaserDraw::Thin);
      }
    }
    EXPECT_EQ(dropped, c.segments) << "speed " << c.speed;
  }
}

TEST_F(Lasers, AbsorbingAHeadPaysItsWorthAndTakesItsTrailWithoutReward) {
  StartPlayer();
  game.current.springCount = 200;  // a score multiplier of 2
  int slot = ShootLaser({.polarity = kWhite, .x = 400, .y = 300, .angle = 90, .speed = 4});
  const C_LaserObj& head = L(slot);
  double playerY = player.y;
  int ticks = 0;
  while (head.alive && ticks < 100) {
    Tick();
    ++ticks;
  }
  ASSERT_FALSE(head.alive) << "the head reaches the barrier";
  EXPECT_EQ(game.kaihouGauge, 30);
  EXPECT_EQ(game.current.absorbCount, 1);
  EXPECT_EQ(game.current.score, 30 * 50 * 2);
  EXPECT_NEAR(player.y, playerY + 3, 1e-3) << "pushed along the head";
  EXPECT_GT(LiveCount(effectPool), 0) << "shards";
  Tick();
  for (const C_LaserObj& l : laserPool.objects) EXPECT_FALSE(l.alive) << "the trail went with its head";
  EXPECT_EQ(game.kaihouGauge, 30);
  EXPECT_EQ(game.current.absorbCount, 1);
  EXPECT_EQ(game.current.score, 3000);
}

TEST_F(Lasers, TrailSegmentsFadeAfterTheirLifeAndStopCollidingAtAlpha80) {
  ShootLaser({.polarity = kBlack, .x = 400, .y = 100, .speed = 4});
  Step(1);
  C_LaserObj& s = *WithMotion(LaserMotion::TrailSegment).at(0);
  EXPECT_EQ(s.grace, 1) << "a ShootLaser trail lives one frame";
  int lastHitAlpha = 0;
  while (s.alive) {
    s.Update();
    if (s.hitW != 0) lastHitAlpha = s.alpha;
    EXPECT_EQ(s.hitW != 0, s.alpha > 80) << "alpha " << s.alpha;
  }
  EXPECT_EQ(lastHitAlpha, 85);
}

TEST_F(Lasers, ABeamWarmsUpWithItsGlowThenFiresPiecesUntilItsDurationAndFades) {
  int slot = SpawnBeam({.x = 400, .y = 100, .angle = 90, .width = 1.0, .polarity = kWhite, .duration = 200,
                        .fireSound = true});
  SetLaserWarmup(slot, 60, true);
  const C_LaserObj& beam = L(slot);
  EXPECT_EQ(beam.hitW, 0) << "the origin never collides";
  int firstPieceAge = -1, lastPieceAge = -1, rippleAge = -1;
  double lastPieceScale = 0;
  for (int age = 0; beam.alive && age < 400; ++age) {
    Step(1);
    if (age == 0) {
      EXPECT_EQ(EffectsWith(EffectMotion::Charge), 1) << "the charge glow at age 0";
    }
    if (rippleAge < 0 && EffectsWith(EffectMotion::Ripple) > 0) rippleAge = age;
    for (const C_LaserObj* p : WithMotion(LaserMotion::StreamPiece)) {
      if (p->age != 2) continue;  // made this frame: given age 1, then updated once
      if (firstPieceAge < 0) firstPieceAge = age;
      lastPieceAge = age;
      lastPieceScale = p->scale;
      EXPECT_EQ(p->absorbGain, 1);
      EXPECT_TRUE(p->pushes);
      EXPECT_NEAR(std::hypot(p->vx, p->vy), 24, 1e-9);
    }
    if (age == 199) {
      EXPECT_NEAR(beam.scale, 0.1, 1e-9) << "narrowed over its last 9 frames";
    }
  }
  EXPECT_EQ(rippleAge, 60) << "the ripple when it fires";
  EXPECT_EQ(firstPieceAge, 60);
  EXPECT_EQ(lastPieceAge, 199);
  EXPECT_NEAR(lastPieceScale, 0.2, 1e-9) << "pieces made while it narrows are thinner";
  EXPECT_FALSE(beam.alive) << "faded out after its duration";
}

TEST_F(Lasers, ARigidBeamGrowsBy24PerStepAFrameAsOneLineTurningWithIt) {
  double turn = 0;
  int slot = SpawnBeam({.x = 200, .y = 300, .width = 1.0, .polarity = kBlack, .duration = 300});
  SetLaserRigid(slot);
  L(slot).segmentStep = 4;
  SetLaserAngleSource(slot, &turn);
  for (int frame = 1; frame <= 3; ++frame) {
    Step(1);
    std::vector<double> reach;
    for (const C_LaserObj* p : WithMotion(LaserMotion::RigidPiece)) reach.push_back(p->x - 200);
    std::sort(reach.begin(), reach.end());
    ASSERT_EQ(int(reach.size()), 4 * frame);
    for (size_t i = 0; i < reach.size(); ++i) EXPECT_NEAR(reach[i], 24.0 * double(i + 1), 1e-6);
  }
  turn = 90;
  Step(1);
  for (const C_LaserObj* p : WithMotion(LaserMotion::RigidPiece)) {
    EXPECT_DOUBLE_EQ(p->angle, 90);
    EXPECT_NEAR(p->x, 200, 0.05) << "the whole line turned with its origin";
  }
}

TEST_F(Lasers, ABeamWhoseOwnerDiesStopsAndFadesItsPiecesFlyOn) {
  LiveFlag ownerAlive;
  ownerAlive = true;
  double ox = 300, oy = 100;
  int slot = AttachBeam(90, 1.0, kWhite, kForever, {&ox, &oy});
  SetLaserOwner(slot, &ownerAlive);
  const C_LaserObj& beam = L(slot);
  Step(5);
  ox = 320;
  Step(1);
  EXPECT_DOUBLE_EQ(beam.x, 320) << "it rides on the followed position";
  size_t pieces = WithMotion(LaserMotion::StreamPiece).size();
  ownerAlive = false;
  Step(1);
  EXPECT_TRUE(beam.fading);
  double y = WithMotion(LaserMotion::StreamPiece).front()->y;
  Step(1);
  EXPECT_EQ(WithMotion(LaserMotion::StreamPiece).size(), pieces + 1) << "the last piece came before the fade";
  EXPECT_GT(WithMotion(LaserMotion::StreamPiece).front()->y, y);
  Step(60);
  EXPECT_FALSE(beam.alive);
}

TEST_F(Lasers, ASwingSweepsHalfARoundAcrossItsDirectionAndBack) {
  int slot = ShootLaserSwing({.polarity = kWhite, .x = 400, .y = 300, .angle = 90, .swingRate = 2, .speed = 3,
                              .trailLife = 1});
  const C_LaserObj& h = L(slot);
  EXPECT_DOUBLE_EQ(h.angle, 0) << "starts 90 degrees to one side";
  EXPECT_EQ(h.grace, 90);
  EXPECT_DOUBLE_EQ(h.x, 400 + 1.5) << "moved once by half its velocity";
  Step(90);
  EXPECT_DOUBLE_EQ(h.angle, 180) << "the other side after 90 frames";
  Step(90);
  EXPECT_DOUBLE_EQ(h.angle, 0) << "and back";
  EXPECT_DOUBLE_EQ(L(ShootLaserSwing({.polarity = kWhite, .x = 400, .y = 300, .angle = 90, .swingRate = -2, .speed = 3,
                                      .trailLife = 1})).angle, 180);
  EXPECT_EQ(L(ShootLaserSwing({.polarity = kWhite, .x = 400, .y = 300, .angle = 90, .swingRate = 0, .speed = 3,
                               .trailLife = 1})).grace, 0) << "a rate of 0 never turns";
}

TEST_F(Lasers, TimedAndTurningHeadsPlayTheirEventsAtTheirFrames) {
  player.x = 400;
  player.y = 500;
  TimelineReset(30);
  // From age 5 the timed laser turns 3 degrees a frame. Step(6) runs ages 0 to 5, so it has turned
  // exactly once.
  TimelineAddAngVel(30, 5, 3);
  int timed = ShootLaserTimed(30, 400, 100, 0, 2, kBlack);
  int curved = ShootLaserCurved(400, 100, 0, 2, kWhite, false);
  LaserAddAngle(curved, kAimAtPlayer);
  Step(6);
  EXPECT_DOUBLE_EQ(L(timed).angle, 3) << "turning from age 5";
  EXPECT_EQ(L(timed).drawRoutine, LaserDraw::Plain) << "thick";
  EXPECT_DOUBLE_EQ(L(curved).angle, 0);
  Step(115);
  const C_LaserObj& c = L(curved);
  // The aim is taken before the move of the same frame, so subtracting the velocity gives back the
  // position it was taken from. 6 + 115 steps end with age 120.
  EXPECT_NEAR(c.angle, std::atan2(500 - (c.y - c.vy), 400 - (c.x - c.vx)) * kRadToDeg, 1e-9)
      << "aimed at the player at age 120";
}

TEST_F(Lasers, AWeavingHeadTakesTwoStepsAFrame) {
  player.x = 400;
  player.y = 500;  // straight ahead: no turn
  // At speed 0.5 the interval is 1, so each of the two steps drops a segment and moves 0.5: y goes
  // from 100 to 101.
  int slot = ShootLaserWave(kWhite, true, 400, 100, 90, 0.5);
  const C_LaserObj& h = L(slot);
  EXPECT_EQ(h.absorbGain, 0);
  EXPECT_FALSE(h.pushes);
  Step(1);
  EXPECT_EQ(WithMotion(LaserMotion::TrailSegment).size(), 2u) << "a segment at each step";
  EXPECT_NEAR(h.y, 101, 1e-3);
  EXPECT_EQ(WithMotion(LaserMotion::TrailSegment).front()->fadeStep, 25);
}

TEST_F(Lasers, SetUpOperationsIgnoreSlotsOutsideThePoolAndAFullPoolSpawnsNothing) {
  SetLaserWarmup(-1, 60, true);
  SetLaserRigid(1500);
  SetLaserOwner(-5, nullptr);
  SetLaserKnife(99999);
  LaserAddAngVel(1500, 0, 1);
  int knife = SpawnLaser(400, 300, 0, 0, 1.5, kWhite);
  SetLaserKnife(knife);
  EXPECT_EQ(L(knife).imageId, 15);
  EXPECT_EQ(L(knife).hitW, 18);
  FillPool(laserPool);
  int before = ObjList_Count();
  EXPECT_EQ(ShootLaser({.polarity = kWhite, .thick = true, .x = 400, .y = 300, .angle = 90, .speed = 3}), -1);
  EXPECT_EQ(AttachBeam(90, 1, kWhite, 60, {}), -1);
  EXPECT_EQ(ShootLaserWave(kWhite, false, 400, 300, 90, 3), -1);
  EXPECT_EQ(ObjList_Count(), before);
}

TEST_F(Lasers, AFullPoolStaysFullUntilALaserLeavesIt) {
  FillPool(laserPool);
  EXPECT_EQ(SpawnLaser(400, 300, 0, 0, 1, kWhite), -1);
  // Slot 7 is free again once Update() has returned false for the dead laser. The next spawn takes
  // it, and the one after finds the pool full.
  laserPool.objects[7].alive = false;  // killed by another object...
  EXPECT_FALSE(laserPool.objects[7].Update()) << "...which its own next update notices";
  EXPECT_EQ(SpawnLaser(400, 300, 0, 0, 1, kWhite), 7);
  EXPECT_EQ(SpawnLaser(400, 300, 0, 0, 1, kWhite), -1);
  ResetWorld();
  EXPECT_EQ(SpawnLaser(400, 300, 0, 0, 1, kWhite), 0);
}

TEST_F(Lasers, CancelSetsEveryLaserFading) {
  int head = ShootLaser({.polarity = kWhite, .thick = true, .x = 400, .y = 300, .angle = 90, .speed = 1});
  int beam = SpawnBeam({.x = 300, .y = 100, .angle = 90, .width = 1, .polarity = kBlack, .duration = 500});
  CancelLasers();
  Step(1);
  EXPECT_EQ(L(head).alpha, 250);
  EXPECT_TRUE(WithMotion(LaserMotion::StreamPiece).empty()) << "a fading beam emits nothing";
  Step(60);
  EXPECT_FALSE(L(head).alive);
  EXPECT_FALSE(L(beam).alive);
}

}  // namespace
}  // namespace qv
