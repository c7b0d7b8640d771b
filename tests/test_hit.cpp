// The overlap test and the sweeps that apply it to whole pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "game/game_state.h"
#include "hud/hud_state.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "objects/hit_test.h"
#include "objects/sweeps.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "world/snapshot.h"
#include "world_support.h"

namespace qv {
namespace {

// Checks the overlap test on bare numbers, then the sweeps that run it over the global bullet,
// laser, enemy, boss and item pools. The pool tests place objects by hand, call a sweep and read
// what it left: a `hit` mark, lowered hit points or the returned bool. For bullets and lasers that
// bool means the target was hurt, while absorption shows only as a mark, which the bullet's next
// `ObjList_Update` turns into reward. Positions are mostly measured from the player, so
// `StartPlayer` has to run before anything is fired.
TEST(HitTest, CirclesBoxesAndFlatCircles) {
  struct Case {
    const char* what;
    double x1, y1;
    HitArea a1;
    double x2, y2;
    HitArea a2;
    bool overlap;
  };
  // A second size of 0 makes an area a circle, otherwise it is a box given by half sizes. Circles
  // include the limit after truncation: 9.9 becomes 9, and 2 + 7 = 9 still touches. Boxes exclude
  // it: 10 + 10 = 20 apart is a miss. A circle against a box acts as a box of no height, so it
  // reaches 2 + 20 = 22 sideways but only the box's 55 vertically, both limits excluded.
  const Case cases[] = {
      {"radii 2 and 7, 9 apart: touching counts", 0, 0, {2, 0}, 9, 0, {7, 0}, true},
      {"9.9 apart truncates to 9", 0, 0, {2, 0}, 9.9, 0, {7, 0}, true},
      {"10 apart", 0, 0, {2, 0}, 10, 0, {7, 0}, false},
      {"truncation towards zero on the negative side", 0, 0, {2, 0}, -9.9, 0, {7, 0}, true},
      {"diagonal within the sum", 0, 0, {3, 0}, 4, 4, {3, 0}, true},
      {"boxes whose edges touch", 0, 0, {10, 10}, 20, 0, {10, 10}, false},
      {"boxes just overlapping", 0, 0, {10, 10}, 19.99, 0, {10, 10}, true},
      {"a circle against a tall box is a flat line: inside", 0, 54.9, {2, 0}, 0, 0, {20, 55}, true},
      {"a circle against a tall box: at the height", 0, 55, {2, 0}, 0, 0, {20, 55}, false},
      {"the flat circle is 4 pixels wide", 21.9, 0, {2, 0}, 0, 0, {20, 55}, true},
      {"and no wider", 22, 0, {2, 0}, 0, 0, {20, 55}, false},
      {"area 2 of width 0 never overlaps", 0, 0, {50, 0}, 0, 0, {0, 0}, false},
      {"area 2 of width 0, boxes", 0, 0, {50, 50}, 0, 0, {0, 9}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTest(c.x1, c.y1, c.a1, c.x2, c.y2, c.a2), c.overlap) << c.what;
}

using Sweeps = WorldTest;

// A still bullet already past its fade-in (small ball, radius 7).
int FireAt(double x, double y, int polarity) { return FireBullet({.kind = kImgBulletS, .x = x, .y = y, .angle = 90,
                                                                  .polarity = polarity, .grace = 30, .fadeIn = 0}); }

TEST_F(Sweeps, SamePolarityIsAbsorbedWithinTheBarrierOtherHurtsOnce) {
  StartPlayer();
  // The barrier's 35 plus the bullet's 7 reach 42 pixels, so the bullets at 30 are absorbed and
  // the one at 60 is not.
  int own1 = FireAt(player.x + 30, player.y, kWhite);
  int own2 = FireAt(player.x - 30, player.y, kWhite);
  int far = FireAt(player.x + 60, player.y, kWhite);
  int foe1 = FireAt(player.x, player.y + 3, kBlack);
  int foe2 = FireAt(player.x, player.y - 3, kBlack);
  HitArea barrier{35, 0};
  EXPECT_TRUE(BulletsTouch(player, &barrier, false));
  EXPECT_EQ(bulletPool.objects[size_t(own1)].hit, 1);
  EXPECT_EQ(bulletPool.objects[size_t(own2)].hit, 1);
  EXPECT_EQ(bulletPool.objects[size_t(far)].hit, 0);
  EXPECT_EQ(bulletPool.objects[size_t(foe1)].hit, 0) << "other polarity is never absorbed";
  EXPECT_EQ(bulletPool.objects[size_t(foe2)].hit, 0);
  EXPECT_FALSE(bulletPool.objects[size_t(own1)].noReward);

  // The hurt test uses the hit circle, not the barrier.
  ResetWorld();
  StartPlayer();
  // At 20 pixels the bullet is well inside the barrier's reach of 42, so a hurt test that used the
  // barrier would return true.
  FireAt(player.x + 20, player.y, kBlack);
  EXPECT_FALSE(BulletsTouch(player, &barrier, false));
}

TEST_F(Sweeps, ShrunkBarrierAbsorbsNothing) {
  StartPlayer();
  int own = FireAt(player.x, player.y, kWhite);
  // By radii alone this would overlap, with distance 0 against a sum of 7; a width of 0 means no
  // area at all. The bullet has the player's polarity, so it does not hurt either.
  HitArea shrunk{0, 0};
  EXPECT_FALSE(BulletsTouch(player, &shrunk, false));
  EXPECT_EQ(bulletPool.objects[size_t(own)].hit, 0);
}

TEST_F(Sweeps, AColourlessBulletHurtsAColourlessPlayer) {
  StartPlayer();
  player.polarity = kNoPolarity;
  // Equal polarity protects only when there is a colour: here both are `kNoPolarity`, and the
  // bullet still counts as hostile.
  int b = FireAt(player.x, player.y, kNoPolarity);
  HitArea shrunk{0, 0};
  EXPECT_TRUE(BulletsTouch(player, &shrunk, false));
  EXPECT_EQ(bulletPool.objects[size_t(b)].hit, 0);
}

TEST_F(Sweeps, EraserAbsorbsEverythingWithoutRewardButNotItsOwnBullets) {
  int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimOnmyou, .polarity = kWhite, .x = 400, .y = 300,
                           .angle = 90});
  C_ZakoObj& eraser = zakoPool.objects[size_t(slot)];
  int own = FireAt(400, 300, kBlack);
  int theirs = FireAt(405, 300, kWhite);
  int mine = FireAt(395, 300, kBlack);
  bulletPool.objects[size_t(mine)].owner = &eraser;
  EXPECT_FALSE(BulletsTouch(eraser, nullptr, true));
  EXPECT_EQ(bulletPool.objects[size_t(own)].hit, 1);
  EXPECT_TRUE(bulletPool.objects[size_t(own)].noReward);
  EXPECT_EQ(bulletPool.objects[size_t(theirs)].hit, 1);
  EXPECT_EQ(bulletPool.objects[size_t(mine)].hit, 0) << "a bullet whose owner is the eraser";
}

TEST_F(Sweeps, AbsorbedBulletPaysOutInItsNextUpdate) {
  StartPlayer();
  int b = FireAt(player.x + 10, player.y, kWhite);
  bulletPool.objects[size_t(b)].hit = 1;
  // Two short of full, so the gain of 3 would reach 361 and has to be capped.
  game.kaihouGauge = 358;
  ObjList_Update();
  EXPECT_EQ(game.kaihouGauge, 360) << "+3, at most 360";
  EXPECT_EQ(game.current.absorbCount, 1);
  EXPECT_EQ(game.current.score, 100) << "100 x a multiplier of 0, which counts as 1";
  EXPECT_TRUE(bulletPool.objects[size_t(b)].fading);
  // Starts at 1 because the update that paid out was already the first frame of the fade. The
  // bullet stays in its pool until the fade ends, so the later check on `absorbCount` shows that
  // those frames do not pay again.
  int frames = 1;
  while (bulletPool.IsUsed(b)) {
    ObjList_Update();
    ++frames;
  }
  EXPECT_EQ(frames, 18) << "swells and fades from 255 in 18 frames";
  EXPECT_EQ(game.current.absorbCount, 1) << "paid once";
}

TEST_F(Sweeps, LasersPushThePlayerAndHurtLikeBullets) {
  StartPlayer();
  C_LaserObj& l = laserPool.objects[0];
  l.Init();
  l.alive = true;
  l.polarity = kWhite;
  l.x = player.x + 10;
  l.y = player.y;
  l.hitW = 6;
  l.pushes = true;
  l.angle = 0;
  HitArea barrier{35, 0};
  double x0 = player.x;
  EXPECT_FALSE(LasersTouch(player, &barrier, false));
  EXPECT_EQ(l.hit, 1);
  // The laser stands to the player's right and still pushes right: the push follows the laser's
  // angle, 0 here, and does not lead away from it.
  EXPECT_DOUBLE_EQ(player.x, x0 + 3);
  l.polarity = kBlack;
  // Moved onto the player because hurting needs the small hit circle, where absorbing needed only
  // the barrier.
  l.x = player.x;
  EXPECT_TRUE(LasersTouch(player, &barrier, false));
}

TEST_F(Sweeps, PushSoundEverySevenPushes) {
  StartPlayer();
  for (int i = 0; i < 15; ++i) PushPlayer(90);
  // The counter wraps at 7, so 15 pushes go round twice and leave 1. Each push moves 3 pixels,
  // which makes the 45 checked next.
  EXPECT_EQ(sweeps.pushCounter, 15 % 7);
  EXPECT_NEAR(player.y, 500 + 45, 1e-6) << "not clamped until the next move";
}

TEST_F(Sweeps, ContactDamagesEveryOverlappedEnemyAndSkipsNoContact) {
  int a = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = 400, .y = 300,
                        .angle = 90});
  int b = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = 410, .y = 300,
                        .angle = 90});
  int c = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = 405, .y = 300,
                        .angle = 90});
  zakoPool.objects[size_t(a)].noContact = false;
  zakoPool.objects[size_t(b)].noContact = false;
  C_PShotObj probe;
  probe.x = 405;
  probe.y = 300;
  probe.hitW = 15;
  probe.polarity = kBlack;
  EXPECT_TRUE(HitZako(probe, 1, 0));
  EXPECT_EQ(zakoPool.objects[size_t(a)].hp, 8) << "doubled against the other polarity";
  EXPECT_EQ(zakoPool.objects[size_t(b)].hp, 8);
  EXPECT_EQ(zakoPool.objects[size_t(c)].hp, 10) << "a fresh enemy has no contact";
  EXPECT_TRUE(HitZako(probe, 0, 0));
  EXPECT_EQ(zakoPool.objects[size_t(a)].hp, 8) << "damage 0 only tests";
}

// The cases' own numbers, 0..n-1, from a seed: the same cases on every run, apart from the
// game's generator.
struct CaseDraws {
  uint32_t r;
  int operator()(int n) {
    r = r * 1664525u + 1013904223u;
    return int((r >> 8) % uint32_t(n));
  }
};

// Stands in the list between player shots and changes the enemy pool from its update.
struct PoolChanger final : C_ObjBase {
  std::function<void()> change;
  bool Update() override {
    change();
    return true;
  }
  void Draw() override {}
};

// The player shots' broad phase against the plain sweep: enemies of every hit shape and
// size (some off the screen, far away or nowhere, some without contact or hit area) struck
// by a volley of shots that follow one another in the list, with objects between them that
// move an enemy into the later shots' way and spawn one there. Hit points, score, kills and
// the last enemy struck (the HUD's bar) come out as the plain sweep, shot by shot, leaves them.
TEST_F(Sweeps, TheShotsBroadPhaseStrikesWhatThePlainSweepStrikesInItsOrder) {
  CaseDraws next{987654321u};
  const double kNowhere = std::numeric_limits<double>::quiet_NaN();
  // Pairs that touch by a hair across a line of the broad phase's cells (64 pixels): circles
  // whose truncated offsets just reach, a box edge against a circle.
  struct Pair {
    double ex, ey;
    HitArea enemy;
    double sx, sy;
    HitArea shot;
  };
  const Pair edges[] = {
      {60, 300, {3, 0}, 66.9, 300, {3, 0}},
      {300, 124.5, {2, 0}, 300, 131.4, {4, 0}},
      {447.5, 500, {3, 8}, 451.4, 500, {1, 0}},
      {500, 250.5, {9, 5}, 500, 257.4, {2, 2}},
  };
  constexpr int kEdges = int(std::size(edges));
  for (const Pair& p : edges) {
    int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = p.ex, .y = p.ey,
                             .angle = 90});
    C_ZakoObj& e = zakoPool.objects[size_t(slot)];
    e.noContact = false;
    e.hitW = p.enemy.w;
    e.hitH = p.enemy.h;
    e.hp = 1000;
  }
  for (int i = kEdges; i < C_Zako::capacity - 1; ++i) {
    double x = next(1000) - 100.0 + next(100) / 100.0, y = next(800) - 100.0 + next(100) / 100.0;
    if (i % 50 == 7) x = 1e12;
    if (i % 50 == 8) y = kNowhere;
    int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = i % 2, .x = x, .y = y,
                             .angle = 90});
    C_ZakoObj& e = zakoPool.objects[size_t(slot)];
    e.noContact = i % 13 == 0;
    e.hitW = i % 17 == 0 ? 0 : next(40) + 1;
    e.hitH = next(3) == 0 ? next(30) + 1 : 0;
    e.hp = 1 + next(12);
  }
  auto shoot = [&](double x, double y) {
    int slot = CreatePShot(next(2), 1, 1, x, y, -90, 0, 1.0);
    C_PShotObj& s = pshotPool.objects[size_t(slot)];
    s.hitW = next(24) + 1;
    s.hitH = next(4) == 0 ? next(12) + 1 : 0;
    s.damage = next(10) == 0 ? 10 : 1 + next(3);
  };
  for (const Pair& p : edges) {
    shoot(p.sx, p.sy);
    pshotPool.objects[size_t(pshotPool.cursor - 1)].hitW = p.shot.w;
    pshotPool.objects[size_t(pshotPool.cursor - 1)].hitH = p.shot.h;
  }
  for (int i = 0; i < 150; ++i) shoot(next(820) - 10.0, next(620) - 10.0);
  PoolChanger mover, spawner;
  constexpr int kTough = 1000;
  mover.change = [] {
    zakoPool.objects[3].x = 700.5;
    zakoPool.objects[3].y = 40.25;
    zakoPool.objects[3].hp = kTough;
  };
  spawner.change = [] {
    int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = 90.5, .y = 560,
                             .angle = 90});
    zakoPool.objects[size_t(slot)].noContact = false;
    zakoPool.objects[size_t(slot)].hp = kTough;
  };
  ObjList_Push(&mover);
  for (int i = 0; i < 20; ++i) shoot(700 + i, 40);
  ObjList_Push(&spawner);
  for (int i = 0; i < 20; ++i) shoot(90 + i % 3, 560);
  for (int i = 0; i < 150; ++i) shoot(next(820) - 10.0, next(620) - 10.0);

  WorldSnapshot before = WorldSnapshot::Take();
  ObjList_Update();
  std::vector<int> hp;
  for (const C_ZakoObj& e : zakoPool.objects) hp.push_back(e.hp);
  ChapterRecord record = game.current;
  ZakoRef lastStruck = hud.hpBarTarget;

  // The same pass with the plain sweep in each shot's place (the list grows as it goes).
  before.Restore();
  for (size_t i = 0; i < ObjList.entries.size(); ++i) {
    if (auto* shot = dynamic_cast<C_PShotObj*>(ObjList.entries[i].obj)) {
      HitZako(*shot, shot->damage, shot->damage == 10 ? 1 : 0);
    } else {
      ObjList.entries[i].obj->Update();
    }
  }
  for (int slot = 0; slot < C_Zako::capacity; ++slot)
    EXPECT_EQ(hp[size_t(slot)], zakoPool.objects[size_t(slot)].hp) << "enemy " << slot;
  EXPECT_EQ(record, game.current) << "score and kills";
  EXPECT_TRUE(lastStruck == hud.hpBarTarget);
  EXPECT_GT(game.current.killCount, 20) << "the field is struck often";
  for (int k = 0; k < kEdges; ++k) EXPECT_LT(hp[size_t(k)], 1000) << "the pair touching across a cell line " << k;
  EXPECT_LT(hp[3], kTough) << "the enemy moved between shots is struck where it went";
  EXPECT_LT(hp[C_Zako::capacity - 1], kTough) << "the enemy spawned between shots is struck";
}

// Stands in the list as a bullet-erasing object: sweeps both pools from its update.
struct TestEraser final : C_ObjBase {
  std::function<void()> before;
  bool Update() override {
    if (before) before();
    BulletsTouch(*this, nullptr, true);
    LasersTouch(*this, nullptr, true);
    return true;
  }
  void Draw() override {}
};

// The erasers' broad phase against the plain sweep: bullets and lasers of every hit shape
// (some off the screen, far away or nowhere, some without a hit area or fading) swept by
// erasers that follow one another in the list, one of which fires a bullet into its own and
// the later erasers' way, one a laser, and one moves a bullet from outside the list's pass.
// Every shot comes out marked (absorbed, without reward) as the plain sweep marks it.
TEST_F(Sweeps, TheErasersBroadPhaseMarksWhatThePlainSweepMarks) {
  CaseDraws next{123456789u};
  const double kNowhere = std::numeric_limits<double>::quiet_NaN();
  auto place = [&](C_ObjBase& o, int i) {
    o.x = next(1000) - 100.0 + next(100) / 100.0;
    o.y = next(800) - 100.0 + next(100) / 100.0;
    if (i % 40 == 7) o.x = -1e12;
    if (i % 40 == 8) o.y = kNowhere;
    o.hitW = i % 17 == 0 ? 0 : next(20) + 1;
    o.hitH = next(3) == 0 ? next(16) + 1 : 0;
  };
  for (int i = 0; i < 1200; ++i) {
    int slot = FireAt(0, 0, i % 2);
    C_BulletObj& b = bulletPool.objects[size_t(slot)];
    place(b, i);
    b.fading = i % 23 == 0;
  }
  for (int i = 0; i < 400; ++i) place(laserPool.objects[size_t(SpawnLaser(0, 0, 90, 0, 8, i % 2))], i);
  // A pair touching by a hair across a row line (32 pixels): a box edge against a circle.
  C_BulletObj& edge = bulletPool.objects[size_t(FireAt(300, 120.5, kWhite))];
  edge.hitW = 3;
  edge.hitH = 0;
  std::vector<TestEraser> erasers(12);
  for (size_t k = 0; k < erasers.size(); ++k) {
    TestEraser& e = erasers[k];
    e.x = next(800) + 0.5;
    e.y = next(600) + 0.25;
    e.hitW = next(60) + 1;
    e.hitH = next(2) == 0 ? next(60) + 1 : 0;
  }
  erasers[0].x = 300;
  erasers[0].y = 95;
  erasers[0].hitW = 20;
  erasers[0].hitH = 26;
  int fired = -1;
  erasers[4].before = [&] { fired = FireAt(erasers[5].x, erasers[5].y, kBlack); };
  erasers[8].before = [&] { SpawnLaser(erasers[8].x, erasers[8].y, 90, 0, 8, kWhite); };
  for (TestEraser& e : erasers) ObjList_Push(&e);

  WorldSnapshot before = WorldSnapshot::Take();
  ObjList_Update();
  bulletPool.objects[1].x = erasers[11].x;  // between passes, as a restored world would be
  bulletPool.objects[1].y = erasers[11].y;
  bulletPool.objects[1].hitW = 4;
  erasers[11].Update();
  auto marks = [] {
    std::vector<int> m;
    bulletPool.ForEachUsed([&](const C_BulletObj& b) { m.push_back(b.hit * 2 + int(b.noReward)); });
    laserPool.ForEachUsed([&](const C_LaserObj& l) { m.push_back(l.hit * 2 + int(l.noReward)); });
    return m;
  };
  std::vector<int> swept = marks();

  // The same pass with the plain sweep in each eraser's place (the shots move before them).
  before.Restore();
  auto plainSweep = [](const C_ObjBase& e) {
    HitArea area = AreaOf(e);
    bulletPool.ForEachUsed([&](C_BulletObj& b) {
      if (b.fading || b.hitW == 0 || !HitTest(b.x, b.y, AreaOf(b), e.x, e.y, area)) return;
      b.hit = 1;
      b.noReward = true;
    });
    laserPool.ForEachUsed([&](C_LaserObj& l) {
      if (l.hitW == 0 || !HitTest(l.x, l.y, AreaOf(l), e.x, e.y, area)) return;
      l.hit = 1;
      l.noReward = true;
    });
  };
  for (size_t i = 0; i < ObjList.entries.size(); ++i) {
    if (auto* e = dynamic_cast<TestEraser*>(ObjList.entries[i].obj)) {
      if (e->before) e->before();
      plainSweep(*e);
    } else {
      ObjList.entries[i].obj->Update();
    }
  }
  bulletPool.objects[1].x = erasers[11].x;
  bulletPool.objects[1].y = erasers[11].y;
  bulletPool.objects[1].hitW = 4;
  plainSweep(erasers[11]);
  std::vector<int> expected = marks();
  ASSERT_EQ(swept.size(), expected.size());
  for (size_t k = 0; k < swept.size(); ++k) EXPECT_EQ(swept[k], expected[k]) << "shot " << k;
  EXPECT_GT(std::count(expected.begin(), expected.end(), 3), 40) << "the field is swept often";
  EXPECT_EQ(edge.hit, 1) << "the pair touching across a row line";
  // Its own update, after the erasers', has taken the absorption.
  EXPECT_TRUE(bulletPool.objects[size_t(fired)].noReward) << "the bullet fired between erasers";
  EXPECT_EQ(bulletPool.objects[1].hit, 1) << "the bullet moved between passes";
}

TEST_F(Sweeps, BossContactAndSharedHitPoints) {
  C_BossObj* boss = bossPool.Place(0, std::make_unique<C_BossObj>());
  boss->Init();
  boss->alive = true;
  boss->noContact = false;
  boss->x = 400;
  boss->y = 150;
  boss->hitW = 25;
  boss->polarity = kWhite;
  boss->hp = 500;
  // Set apart from the boss's own 500 to show which one counts: the hits are taken from the shared
  // 1000, and the boss's `hp` is then overwritten with what remains.
  bossState.sharedBossHp = 1000;
  C_PShotObj shot;
  shot.x = 400;
  shot.y = 160;
  shot.hitW = 15;
  shot.polarity = kWhite;
  EXPECT_TRUE(HitBosses(shot, 10));
  EXPECT_TRUE(HitBosses(shot, 10));
  // `hit` gathers the frame's damage, and each hit subtracts the whole sum so far: 10, then 10 +
  // 10 = 20, which leaves 970.
  EXPECT_EQ(bossState.sharedBossHp, 1000 - 10 - 20) << "the second hit takes all of this frame's damage";
  EXPECT_EQ(boss->hp, bossState.sharedBossHp);
  boss->invincible = 5;
  // An invincible boss still reports contact, so the caller learns that the shot struck although
  // nothing is taken.
  EXPECT_TRUE(HitBosses(shot, 10));
  EXPECT_EQ(boss->hit, 20) << "invincible: not even the flash";
}

TEST_F(Sweeps, ItemsAreCollectedOnlyAfterTheirPickupDelay) {
  StartPlayer();
  // Within reach, but its pickup delay of 30 has not passed at age 0. The third item has no delay
  // and fails on distance: 19 is more than 16 + 2 = 18.
  int a = CreateItem(kForever, 30, player.x + 10, player.y, 0, 0);
  int b = CreateItem(30, 0, player.x - 10, player.y, 0, 0);
  int c = CreateItem(30, 0, player.x + 19, player.y, 0, 0);
  ItemsTouch();
  EXPECT_EQ(itemPool.objects[size_t(a)].hit, 0);
  EXPECT_EQ(itemPool.objects[size_t(b)].hit, 1);
  EXPECT_EQ(itemPool.objects[size_t(c)].hit, 0) << "radii 16 and 2";
  // An age equal to the delay is already enough.
  itemPool.objects[size_t(a)].age = 30;
  ItemsTouch();
  EXPECT_EQ(itemPool.objects[size_t(a)].hit, 1);
}

}  // namespace
}  // namespace qv
