// The bullet patterns enemies and bosses fire: n-way spreads, rings and their timed forms, each
// a row with designated initialisers. Angles in degrees (0 right, 90 down); counts are real
// numbers, so a fractional count fires ceil(count) bullets. Each bullet goes through
// FireBullet; a full pool skips that bullet and the pattern goes on.
#pragma once

#include "shots/bullet.h"

namespace qv {

// `count` directions `spread` degrees apart centred on `angle`, accumulated by repeated addition
// of the spread; along each direction `rows` bullets at speed, speed + speedStep, ...
struct SpreadShot {
  int kind = 0;
  double x = 0, y = 0;
  double count = 0, angle = 0, spread = 0, speed = 0;
  double rows = 1, speedStep = 0;
  int polarity = 0;
  int grace = kShotGrace;
  int fadeIn = kShotFadeIn;
};
// `count` bullets 360 / count degrees apart, the first at `angle`.
struct RingShot {
  int kind = 0;
  double x = 0, y = 0;
  double count = 0, angle = 0, speed = 0;
  int polarity = 0;
  int grace = kShotGrace;
  int fadeIn = kShotFadeIn;
};

void FireSpread(const SpreadShot& s);
// FireSpread where every bullet receives a copy of registry timeline `id`.
void FireSpreadTimed(int id, const SpreadShot& s);
void FireRing(const RingShot& r);
void FireRingTimed(int id, const RingShot& r);
// One bullet with a copy of timeline `id`; its slot or -1.
int FireBulletTimed(int id, const Shot& shot);
// A spread whose bullets all turn to its centre angle at age 60: the fan closes into lines.
void FireConverge(const SpreadShot& s);
// A spread whose bullets turn by `angVel` every frame from age 0.
void FireCurve(const SpreadShot& s, double angVel);
// A spread that accelerates by `accel` every frame from age 0.
void FireWave(const SpreadShot& s, double accel);
// One White Bullet_M that drops a talisman every third frame towards (its angle - offset).
void FireTrail(double x, double y, double angle, double speed, double offset);

}  // namespace qv
