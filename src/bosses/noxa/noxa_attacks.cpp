#include "bosses/noxa/noxa_attacks.h"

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
  TimelineAddBurst(kLantern, ByCategory(110, 95, 80), children, kImgBulletS, kOppositePolarity, true, kOwnValue,
                   ByCategory(1.6, 1.9, 2.2), 360.0 / children);
}

// ---- attack cycles ---------------------------------------------------------------------

void DuskFans(C_BossObj& b, int t) {
  if (t >= 210) return;  // the last beat is a breath before the next cycle
  if (t % 30 == 0)
    FireSpread(kImgRice, kGrace, kFadeIn, b.x, b.y, ByCategory(5, 7, 9), AimOf(b), ByCategory(13.0, 11.0, 9.0),
               ByCategory(2.6, 3.0, 3.4), b.polarity);
  if (t % 60 == 15)
    FireRing(kImgBulletS, b.x, b.y, ByCategory(10, 14, 20), t * 1.5 + AimOf(b), ByCategory(1.6, 1.9, 2.2), Other(b));
}

void TwinLanes(C_BossObj& b, int t) {
  if (t >= 200 || t % 5 != 0) return;
  // A slow first turn shows which way the lanes go before they tighten.
  Noxa(b).spin += t < 40 ? 2.0 : ByCategory(4.0, 5.0, 6.0);
  int arms = ByCategory(2, 3, 4);
  double step = 360.0 / arms, speed = ByCategory(2.0, 2.3, 2.6);
  for (int k = 0; k < arms; ++k) {
    double a = Noxa(b).spin + step * k;
    FireBullet(kImgBulletM, kGrace, kFadeIn, b.x, b.y, a, speed, b.polarity);
    FireBullet(kImgOrb, kGrace, kFadeIn, b.x, b.y, a + step / 2, speed, Other(b));
  }
}

void StillRings(C_BossObj& b, int t) {
  if (t % 60 == 0 && t < 180)
    FireRingTimed(kStillRing, kImgBulletM, b.polarity, kGrace, b.x, b.y, ByCategory(14, 18, 24), AimOf(b) + t,
                  3.0);
  bool streaming = t >= 20 && t < 200 && t % ByCategory(14, 10, 7) == 0;
  if (streaming) FireBullet(kImgEllipse, kGrace, kFadeIn, b.x, b.y, AimOf(b), ByCategory(3.2, 3.8, 4.4), Other(b));
}

// ---- small spells ----------------------------------------------------------------------

void DuskGate(C_BossObj& b, int t) {
  if (t % 120 == 0 && t < 300) {
    double count = ByCategory(13, 17, 21), spread = ByCategory(8.0, 6.0, 5.0);
    for (int r = 0; r < kGateRows; ++r)
      FireSpreadTimed(kGateRow + r, kImgBulletM, b.polarity, b.x, b.y, count, 90, spread, 0);
    if (routines::Difficulty() == kKyouki) FireSpread(kImgStarS, kGrace, kFadeIn, b.x, b.y, 4, 90, 24, 1.5, Other(b));
  }
  if (t % 40 == 20 && t < 330) {
    double count = ByCategory(3, 4, 5), speed = ByCategory(2.2, 2.6, 3.0);
    FireConverge(b.x - 150, b.y + 20, count, 70, 8, speed, Other(b));
    FireConverge(b.x + 150, b.y + 20, count, 110, 8, speed, Other(b));
  }
}

void TwoBells(C_BossObj& b, int t) {
  if (t % 45 != 0 || t >= 330) return;
  int ring = t / 45;
  // Two alike, then two of the other colour: the third ring is the first to ask for a switch.
  int polarity = (ring / 2) % 2 == 0 ? b.polarity : Other(b);
  double offset = ring * 2.8;
  PlaySe(b.x, kSeWind);
  int count = ByCategory(44, 64, 72);
  if (routines::Difficulty() == kSyosin) {
    // A gap where the ship stands: the same picture, one stroke less.
    constexpr double kGap = 40;
    FireSpread(kImgBulletM, kGrace, kFadeIn, b.x, b.y, count, AimOf(b) + 180, (360 - kGap) / count, 2.0, polarity);
  } else {
    FireRing(kImgBulletM, b.x, b.y, count, offset, 2.0, polarity);
  }
  if (routines::Difficulty() == kKyouki)
    FireRing(kImgStarS, b.x, b.y, 16, offset + 11.25, 3.2, b.polarity);
}

void SeedLanterns(C_BossObj& b, int t) {
  if (t % 50 != 0 || t >= 300) return;
  int lanterns = ByCategory(3, 4, 5);
  double first = AimOf(b) - 15.0 * (lanterns - 1);
  for (int k = 0; k < lanterns; ++k)
    FireBulletTimed(kLantern, kImgOrbL, kGrace, b.x, b.y, first + 30.0 * k, 1.2, b.polarity);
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
    FireRing(kImgBulletM, b.x, b.y, count, Noxa(b).spin, ByCategory(1.8, 2.0, 2.2), b.polarity);
  }
  bool behindFront = routines::Difficulty() == kKyouki && front > 0 && phase < 90 && phase % 6 == 0;
  if (behindFront) FireBullet(kImgKnife, kGrace, kFadeIn, b.x, b.y, AimOf(b), 3.6, Other(b));
}

// The petals are born outside her body: through the bonus she erases whatever touches it.
void BloomPetal(const C_BossObj& b, double a, double turn) {
  constexpr double kBirthRadius = 44;
  double r = a * kDegToRad;
  int slot = FireBullet(kImgRice, kGrace, kFadeIn, b.x + Cos(r) * kBirthRadius, b.y + Sin(r) * kBirthRadius, a, 2.4,
                        b.polarity);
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
    FireSpread(kImgKnife, kGrace, kFadeIn, b.x + Cos(r) * 44, b.y + Sin(r) * 44, ByCategory(1, 3, 5), aim, 20, 3.0,
               Other(b));
  }
}

}  // namespace qv::noxa
