#include "shots/patterns.h"

#include "assets/asset_ids.h"
#include "shots/bullet.h"
#include "shots/timelines.h"

namespace qv {

namespace {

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

template <class Pattern>
int Fire(const Pattern& p, double angle, double speed) {
  return FireBullet({.kind = p.kind, .x = p.x, .y = p.y, .angle = angle, .speed = speed, .polarity = p.polarity,
                     .grace = p.grace, .fadeIn = p.fadeIn});
}

// The one loop of every spread: directions by repeated addition, from the left edge of a
// spread centred on `angle`; per direction `rows` speeds base + j step.
void Spread(const SpreadShot& s, const AfterFire& after) {
  if (s.count <= 0) return;
  double d = s.angle - (s.count - 1) * 0.5 * s.spread;
  for (int i = 0; i < s.count; ++i) {
    for (int j = 0; j < s.rows; ++j) {
      double speed = j == 0 ? s.speed : s.speed + j * s.speedStep;
      after.Apply(Fire(s, d, speed));
    }
    d = d + s.spread;
  }
}

void Ring(const RingShot& r, const AfterFire& after) {
  double d = r.angle;
  for (int i = 0; i < r.count; ++i) {
    after.Apply(Fire(r, d, r.speed));
    d += 360 / r.count;
  }
}

}  // namespace

void FireSpread(const SpreadShot& s) { Spread(s, {}); }

void FireSpreadTimed(int id, const SpreadShot& s) { Spread(s, WithTimeline(id)); }

void FireRing(const RingShot& r) { Ring(r, {}); }

void FireRingTimed(int id, const RingShot& r) { Ring(r, WithTimeline(id)); }

int FireBulletTimed(int id, const Shot& shot) {
  int slot = FireBullet(shot);
  WithTimeline(id).Apply(slot);
  return slot;
}

void FireConverge(const SpreadShot& s) { Spread(s, WithEvent(ValueEvent(kSetAngle, 60, s.angle))); }

void FireCurve(const SpreadShot& s, double angVel) { Spread(s, WithEvent(ValueEvent(kSetAngVel, 0, angVel))); }

void FireWave(const SpreadShot& s, double accel) { Spread(s, WithEvent(ValueEvent(kSetAccel, 0, accel))); }

void FireTrail(double x, double y, double angle, double speed, double offset) {
  int slot = FireBullet({.kind = kImgBulletM, .x = x, .y = y, .angle = angle, .speed = speed, .grace = 60});
  C_BulletObj* b = BulletAt(slot);
  if (!b) return;
  b->gravityX = offset;
  b->motion = BulletMotion::Trail;
}

}  // namespace qv
