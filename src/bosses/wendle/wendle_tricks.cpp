#include "bosses/wendle/wendle_tricks.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "objects/obj_routines.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"

namespace qv::wendle {

namespace {

// Timeline ids of this fight.
enum TimelineId : int {
  kRainDrop = 1600,  // falls under gravity
  kReboundFan = 1601,  // reflects once off a wall
};

constexpr int kGrace = 30, kFadeIn = 15;
// Drops are born just inside the top edge: above it a falling bullet is turned back down
// and up again for ever.
constexpr double kSkyY = kFieldTop + 5;

int Other(const C_BossObj& b) { return 1 - b.polarity; }
double AimFrom(double x, double y) { return Atan2(player.y - y, player.x - x) * kRadToDeg; }
// A beat's fire every `every` ticks, doubled when the trick plays light.
bool OnBeat(int t, int every, bool light, int length) {
  int period = light ? 2 * every : every;
  return t < length - kTrickRest && t % period == 0;
}

void Rain(C_BossObj& b, int t, int length, bool light) {
  if (t % kBeatTicks >= kBeatTicks - 20) return;  // a gap between the beats' rains
  if (!OnBeat(t, 3, light, length)) return;
  int heavy = (t / kBeatTicks) % 2 == 0 ? b.polarity : Other(b);
  for (int k = 0; k < ByCategory(1, 2, 3); ++k)
    FireBulletTimed(kRainDrop, {.kind = kImgBulletS, .x = RandReal(200, 600), .y = kSkyY, .angle = 90, .speed = 0.5,
                                .polarity = heavy, .grace = kGrace});
  if (t % 3 == 0) FireBulletTimed(kRainDrop, {.kind = kImgBulletM, .x = RandReal(200, 600), .y = kSkyY, .angle = 90,
                                              .speed = 0.5, .polarity = 1 - heavy, .grace = kGrace});
}

// The fan's bullets turn colour on the frame they meet the wall.
void Rebound(C_BossObj& b, int t, int length, bool light) {
  constexpr int kEvery = 20;  // each wall in turn
  if (!OnBeat(t, kEvery, light, length)) return;
  bool right = (t / kEvery) % 2 == 0;
  double base = right ? 25 : 155, spread = 7, speed = ByCategory(2.6, 3.0, 3.4);
  int n = ByCategory(7, 9, 11);
  for (int k = 0; k < n; ++k) {
    double a = base - spread * (n - 1) / 2 + spread * k;
    int slot = FireBulletTimed(kReboundFan, {.kind = kImgBulletM, .x = b.x, .y = b.y, .angle = a, .speed = speed,
                                             .polarity = b.polarity, .grace = kGrace});
    C_BulletObj* bullet = BulletAt(slot);
    if (!bullet) continue;
    double dx = Cos(a * kDegToRad) * speed;
    double wall = dx > 0 ? kFieldRight : kFieldLeft;
    bullet->events.push_back(PolarityEvent(int(std::ceil((wall - b.x) / dx)), Other(b)));
  }
}

// A Bullet_M that drops a talisman every third frame, turned `offset` from its heading.
void FireTrailOf(double x, double y, double angle, double speed, double offset, int polarity) {
  C_BulletObj* trail = BulletAt(FireBullet({.kind = kImgBulletM, .x = x, .y = y, .angle = angle, .speed = speed,
                                            .polarity = polarity, .grace = 60, .fadeIn = kFadeIn}));
  if (!trail) return;
  trail->gravityX = offset;
  trail->motion = BulletMotion::Trail;
}

void PaperTrail(C_BossObj& b, int t, int length, bool light) {
  constexpr int kEvery = 90;
  double swing = ByCategory(50.0, 45.0, 40.0);
  if (OnBeat(t, kEvery, light, length))
    for (int side : {-1, 1}) FireTrailOf(b.x, b.y, 90 + side * swing, 2.2, side * 120, b.polarity);
  // Half a beat later, a narrower pair of the other colour.
  bool between = t >= kEvery / 2 && OnBeat(t - kEvery / 2, kEvery, light, length - kEvery / 2);
  if (routines::Difficulty() == kKyouki && between)
    for (int side : {-1, 1}) FireTrailOf(b.x, b.y, 90 + side * 20, 2.2, side * 120, Other(b));
}

void Threads(C_BossObj& b, int t, int length, bool light) {
  constexpr int kEvery = 30;
  if (!OnBeat(t, kEvery, light, length)) return;
  int n = ByCategory(2, 3, 4);
  int polarity = (t / kEvery) % 2 == 0 ? b.polarity : Other(b);
  double aim = routines::Aim(b);
  for (int k = 0; k < n; ++k) ShootLaserWave(polarity, false, b.x, b.y, aim + (k - (n - 1) / 2.0) * 30, 4.0);
}

void Pendulums(C_BossObj& b, int t, int length, bool light) {
  constexpr int kEvery = 60;
  if (!OnBeat(t, kEvery, light, length)) return;
  double rate = ByCategory(1.5, 2.0, 2.5);
  ShootLaserSwing({.polarity = b.polarity, .thick = true, .x = b.x, .y = b.y, .angle = 90, .swingRate = rate,
                   .speed = 3.0, .trailLife = 40});
  ShootLaserSwing({.polarity = Other(b), .thick = true, .x = b.x, .y = b.y, .angle = 90, .swingRate = -rate,
                   .speed = 3.0, .trailLife = 40});
}

void ClosingFans(C_BossObj& b, int t, int length, bool light) {
  constexpr int kEvery = 30;
  if (!OnBeat(t, kEvery, light, length)) return;
  int volley = t / kEvery;
  for (int side : {-1, 1}) {
    double x = b.x + side * 120, y = b.y + 20;
    int polarity = (volley + (side > 0 ? 1 : 0)) % 2 == 0 ? b.polarity : Other(b);
    FireConverge({.kind = kImgRice, .x = x, .y = y, .count = ByCategory(5.0, 7.0, 9.0), .angle = AimFrom(x, y),
                  .spread = 8, .speed = 2.6, .polarity = polarity});
  }
}

using TrickFire = void (*)(C_BossObj& b, int t, int length, bool light);
constexpr TrickFire kTrickFire[kTricks] = {Rain, Rebound, PaperTrail, Threads, Pendulums, ClosingFans};

}  // namespace

void BuildTimelines() {
  TimelineReset(kRainDrop);
  TimelineAddGravity(kRainDrop, 90, ByCategory(0.025, 0.03, 0.035));
  TimelineReset(kReboundFan);
  TimelineAddBounce(kReboundFan, 1);
}

void PlayTrick(C_BossObj& b, int trick, int t, int length, bool light) { kTrickFire[trick](b, t, length, light); }

}  // namespace qv::wendle
