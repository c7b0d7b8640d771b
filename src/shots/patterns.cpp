/*
 * Fires groups of bullets as fans, fans with several speeds, or full circles, and single bullets
 * that carry a timeline or leave a trail. The group functions pack the shared settings into a
 * Shape and the follow-up into an AfterFire; Spread or Ring then works out each direction, fires
 * through FireBullet and has the AfterFire write events into the slot that comes back. A shot that
 * yields no bullet is passed over and the rest of the group still goes out.
 */
#include "shots/patterns.h"

#include "assets/asset_ids.h"
#include "shots/bullet.h"
#include "shots/timelines.h"

namespace qv {

namespace {

constexpr int kGrace = 30, kFadeIn = 15;

// What a pattern does to each bullet it got: nothing, copy a timeline, or add one event.
struct AfterFire {
  const Timeline* timeline = nullptr;
  bool hasEvent = false;
  BulletEvent event;

  void Apply(int slot) const {
    C_BulletObj* b = BulletAt(slot);
    if (!b) return;
    // Each bullet gets its own copy, replacing its list, so a later change to one bullet's events
    // leaves the registry and the other bullets alone.
    if (timeline) b->events = *timeline;
    if (hasEvent) b->events.push_back(event);
  }
};

AfterFire WithTimeline(int id) { return {&TimelineAt(id), false, {}}; }
AfterFire WithEvent(const BulletEvent& e) { return {nullptr, true, e}; }

// Filled by position in braces, so the order of the fields matters: swapping two of the integers
// would still compile.
struct Shape {
  int kind, graceFrames, fadeInFrames;
  double x, y;
  int polarity;
};

int Fire(const Shape& s, double angle, double speed) {
  return FireBullet(s.kind, s.graceFrames, s.fadeInFrames, s.x, s.y, angle, speed, s.polarity);
}

// The one loop of every spread: directions by repeated addition, from the left edge of a
// spread centred on `angle`; per direction `rows` speeds base + j step.
void Spread(const Shape& s, double count, double angle, double spread, double rows, double baseSpeed,
            double speedStep, const AfterFire& after) {
  if (count <= 0) return;
  // Three bullets at angle 90 with spread 20 start at 70 and go to 90 and 110; four start at 60. A
  // fractional count is rounded up by the loop but not here, so that fan sits off centre.
  double d = angle - (count - 1) * 0.5 * spread;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < rows; ++j) {
      double speed = j == 0 ? baseSpeed : baseSpeed + j * speedStep;
      after.Apply(Fire(s, d, speed));
    }
    d = d + spread;
  }
}

void Ring(const Shape& s, double count, double angle, double speed, const AfterFire& after) {
  double d = angle;
  for (int i = 0; i < count; ++i) {
    after.Apply(Fire(s, d, speed));
    // The step is not truncated: 7 bullets lie about 51.43 degrees apart. A count of 0 never
    // enters the loop, so it never divides.
    d += 360 / count;
  }
}

}  // namespace

void FireSpread(int kind, int graceFrames, int fadeInFrames, double x, double y, double count, double angle,
                double spread, double speed, int polarity) {
  Spread({kind, graceFrames, fadeInFrames, x, y, polarity}, count, angle, spread, 1, speed, 0, {});
}

void FireSpreadTimed(int id, int kind, int polarity, double x, double y, double count, double angle,
                     double spread, double speed) {
  Spread({kind, kGrace, kFadeIn, x, y, polarity}, count, angle, spread, 1, speed, 0, WithTimeline(id));
}

void FireRing(int kind, double x, double y, double count, double angle, double speed, int polarity) {
  Ring({kind, kGrace, kFadeIn, x, y, polarity}, count, angle, speed, {});
}

void FireRingTimed(int id, int kind, int polarity, int graceFrames, double x, double y, double count,
                   double angle, double speed) {
  Ring({kind, graceFrames, kFadeIn, x, y, polarity}, count, angle, speed, WithTimeline(id));
}

void FireSpreadRows(int kind, int polarity, double x, double y, double count, double rows, double angle,
                    double spread, double baseSpeed, double speedStep) {
  Spread({kind, kGrace, kFadeIn, x, y, polarity}, count, angle, spread, rows, baseSpeed, speedStep, {});
}

void FireSpreadRowsTimed(int id, int kind, int polarity, double x, double y, double count, double rows,
                         double angle, double spread, double baseSpeed, double speedStep, int graceFrames) {
  Spread({kind, graceFrames, kFadeIn, x, y, polarity}, count, angle, spread, rows, baseSpeed, speedStep,
         WithTimeline(id));
}

int FireBulletTimed(int id, int kind, int graceFrames, double x, double y, double angle, double speed,
                    int polarity) {
  int slot = FireBullet(kind, graceFrames, kFadeIn, x, y, angle, speed, polarity);
  WithTimeline(id).Apply(slot);
  return slot;
}

void FireConverge(double x, double y, double count, double angle, double spread, double speed, int polarity) {
  Spread({kImgRice, kGrace, kFadeIn, x, y, polarity}, count, angle, spread, 1, speed, 0,
         WithEvent(ValueEvent(kSetAngle, 60, angle)));
}

void FireCurve(int kind, double x, double y, double count, double angle, double angVel, double spread,
               double speed, int polarity) {
  Spread({kind, kGrace, kFadeIn, x, y, polarity}, count, angle, spread, 1, speed, 0,
         WithEvent(ValueEvent(kSetAngVel, 0, angVel)));
}

void FireWave(double x, double y, double count, double angle, double spread, double speed, double accel,
              int polarity) {
  // Due at age 0, the acceleration then adds to the speed every frame: speed 1 with 0.05 reaches
  // 2.5 after 30 steps.
  Spread({kImgWave, kGrace, kFadeIn, x, y, polarity}, count, angle, spread, 1, speed, 0,
         WithEvent(ValueEvent(kSetAccel, 0, accel)));
}

void FireTrail(double x, double y, double angle, double speed, double offset) {
  int slot = FireBullet(kImgBulletM, 60, kFadeIn, x, y, angle, speed, kWhite);
  C_BulletObj* b = BulletAt(slot);
  if (!b) return;
  // The trail motion has no gravity and reads this field as degrees to subtract from the bullet's
  // angle: angle 90 with offset 30 sends the talismans out at 60.
  b->gravityX = offset;
  b->motion = BulletMotion::Trail;
}

}  // namespace qv
