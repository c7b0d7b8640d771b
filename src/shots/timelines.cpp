#include "shots/timelines.h"

#include "assets/asset_ids.h"
#include "shots/bullet.h"

namespace qv {

TimelineRegistry timelineRegistry;

namespace {

BulletEvent BurstEvent(int frame, const BurstShot& burst, int group) {
  BulletEvent e;
  e.type = kBurst;
  e.frame = frame;
  e.count = burst.count;
  e.burstKind = burst.kind;
  e.newPolarity = burst.polarity;
  e.killParent = !burst.keepParent;
  e.burstAngle = burst.angle;
  e.burstSpeed = burst.speed;
  e.burstSpread = burst.spread;
  e.burstGroup = group;
  return e;
}

void AddToBullet(int slot, const BulletEvent& e) {
  if (C_BulletObj* b = BulletAt(slot)) b->events.push_back(e);
}

}  // namespace

BulletEvent ValueEvent(int type, int frame, double value) {
  BulletEvent e;
  e.type = type;
  e.frame = frame;
  e.value = value;
  return e;
}

BulletEvent PolarityEvent(int frame, int polarity) {
  BulletEvent e;
  e.type = kSetPolarity;
  e.frame = frame;
  e.newPolarity = polarity;
  return e;
}

// The map's operator[] inserts a missing id, so even a lookup can grow the registry. References
// stay valid while other ids are added.
Timeline& TimelineAt(int id) { return timelineRegistry.timelines[id]; }

void CopyTimeline(int id, std::vector<BulletEvent>& into) { into = TimelineAt(id); }

// Needed before rebuilding an id, because the builders only append: building a three-event
// timeline twice without it leaves six events.
int TimelineReset(int id) {
  TimelineAt(id).clear();
  return id;
}

void TimelineAddAngle(int id, int frame, double value) {
  TimelineAt(id).push_back(ValueEvent(kSetAngle, frame, value));
}
void TimelineAddSpeed(int id, int frame, double value) {
  TimelineAt(id).push_back(ValueEvent(kSetSpeed, frame, value));
}
void TimelineAddAngVel(int id, int frame, double value) {
  TimelineAt(id).push_back(ValueEvent(kSetAngVel, frame, value));
}
void TimelineAddAccel(int id, int frame, double value) {
  TimelineAt(id).push_back(ValueEvent(kSetAccel, frame, value));
}

void TimelineAddBurst(int id, int frame, const BurstShot& burst) {
  TimelineAt(id).push_back(BurstEvent(frame, burst, kNoTimeline));
}

void TimelineAddTrailBurst(int id, int frame, double angle, double speed, double spread) {
  TimelineAt(id).push_back(
      BurstEvent(frame,
                 {.count = 1, .kind = kImgBulletS, .polarity = kOwnValue, .angle = angle, .speed = speed,
                  .spread = spread, .keepParent = true},
                 kTrailBurstTimeline));
}

void TimelineAddBounce(int id, int bounces) {
  TimelineAt(id).push_back(ValueEvent(kStartBounce, 0, bounces));
}

// Direction and strength travel in the burst fields, so code reading burstAngle or burstSpeed must
// check the event type first.
void TimelineAddGravity(int id, double angle, double strength) {
  BulletEvent e;
  e.type = kStartGravity;
  e.burstAngle = angle;
  e.burstSpeed = strength;
  TimelineAt(id).push_back(e);
}

void BulletAddAngle(int slot, int frame, double value) {
  AddToBullet(slot, ValueEvent(kSetAngle, frame, value));
}
void BulletAddSpeed(int slot, int frame, double value) {
  AddToBullet(slot, ValueEvent(kSetSpeed, frame, value));
}
void BulletAddAngVel(int slot, int frame, double value) {
  AddToBullet(slot, ValueEvent(kSetAngVel, frame, value));
}
void BulletAddAccel(int slot, int frame, double value) {
  AddToBullet(slot, ValueEvent(kSetAccel, frame, value));
}

void BulletAddBurst(int slot, int frame, const BurstShot& burst) {
  AddToBullet(slot, BurstEvent(frame, burst, kNoTimeline));
}

}  // namespace qv
