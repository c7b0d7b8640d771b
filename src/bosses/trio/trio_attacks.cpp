#include "bosses/trio/trio_attacks.h"

#include "assets/asset_ids.h"
#include "bosses/boss_pool.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "objects/obj_routines.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::trio {

namespace {

// Timeline ids of this fight.
enum TimelineId : int {
  kLaneRain = 1700,  // falls under gravity
};
constexpr int kMember = kMoveFormationFuse;  // Gessa's erasing member

constexpr int kBeat = 240;
constexpr int kTrickFrom = 60, kTrickTo = 200;  // Wendle plays between her move and the burst
constexpr int kFill = 20, kBurst = 200;         // Gessa's members arrive, then burst
constexpr int kMemberSettle = 40, kMemberFireEvery = 45;
constexpr double kNoFireNear = 100;
constexpr double kFenceX[2] = {330, 470};
constexpr double kLaneX[3] = {260, 400, 540};
constexpr double kLaneHalf = 60;
constexpr double kFieldTopY = kFieldTop;
// Drops are born just inside the top edge (above it they would bounce there for ever).
constexpr double kSkyY = kFieldTop + 5;
constexpr double kWendleHopY = 150;

// The three's bodies erase what touches them, so their own fire starts this far out.
constexpr double kMuzzle = 48;

int Home(const C_BossObj& b) { return b.polarity; }
double MuzzleX(const C_BossObj& b, double angle) { return b.x + Cos(angle * kDegToRad) * kMuzzle; }
double MuzzleY(const C_BossObj& b, double angle) { return b.y + Sin(angle * kDegToRad) * kMuzzle; }
int Architecture(const C_BossObj& b) { return 1 - b.polarity; }
int OpenLane(int t, int cycle) { return (t / kBeat + cycle) % 3; }

// Gessa's living members.
template <class F>
void ForMembers(const C_BossObj& b, F f) {
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && !e.vanish && e.routineNo == kMember && Leader(e) == &b) f(e);
}

// ---- Wendle's tricks in the open lane ----------------------------------------------------

void LaneRain(int lane, int t, int home) {
  if (t % ByCategory(4, 3, 3) != 0) return;
  bool killer = t % 5 == 0;
  for (int k = 0; k < ByCategory(1, 2, 2); ++k) {
    double x = kLaneX[lane] + RandReal(-kLaneHalf, kLaneHalf);
    FireBulletTimed(kLaneRain, {.kind = killer ? kImgBulletM : kImgBulletS, .x = x, .y = kSkyY, .angle = 90,
                                .speed = 0.5, .polarity = killer ? 1 - home : home, .grace = 30});
  }
}

void LaneFans(const C_BossObj& b, int t) {
  if (t % 30 != 0) return;
  for (int side : {-1, 1})
    FireConverge({.kind = kImgRice, .x = b.x + side * 60, .y = b.y + 20, .count = ByCategory(5.0, 7.0, 9.0),
                  .angle = routines::Aim(b), .spread = 8, .speed = 2.4, .polarity = Home(b)});
}

void LaneThreads(const C_BossObj& b, int t) {
  if (t % 30 != 0) return;
  int n = ByCategory(2, 3, 3);
  double aim = routines::Aim(b);
  for (int k = 0; k < n; ++k) {
    double a = aim + (k - (n - 1) / 2.0) * 20;
    ShootLaserWave(Home(b), false, MuzzleX(b, a), MuzzleY(b, a), a, 3.6);
  }
}

}  // namespace

void BuildTimelines() {
  TimelineReset(kLaneRain);
  TimelineAddGravity(kLaneRain, 90, 0.03);
}

void WendlePart(C_BossObj& b, int cycle) {
  int t = b.age, tb = t % kBeat, lane = OpenLane(t, cycle);
  // She steps over the open lane first: the lane to be in is the one under her.
  if (tb == 0) b.EaseMove(60, kLaneX[lane], kWendleHopY);
  if (tb < kTrickFrom || tb >= kTrickTo) return;
  switch ((t / kBeat + cycle) % 3) {
    case 0: LaneRain(lane, tb, Home(b)); break;
    case 1: LaneFans(b, tb); break;
    default: LaneThreads(b, tb); break;
  }
}

void TobriPart(C_BossObj& b, int cycle) {
  (void)cycle;
  int t = b.age, tb = t % kBeat;
  if (tb == 0) {
    // The fences stand all cycle: each beat's pair overlaps the last, so only the first warns
    // long.
    int warm = t == 0 ? 60 : 20;
    for (double x : kFenceX) {
      int slot = SpawnBeam({.x = x, .y = kFieldTopY, .angle = 90, .width = 1.0, .polarity = Architecture(b),
                            .duration = warm + kBeat + 10, .fireSound = t == 0});
      SetLaserWarmup(slot, warm, t == 0);
    }
  }
  // Star rings of the home colour cross every lane: food for the player who keeps it.
  if (t >= 60 && tb % 60 == 0) {
    int n = ByCategory(12, 16, 20);
    double aim = routines::Aim(b);
    for (int k = 0; k < n; ++k) {
      double a = aim + 360.0 / n * k;
      FireBullet({.kind = kImgStarS, .x = MuzzleX(b, a), .y = MuzzleY(b, a), .angle = a, .speed = 1.5,
                  .polarity = Home(b)});
    }
  }
  // Homing lasers of the home colour: food that pays a release shot each.
  if (t >= 60 && tb % 60 == 30) {
    double aim = routines::Aim(b);
    for (int k = 0; k < ByCategory(2, 3, 3); ++k)
      ShootLaser({.polarity = Home(b), .x = MuzzleX(b, aim - 12 + 12 * k), .y = MuzzleY(b, aim - 12 + 12 * k),
                  .angle = aim - 12 + 12 * k, .speed = 3.5, .homing = 20});
  }
}

void GessaPart(C_BossObj& b, int cycle) {
  int t = b.age, tb = t % kBeat, open = OpenLane(t, cycle);
  if (t == 0) ForMembers(b, [](C_ZakoObj& e) { e.vanish = true; });  // a refill clears the board
  if (tb == kFill) {
    for (int lane = 0; lane < 3; ++lane) {
      if (lane == open) continue;
      for (double y : {210.0, 280.0, 350.0}) {
        if (routines::Difficulty() == kSyosin && y == 280.0) continue;
        routines::SpawnLinked(&b, 0, {.routine = kMember, .kind = kAnimOnmyou, .polarity = Architecture(b),
                                      .grace = kForever, .x = b.x, .y = b.y, .speed = kLaneX[lane], .angle = y});
      }
    }
    PlaySe(b.x, kSeSummon);
  }
  // While they stand, the members throw thin aimed pairs of the architecture across the open
  // lane; none from a member close to the ship.
  if (tb > kFill + kMemberSettle && tb < kBurst && tb % kMemberFireEvery == 0)
    ForMembers(b, [&](C_ZakoObj& e) {
      double dx = e.x - player.x, dy = e.y - player.y;
      if (dx * dx + dy * dy < kNoFireNear * kNoFireNear) return;
      FireSpread({.kind = kImgRice, .x = e.x, .y = e.y, .count = double(ByCategory(1, 2, 2)),
                  .angle = routines::Aim(e), .spread = 14, .speed = ByCategory(1.8, 2.0, 2.3),
                  .polarity = Architecture(b)});
    });
  if (tb != kBurst) return;
  ForMembers(b, [&](C_ZakoObj& e) {
    FireRing({.kind = kImgBulletS, .x = e.x, .y = e.y, .count = ByCategory(12.0, 14.0, 18.0), .angle = routines::Aim(e),
              .speed = 1.6, .polarity = e.polarity});
    routines::Explode(e);
  });
}

}  // namespace qv::trio
