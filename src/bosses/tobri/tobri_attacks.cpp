#include "bosses/tobri/tobri_attacks.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/tobri/tobri.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::tobri {

namespace {

// Timeline ids of this fight.
enum TimelineId : int {
  kFenceWall = 1400,  // hangs, then falls through the corridor
};

constexpr int kGrace = 30, kFadeIn = 15;
constexpr double kFieldTopY = 20;

int Other(const C_BossObj& b) { return 1 - b.polarity; }
double AimOf(const C_BossObj& b) { return routines::Aim(b); }

// A fixed beam with its warning line and glow, firing for `fire` frames after `warm`.
void WarnedBeam(double x, double y, double angle, int polarity, int warm, int fire) {
  int slot = SpawnBeam({.x = x, .y = y, .angle = angle, .width = 1.0, .polarity = polarity, .duration = warm + fire,
                        .fireSound = true});
  SetLaserWarmup(slot, warm, true);
}

}  // namespace

void BuildTimelines() {
  TimelineReset(kFenceWall);
  TimelineAddSpeed(kFenceWall, 30, ByCategory(1.8, 2.1, 2.4));
}

void EntranceBeams(const C_BossObj& b) {
  constexpr int kWarm = 60, kFire = 240;
  WarnedBeam(b.x - 70, kFieldTopY, 90, kWhite, kWarm, kFire);
  WarnedBeam(b.x + 70, kFieldTopY, 90, kBlack, kWarm, kFire);
}

// ---- the first phase -------------------------------------------------------------------

void SendSatellites(C_BossObj& b) {
  int n = ByCategory(4, 6, 6);
  for (int k = 0; k < n; ++k)
    routines::SpawnLinked(&b, 0, {.routine = kMoveStarSatellite, .kind = kAnimOrrery, .polarity = k % 2,
                                  .grace = kForever, .x = b.x, .y = b.y, .angle = 360.0 / n * k});
  PlaySe(b.x, kSeSummon);
}

void CometLasers(C_BossObj& b, int t, int cycle) {
  if (t >= 200) return;  // a breath before the next cycle
  if (t % 45 == 0) {
    int n = ByCategory(3, 4, 5);
    double step = ByCategory(24.0, 20.0, 16.0);
    double first = AimOf(b) - step * (n - 1) / 2;
    for (int k = 0; k < n; ++k)
      ShootLaser({.polarity = b.polarity, .thick = true, .x = b.x, .y = b.y, .angle = first + step * k,
                  .speed = ByCategory(3.5, 4.0, 4.5), .homing = ByCategory(20, 30, 40)});
    PlaySe(b.x, kSeLaser);
  }
  if (cycle % 2 == 1 && t % 30 == 15)
    FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = ByCategory(14.0, 18.0, 24.0), .angle = AimOf(b) + t,
              .speed = ByCategory(1.6, 1.8, 2.0), .polarity = Other(b)});
}

// ---- small spells ----------------------------------------------------------------------

void BeamRiders(C_BossObj& b, int t) {
  if (t == 0 || t == 180) {
    int turn = t == 0 ? 0 : 1;  // the second pair of waves in flipped colours
    constexpr double kPosts[4][2] = {{250, 150}, {550, 150}, {330, 230}, {470, 230}};
    for (int k = 0; k < 4; ++k)
      routines::SpawnLinked(&b, 0, {.routine = kMoveBeamRider, .kind = kAnimOrrery, .polarity = (k + turn) % 2,
                                    .grace = 300, .x = b.x, .y = b.y, .speed = kPosts[k][0], .angle = kPosts[k][1],
                                    .moveValue = 999});
    PlaySe(b.x, kSeSummon);
  }
  if (t % 60 == 30 && t < 330 && routines::Difficulty() > kSyosin)
    FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = ByCategory(3.0, 5.0, 7.0), .angle = AimOf(b),
                .spread = 10, .speed = ByCategory(2.4, 2.8, 3.2), .polarity = b.polarity, .grace = kGrace,
                .fadeIn = kFadeIn});
}

void StarFence(C_BossObj& b, int t) {
  constexpr int kEvery = 120, kRowSpacing = 12;
  if (t >= 330) return;
  int volley = t / kEvery, phase = t % kEvery;
  int warm = ByCategory(60, 45, 45);
  double gap = ByCategory(95.0, 80.0, 70.0);
  if (phase == 0) {
    // The corridor's middle: her satellites steer by their own turn.
    Tobri(b).corridorX = std::clamp(player.x, kFieldLeft + gap + 10, kFieldRight - gap - 10);
    int left = volley % 2 == 0 ? kWhite : kBlack;
    WarnedBeam(Tobri(b).corridorX - gap, kFieldTopY, 90, left, warm, 75);
    WarnedBeam(Tobri(b).corridorX + gap, kFieldTopY, 90, 1 - left, warm, 75);
  }
  if (phase != warm) return;
  // The wall spans the corridor: only her colour walks through it. The gentlest keeps a
  // gap in the middle, the hardest hides a few killers of another kind in it.
  int rows = ByCategory(1, 2, 2);
  double from = Tobri(b).corridorX - gap + kRowSpacing, to = Tobri(b).corridorX + gap - kRowSpacing;
  for (int r = 0; r < rows; ++r) {
    double y = b.y + 30 + 14 * r;
    for (double x = from; x <= to; x += kRowSpacing) {
      bool middle = std::abs(x - Tobri(b).corridorX) < 20;
      if (routines::Difficulty() == kSyosin && middle) continue;
      bool killer = routines::Difficulty() == kKyouki && r == 1 && middle;
      FireBulletTimed(kFenceWall, {.kind = killer ? kImgStarS : kImgBulletM, .x = x, .y = y, .angle = 90,
                                   .polarity = killer ? Other(b) : b.polarity, .grace = kGrace});
    }
  }
}

// ---- the spells ------------------------------------------------------------------------

void SendHeavyStars(C_BossObj& b) {
  routines::SpawnLinked(&b, 0, {.routine = kMoveStarSpinner, .kind = kAnimOrrery, .polarity = b.polarity,
                                .grace = kForever, .x = b.x, .y = b.y});
  PlaySe(b.x, kSeSummon);
}

namespace {

constexpr int kSecondOrbAt = 600;  // ten seconds of one colour's spiral, then both

// The second orb, of the first one's other colour, spins its spiral half an arm behind the first: it
// turns 5.1 degrees with every volley, and the first fires twelve while the second flies in.
void SendSecondHeavyStar(C_BossObj& b) {
  const C_ZakoObj* first = nullptr;
  for (const C_ZakoObj& e : zakoPool.objects)
    if (e.alive && e.routineNo == kMoveStarSpinner && Leader(e) == &b) first = &e;
  if (!first) return;
  int slot = routines::SpawnLinked(&b, 0, {.routine = kMoveStarSpinner, .kind = kAnimOrrery,
                                           .polarity = 1 - first->polarity, .grace = kForever, .x = b.x, .y = b.y});
  if (C_ZakoObj* second = ZakoAt(slot)) second->workReal = first->workReal + 180.0 / ByCategory(2, 3, 5) - 5.1 * 12;
  PlaySe(b.x, kSeSummon);
}

}  // namespace

void HeavyStar(C_BossObj& b, int t) {
  if (t == kSecondOrbAt) SendSecondHeavyStar(b);
  if (t > 0 && t % 480 == 0) SwitchPolarity(b);
  // She keeps to either side, off the orbs' column, so that she can be reached.
  if (t % 240 == 200) b.EaseMove(60, (t / 240) % 2 == 0 ? 270 : 530, 110);
  // Her beams fence the ship in on alternate sides, a little beside it: the warning line
  // never runs through the ship, so there is always a way out in either colour.
  int every = ByCategory(150, 120, 100), warm = ByCategory(80, 60, 50);
  if (t >= 90 && t % every == 0) {
    double side = (t / every) % 2 == 0 ? -1 : 1, beside = ByCategory(50.0, 40.0, 35.0);
    double aim = Atan2(player.y - b.y, player.x + side * beside - b.x) * kRadToDeg;
    WarnedBeam(b.x, b.y, aim, b.polarity, warm, 50);
  }
}

void SendOrrery(C_BossObj& b, int lifetime) {
  constexpr int kBeamDelay = 180;  // the satellite's beam lasts its grace less this
  for (int k = 0; k < 6; ++k)
    routines::SpawnLinked(&b, 0, {.routine = kMoveBeamSatellite, .kind = kAnimOrrery, .polarity = k % 2,
                                  .grace = lifetime + kBeamDelay, .x = b.x, .y = b.y, .angle = 60.0 * k});
  PlaySe(b.x, kSeSummon);
}

namespace {

// A satellite stands in the fire under her as the pinwheel turns; brought down, it takes
// this much of her hit points with it (six of them most of the spell's).
constexpr int kSatelliteHp = 120, kSatelliteShare = 60;

template <class F>
void ForOrrery(C_BossObj& b, F f) {
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && e.routineNo == kMoveBeamSatellite && Leader(e) == &b) f(e);
}

// Her satellites made shootable once they have set themselves up, and the ones shot down
// since the last tick taken from her hit points.
void SatellitesTakeFire(C_BossObj& b, int t) {
  int up = 0;
  ForOrrery(b, [&](C_ZakoObj& e) {
    up += 1;
    if (e.age < 1 || e.invincible == 0 || e.workFlag) return;
    e.invincible = 0;
    e.hp = kSatelliteHp;
  });
  int& before = Tobri(b).satellitesUp;
  if (t > 0 && up < before) b.hp = std::max(0, b.hp - kSatelliteShare * (before - up));
  before = up;
}

}  // namespace

void Orrery(C_BossObj& b, int t) {
  constexpr int kReverseEvery = 900, kStand = 60;
  SatellitesTakeFire(b, t);
  int phase = t % kReverseEvery;
  int direction = (t / kReverseEvery) % 2 == 0 ? 1 : -1;
  // The pinwheel stands still a second at each reversal: the tell that it turns back.
  if (phase >= kStand) b.workReal += direction * ByCategory(0.3, 0.4, 0.5);
  if (t > 0 && phase == 0) SwitchPolarity(b);
  if (t >= 120 && t % ByCategory(60, 50, 40) == 0)
    FireRing({.kind = kImgStarS, .x = b.x, .y = b.y, .count = ByCategory(16.0, 20.0, 24.0), .angle = b.workReal + 30,
              .speed = 1.5, .polarity = b.polarity});
  bool stream = routines::Difficulty() == kKyouki && t >= 120 && t % 90 < 30 && t % 6 == 0;
  if (stream) FireBullet({.kind = kImgKnife, .x = b.x, .y = b.y, .angle = AimOf(b), .speed = 3.2, .polarity = Other(b),
                          .grace = kGrace, .fadeIn = kFadeIn});
}

}  // namespace qv::tobri
