#include "bosses/gessa/gessa_attacks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/gessa/gessa.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/patterns.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "effects/effects.h"

namespace qv::gessa {

namespace {

// Her familiars: the makers of rows, the members they lay, the members that swell.
constexpr int kRowMaker = kMoveFormationMaker, kMember = kMoveFormationFuse, kSoftMember = kMoveFormationSwell;

constexpr int kGrace = 30, kFadeIn = 15;
constexpr int kMemberPlaced = 25;  // frames a member flies to its post
// Makers send their members along the row to these columns.
constexpr double kColumnX[5] = {200, 300, 400, 500, 600};
// Her stops between two columns of members: the gaps her rows leave are where she can be hit.
constexpr double kGapX[4] = {250, 350, 450, 550};

int Other(const C_BossObj& b) { return 1 - b.polarity; }
double AimOf(const C_ZakoObj& e) { return routines::Aim(e); }

// Her living members of `routine` that have not been told to go.
template <class F>
void ForMembers(const C_BossObj& b, int routine, F f) {
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && !e.vanish && e.routineNo == routine && Leader(e) == &b) f(e);
}

int CountMembers(const C_BossObj& b, int routine) {
  int n = 0;
  ForMembers(b, routine, [&](C_ZakoObj&) { n += 1; });
  return n;
}

// A maker per row; each turns into five members across the field at its height, the rows
// alternating in colour. The makers slide in along their rows from beyond the wall farther
// from the ship: dropped from her, they would fall down her column onto a ship under her.
constexpr double kBeyondWall = 30;

double MakerEntryX() {
  double mid = (kFieldLeft + kFieldRight) / 2;
  return player.x < mid ? kFieldRight + kBeyondWall : kFieldLeft - kBeyondWall;
}

void LayRows(C_BossObj& b, std::initializer_list<double> rows) {
  int k = 0;
  double x = MakerEntryX();
  for (double y : rows) {
    routines::SpawnLinked(&b, 0, {.routine = kRowMaker, .kind = kAnimOnmyou, .polarity = (k + b.polarity) % 2,
                                  .grace = kForever, .x = x, .y = y, .speed = 400, .angle = y});
    k += 1;
  }
  PlaySe(b.x, kSeSummon);
}

void LayRowsByDifficulty(C_BossObj& b) {
  if (routines::Difficulty() == kKyouki) LayRows(b, {180, 250, 320});
  else LayRows(b, {200, 280});
}

// Her streams: aimed at the ship for 90 ticks, a 30-tick pause to turn round, then again in
// the other colour.
void AlternatingStreams(const C_BossObj& b, int t) {
  constexpr int kBeat = 120, kStream = 90;
  int beat = t / kBeat, phase = t % kBeat;
  if (phase >= kStream || phase % ByCategory(6, 5, 4) != 0) return;
  int polarity = beat % 2 == 0 ? b.polarity : Other(b);
  FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = ByCategory(3.0, 5.0, 7.0), .angle = AimOf(b), .spread = 10,
              .speed = ByCategory(3.2, 3.6, 4.0), .polarity = polarity, .grace = kGrace, .fadeIn = kFadeIn});
}

// The members standing in column `col` collapse, each into an aimed fan of its colour.
void CollapseColumn(const C_BossObj& b, int col) {
  ForMembers(b, kMember, [&](C_ZakoObj& e) {
    if (std::abs(e.x - kColumnX[col]) >= 30 || e.workInt >= 0 || e.age < kMemberPlaced) return;
    FireSpread({.kind = kImgRice, .x = e.x, .y = e.y, .count = ByCategory(5.0, 7.0, 9.0), .angle = AimOf(e),
                .spread = 10, .speed = 2.8, .polarity = e.polarity, .grace = kGrace, .fadeIn = kFadeIn});
    routines::Explode(e);
  });
}

// Rows laid at the start of every `cycle` ticks collapse column by column from `from`, left to
// right, then right to left the next time.
void CollapsingRows(C_BossObj& b, int t, int cycle, int from, int every) {
  int c = t % cycle;
  if (c == 0) LayRowsByDifficulty(b);
  if (c < from || (c - from) % every != 0) return;
  int k = (c - from) / every;
  if (k < 5) CollapseColumn(b, (t / cycle) % 2 == 0 ? k : 4 - k);
}

}  // namespace

void Groundwork(C_BossObj& b, int t) {
  if (t == 0) LayRowsByDifficulty(b);
  if (t % 240 == 120) b.EaseMove(60, kGapX[(t / 240 + 1) % 4], 110);
  if (t >= 180) AlternatingStreams(b, t - 180);
  int ring = ByCategory(0, 16, 24);
  if (ring > 0 && t >= 180 && t % 60 == 0) FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = double(ring),
                                                     .angle = AimOf(b) + 180.0 / ring, .speed = 1.8,
                                                     .polarity = Other(b)});
}

void Masonry(C_BossObj& b, int t) {
  if (t == 0) {
    // A wall round her, its door straight down and wide enough to shoot her through.
    constexpr double kWallRadius = 100;
    int k = 0;
    for (double a : {10.0, 32.0, 54.0, 126.0, 148.0, 170.0}) {
      double r = a * kDegToRad;
      routines::SpawnLinked(&b, 0, {.routine = kMember, .kind = kAnimOnmyou, .polarity = k % 2, .grace = kForever,
                                    .x = b.x, .y = b.y, .speed = b.x + Cos(r) * kWallRadius,
                                    .angle = b.y + Sin(r) * kWallRadius});
      k += 1;
    }
    PlaySe(b.x, kSeSummon);
  }
  if (t < 60) return;
  if (t % 20 == 0) FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = 7, .angle = 90, .spread = 6, .speed = 2.4,
                               .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  int ring = ByCategory(0, 150, 120);
  if (ring > 0 && t % ring == ring - 30) Charge(30, b.Position(), 2, true, Other(b));
  if (ring > 0 && t % ring == 0) FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = 36, .angle = 2.5,
                                           .speed = 2.0, .polarity = Other(b)});
  // Knives from one end of the wall, then the other.
  int burst = t % 120;
  if (burst < 60 && burst % ByCategory(10, 7, 5) == 0) {
    double side = (t / 120) % 2 == 0 ? -115 : 115;
    double x = b.x + side, y = b.y + 40;
    double aim = Atan2(player.y - y, player.x - x) * kRadToDeg;
    FireBullet({.kind = kImgKnife, .x = x, .y = y, .angle = aim, .speed = 3.0, .polarity = Other(b), .grace = kGrace,
                .fadeIn = kFadeIn});
  }
}

// A soft member swollen past this bursts into a ring of its colour.
constexpr double kBurstScale = 2.5;

void SoftStone(C_BossObj& b, int t) {
  ForMembers(b, kSoftMember, [](C_ZakoObj& e) {
    if (e.scale < kBurstScale) return;
    FireRing({.kind = kImgBulletS, .x = e.x, .y = e.y, .count = ByCategory(10.0, 14.0, 18.0), .angle = AimOf(e),
              .speed = 1.8, .polarity = e.polarity});
    routines::Explode(e);
  });
  if (t % 300 == 0 && CountMembers(b, kSoftMember) == 0) {
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 5; ++i)
        routines::SpawnLinked(&b, 0, {.routine = kSoftMember, .kind = kAnimOnmyou, .polarity = (i + row) % 2,
                                      .grace = kForever, .x = b.x, .y = b.y, .speed = 240 + 80.0 * i,
                                      .angle = 220 + 70.0 * row});
    PlaySe(b.x, kSeSummon);
  }
  if (t < 60) return;
  if (t % 45 == 30)
    FireSpread({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = ByCategory(5.0, 7.0, 9.0), .angle = AimOf(b),
                .spread = 11, .speed = 2.6, .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  int rings = ByCategory(12, 18, 24);
  if (t % 90 == 75) FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = double(rings),
                              .angle = AimOf(b) + 180.0 / rings, .speed = 1.8, .polarity = Other(b)});
  if (t % 360 == 180) Wander(b, 140, 60);
}

void Collapse(C_BossObj& b, int t) {
  CollapsingRows(b, t, 480, 210, ByCategory(45, 40, 35));
  // Between the collapses her own thin stream keeps the ship moving.
  if (t % 480 >= 200 && t % ByCategory(10, 8, 6) == 0)
    FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = 3, .angle = AimOf(b), .spread = 8, .speed = 3.0,
                .polarity = Other(b), .grace = kGrace, .fadeIn = kFadeIn});
  if (routines::Difficulty() == kKyouki && t % 120 == 60)
    FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = 20, .angle = AimOf(b) + 9, .speed = 1.6,
              .polarity = Other(b)});
}

namespace {

// The castle's stones: a member's hit points once it stands, and the share of hers each one
// shot down takes with it.
constexpr int kStoneHp = 30, kStoneShare = 150;
constexpr int kHideEvery = 120;
// The columns she hides behind, away from the walls.
constexpr int kFirstHide = 1, kLastHide = 3;

// Stones standing in her rows (not bursting after a fall), made mortal once they have set
// themselves up.
int StandingStones(C_BossObj& b) {
  int n = 0;
  ForMembers(b, kMember, [&](C_ZakoObj& e) {
    if (e.workInt >= 0 || e.hp <= 0) return;
    n += 1;
    if (e.age >= 1 && e.invincible != 0) {
      e.invincible = 0;
      e.hp = kStoneHp;
    }
  });
  return n;
}

// Once a cycle, a gapless wall of large orbs in the colour of the coming stream beat falls
// from under her rows: be that colour as it passes. It is born well above the ship, slow,
// and its colour is the beat's, so the switch it asks for is the one the stream asks for.
constexpr int kWallAt = 200;
constexpr double kWallY = 330, kWallClear = 100, kWallSpeed = 1.3;
constexpr int kWallOrbs = 9;  // 60 px orbs 52 px apart: no gap anywhere across the field

void FallingWall(int polarity) {
  if (player.y - kWallY < kWallClear) return;  // the ship is up among the rows: no room to see it come
  double step = (kFieldRight - kFieldLeft) / kWallOrbs;
  for (int k = 0; k < kWallOrbs; ++k)
    FireBullet({.kind = kImgOrbL, .x = kFieldLeft + step * (k + 0.5), .y = kWallY, .angle = 90, .speed = kWallSpeed,
                .polarity = polarity, .grace = kGrace});
}

int NearestHide(double x) {
  int best = kFirstHide;
  for (int col = kFirstHide; col <= kLastHide; ++col)
    if (std::abs(kColumnX[col] - x) < std::abs(kColumnX[best] - x)) best = col;
  return best;
}

}  // namespace

void Castle(C_BossObj& b, int t) {
  // Stones gone since her last tick were shot down: her own collapses are counted after them.
  int& stones = Gessa(b).stonesUp;
  int standing = StandingStones(b);
  if (t > 0 && standing < stones) b.hp = std::max(0, b.hp - kStoneShare * (stones - standing));
  if (t % kHideEvery == 0) b.EaseMove(60, kColumnX[NearestHide(player.x)], 110);
  CollapsingRows(b, t, 480, 300, ByCategory(40, 36, 32));
  if (t % 480 >= 120) AlternatingStreams(b, t % 480 - 120);
  if (t % 480 == kWallAt) FallingWall(Other(b));
  stones = StandingStones(b);
}

void BurstingMembers(const C_BossObj& b) {
  ForMembers(b, kMember, [&](C_ZakoObj& e) {
    // A member bursts on the tick its delay after the fall runs out (its own update comes
    // after hers in the tick).
    bool bursting = e.workInt >= 0 && !e.workFlag && e.age == e.workInt + e.moveParam;
    if (bursting) FireRing({.kind = kImgBulletS, .x = e.x, .y = e.y, .count = ByCategory(6.0, 8.0, 10.0),
                            .angle = AimOf(e), .speed = 1.6, .polarity = e.polarity});
  });
}

void CallOffMakers(const C_BossObj& b) {
  ForMembers(b, kRowMaker, [](C_ZakoObj& e) { e.vanish = true; });
}

}  // namespace qv::gessa
