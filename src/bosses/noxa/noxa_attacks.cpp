#include "bosses/noxa/noxa_attacks.h"

#include <algorithm>
#include <cmath>

#include "assets/registry.h"
#include "objects/obj_base.h"
#include "player/player.h"

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/noxa/noxa.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "shots/bullet.h"
#include "shots/bullet_events.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::noxa {

namespace {

// Timeline ids of this fight.
enum TimelineId : int {
  kStillRing = 1100,  // stops, then re-aims at the ship
  kGateRow = 1110,    // 1110..1112: a wall row hanging, then falling at its row's speed
  kLantern = 1120,    // bursts into a ring of the other colour
};
constexpr int kGateRows = 3;
constexpr int kGrace = 30, kFadeIn = 15;

int Other(const C_BossObj& b) { return 1 - b.polarity; }
double AimOf(const C_BossObj& b) { return routines::Aim(b); }

// ---- walls with no way through -------------------------------------------------------------

// The farthest the ship can be from (x, y): the field's farthest corner.
double FarthestCorner(double x, double y) {
  double dx = std::max(x - kFieldLeft, kFieldRight - x), dy = std::max(y - kFieldTop, kFieldBottom - y);
  return std::hypot(dx, dy);
}

// The angle step (degrees) at which bullets of `kind` fired from the boss leave no gap the
// ship fits through anywhere on the field: their hit circles and the ship's overlap at its
// farthest corner.
double ClosedStep(const C_BossObj& b, int kind) {
  double closedSpacing = 2.0 * (assets.images[size_t(kind)].hitW + player.hitW);
  return closedSpacing / FarthestCorner(b.x, b.y) / kDegToRad;
}

// At least `count` bullets, and as many as a ring with no gap needs.
double ClosedRingCount(const C_BossObj& b, int kind, double count) {
  return std::max(count, std::ceil(360.0 / ClosedStep(b, kind)));
}

}  // namespace

void BuildTimelines() {
  TimelineReset(kStillRing);
  TimelineAddSpeed(kStillRing, 40, 0);
  TimelineAddAngle(kStillRing, 70, kAimAtPlayer);
  TimelineAddSpeed(kStillRing, 70, ByCategory(2.4, 2.9, 3.4));
  for (int r = 0; r < kGateRows; ++r) {
    TimelineReset(kGateRow + r);
    TimelineAddSpeed(kGateRow + r, 30, 1.3 + 0.35 * r);
  }
  TimelineReset(kLantern);
  int children = ByCategory(8, 12, 16);
  TimelineAddBurst(kLantern, ByCategory(110, 95, 80), {.count = children, .kind = kImgBulletS,
                                                       .polarity = kOppositePolarity, .angle = kOwnValue,
                                                       .speed = ByCategory(1.6, 1.9, 2.2), .spread = 360.0 / children});
}

// ---- attack cycles ---------------------------------------------------------------------

void DuskFans(C_BossObj& b, int t) {
  if (t >= 210) return;  // the last beat is a breath before the next cycle
  if (t % 30 == 0)
    FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = ByCategory(5.0, 7.0, 9.0), .angle = AimOf(b),
                .spread = ByCategory(13.0, 11.0, 9.0), .speed = ByCategory(2.6, 3.0, 3.4), .polarity = b.polarity,
                .grace = kGrace, .fadeIn = kFadeIn});
  if (t % 60 == 15)
    FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = ByCategory(10.0, 14.0, 20.0),
              .angle = t * 1.5 + AimOf(b), .speed = ByCategory(1.6, 1.9, 2.2), .polarity = Other(b)});
}

void TwinLanes(C_BossObj& b, int t) {
  if (t >= 200 || t % 5 != 0) return;
  // A slow first turn shows which way the lanes go before they tighten.
  Noxa(b).spin += t < 40 ? 2.0 : ByCategory(4.0, 5.0, 6.0);
  int arms = ByCategory(2, 3, 4);
  double step = 360.0 / arms, speed = ByCategory(2.0, 2.3, 2.6);
  for (int k = 0; k < arms; ++k) {
    double a = Noxa(b).spin + step * k;
    FireBullet({.kind = kImgBulletM, .x = b.x, .y = b.y, .angle = a, .speed = speed, .polarity = b.polarity,
                .grace = kGrace, .fadeIn = kFadeIn});
    FireBullet({.kind = kImgOrb, .x = b.x, .y = b.y, .angle = a + step / 2, .speed = speed, .polarity = Other(b),
                .grace = kGrace, .fadeIn = kFadeIn});
  }
}

void StillRings(C_BossObj& b, int t) {
  if (t % 60 == 0 && t < 180)
    FireRingTimed(kStillRing, {.kind = kImgBulletM, .x = b.x, .y = b.y, .count = ByCategory(14.0, 18.0, 24.0),
                               .angle = AimOf(b) + t, .speed = 3.0, .polarity = b.polarity, .grace = kGrace});
  bool streaming = t >= 20 && t < 200 && t % ByCategory(14, 10, 7) == 0;
  if (streaming) FireBullet({.kind = kImgEllipse, .x = b.x, .y = b.y, .angle = AimOf(b),
                             .speed = ByCategory(3.2, 3.8, 4.4), .polarity = Other(b), .grace = kGrace,
                             .fadeIn = kFadeIn});
}

// ---- small spells ----------------------------------------------------------------------

void DuskGate(C_BossObj& b, int t) {
  if (t % 120 == 0 && t < 300) {
    double count = ByCategory(13, 17, 21), spread = ByCategory(8.0, 6.0, 5.0);
    // The gapped wall is the beginner's; above it the wall is solid down to the field's
    // bottom corners, over the same arc.
    if (routines::Difficulty() != kSyosin) {
      double arc = (count - 1) * spread;
      spread = std::min(spread, ClosedStep(b, kImgBulletM));
      count = std::ceil(arc / spread) + 1;
    }
    for (int r = 0; r < kGateRows; ++r)
      FireSpreadTimed(kGateRow + r, {.kind = kImgBulletM, .x = b.x, .y = b.y, .count = count, .angle = 90,
                                     .spread = spread, .polarity = b.polarity});
    if (routines::Difficulty() == kKyouki) FireSpread({.kind = kImgStarS, .x = b.x, .y = b.y, .count = 4, .angle = 90,
                                                       .spread = 24, .speed = 1.5, .polarity = Other(b),
                                                       .grace = kGrace, .fadeIn = kFadeIn});
  }
  if (t % 40 == 20 && t < 330) {
    double count = ByCategory(3, 4, 5), speed = ByCategory(2.2, 2.6, 3.0);
    FireConverge({.kind = kImgRice, .x = b.x - 150, .y = b.y + 20, .count = count, .angle = 70, .spread = 8,
                  .speed = speed, .polarity = Other(b)});
    FireConverge({.kind = kImgRice, .x = b.x + 150, .y = b.y + 20, .count = count, .angle = 110, .spread = 8,
                  .speed = speed, .polarity = Other(b)});
  }
}

void TwoBells(C_BossObj& b, int t) {
  if (t % 45 != 0 || t >= 330) return;
  int ring = t / 45;
  // Two alike, then two of the other colour: the third ring is the first to ask for a switch.
  int polarity = (ring / 2) % 2 == 0 ? b.polarity : Other(b);
  double offset = ring * 2.8;
  PlaySe(b.x, kSeWind);
  double count = ClosedRingCount(b, kImgBulletM, ByCategory(44, 64, 72));
  if (routines::Difficulty() == kSyosin) {
    // A gap where the ship stands: the same closed ring, a few strokes less.
    constexpr double kGap = 40;
    double step = 360.0 / count;
    FireSpread({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = std::floor((360 - kGap) / step) + 1,
                .angle = AimOf(b) + 180, .spread = step, .speed = 2.0, .polarity = polarity, .grace = kGrace,
                .fadeIn = kFadeIn});
  } else {
    FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = count, .angle = offset, .speed = 2.0,
              .polarity = polarity});
  }
  if (routines::Difficulty() == kKyouki)
    FireRing({.kind = kImgStarS, .x = b.x, .y = b.y, .count = 16, .angle = offset + 11.25, .speed = 3.2,
              .polarity = b.polarity});
}

void SeedLanterns(C_BossObj& b, int t) {
  if (t % 50 != 0 || t >= 300) return;
  int lanterns = ByCategory(3, 4, 5);
  double first = AimOf(b) - 15.0 * (lanterns - 1);
  for (int k = 0; k < lanterns; ++k)
    FireBulletTimed(kLantern, {.kind = kImgOrbL, .x = b.x, .y = b.y, .angle = first + 30.0 * k, .speed = 1.2,
                               .polarity = b.polarity, .grace = kGrace});
}

// ---- the spell and the bloom -----------------------------------------------------------

void Nightfall(C_BossObj& b, int t) {
  int beat = ByCategory(720, 480, 360);
  int phase = t % beat;
  int front = t / beat;
  if (t > 0 && phase == 0) SwitchPolarity(b);
  bool pause = phase >= beat - 20;  // the gap that shows the coming front
  if (!pause && phase % ByCategory(18, 15, 12) == 0) {
    Noxa(b).spin += 4;
    int count = ByCategory(12, 16, 20) + 2 * (front < 4 ? front : 4);
    FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = double(count), .angle = Noxa(b).spin,
              .speed = ByCategory(1.8, 2.0, 2.2), .polarity = b.polarity});
  }
  bool behindFront = routines::Difficulty() == kKyouki && front > 0 && phase < 90 && phase % 6 == 0;
  if (behindFront) FireBullet({.kind = kImgKnife, .x = b.x, .y = b.y, .angle = AimOf(b), .speed = 3.6,
                               .polarity = Other(b), .grace = kGrace, .fadeIn = kFadeIn});
}

// The petals are born outside her body: through the bonus she erases whatever touches it.
void BloomPetal(const C_BossObj& b, double a, double turn) {
  constexpr double kBirthRadius = 44;
  double r = a * kDegToRad;
  int slot = FireBullet({.kind = kImgRice, .x = b.x + Cos(r) * kBirthRadius, .y = b.y + Sin(r) * kBirthRadius,
                         .angle = a, .speed = 2.4, .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  BulletAddAngVel(slot, 0, turn);
}

void BloomFlowers(C_BossObj& b, int cycle) {
  int t = b.age;
  if (t % 24 == 0) {
    double base = t * 2.5 + cycle * 22.5;
    for (int k = 0; k < 8; ++k) {
      BloomPetal(b, base + 45.0 * k, 0.6);
      BloomPetal(b, base + 22.5 + 45.0 * k, -0.6);
    }
  }
  // A few knives of the other colour keep the meal honest.
  if (t % 90 == 45) {
    double aim = AimOf(b), r = aim * kDegToRad;
    FireSpread({.kind = kImgKnife, .x = b.x + Cos(r) * 44, .y = b.y + Sin(r) * 44, .count = ByCategory(1.0, 3.0, 5.0),
                .angle = aim, .spread = 20, .speed = 3.0, .polarity = Other(b), .grace = kGrace, .fadeIn = kFadeIn});
  }
}

}  // namespace qv::noxa
