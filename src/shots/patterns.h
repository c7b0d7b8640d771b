// The bullet patterns enemies and bosses fire: n-way spreads, rings, rows of speeds and
// their timed forms. Angles in degrees (0 right, 90 down); counts are real numbers, so a
// fractional count fires ceil(count) bullets. Each bullet goes through FireBullet; a full
// pool skips that bullet and the pattern goes on. Grace 30 and fade-in 15 unless given.
#pragma once

namespace qv {

// `count` bullets `spread` degrees apart centred on `angle`, directions accumulated by
// repeated addition of the spread.
void FireSpread(int kind, int graceFrames, int fadeInFrames, double x, double y, double count, double angle,
                double spread, double speed, int polarity);
// FireSpread where every bullet receives a copy of registry timeline `id`.
void FireSpreadTimed(int id, int kind, int polarity, double x, double y, double count, double angle,
                     double spread, double speed);
// `count` bullets 360 / count degrees apart, the first at `angle`.
void FireRing(int kind, double x, double y, double count, double angle, double speed, int polarity);
void FireRingTimed(int id, int kind, int polarity, int graceFrames, double x, double y, double count,
                   double angle, double speed);
// For each direction of a spread, `rows` bullets at base, base + step, base + 2 step, ...
void FireSpreadRows(int kind, int polarity, double x, double y, double count, double rows, double angle,
                    double spread, double baseSpeed, double speedStep);
void FireSpreadRowsTimed(int id, int kind, int polarity, double x, double y, double count, double rows,
                         double angle, double spread, double baseSpeed, double speedStep, int graceFrames);
// One bullet with a copy of timeline `id`; its slot or -1.
int FireBulletTimed(int id, int kind, int graceFrames, double x, double y, double angle, double speed,
                    int polarity);
// A Kome spread whose bullets all turn to `angle` at age 60: the fan closes into lines.
void FireConverge(double x, double y, double count, double angle, double spread, double speed, int polarity);
// A spread whose bullets turn by `angVel` every frame from age 0.
void FireCurve(int kind, double x, double y, double count, double angle, double angVel, double spread,
               double speed, int polarity);
// A Wave spread that accelerates by `accel` every frame from age 0.
void FireWave(double x, double y, double count, double angle, double spread, double speed, double accel,
              int polarity);
// One White Bullet_M that drops a talisman every third frame towards (its angle - offset).
void FireTrail(double x, double y, double angle, double speed, double offset);

}  // namespace qv
