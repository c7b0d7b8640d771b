#include "shots/bullet_events.h"

#include <cmath>

#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"

namespace qv {

namespace {

void AimVelocity(C_ObjBase& o) {
  o.vx = Cos(o.angle * kDegToRad) * o.speed;
  o.vy = Sin(o.angle * kDegToRad) * o.speed;
}

double BurstAngle(const C_ObjBase& o, double angle) {
  if (angle == kOwnValue) return o.angle;
  if (angle == kAimAtPlayer) return AngleToPlayer(o);
  if (angle == kRandomAngle) return RandAngle();
  return angle;
}

// The opposite of no polarity stays none, so a colourless bullet never bursts into an
// invalid colour.
int BurstPolarity(const C_ObjBase& o, int polarity) {
  if (polarity == kOppositePolarity)
    return o.polarity == kWhite || o.polarity == kBlack ? 1 - o.polarity : o.polarity;
  if (polarity == kOwnValue) return o.polarity;
  return polarity;
}

void Burst(const C_ObjBase& o, const BulletEvent& e) {
  double d = BurstAngle(o, e.burstAngle);
  double s = e.burstSpeed == kOwnValue ? o.speed : e.burstSpeed;
  int p = BurstPolarity(o, e.newPolarity);
  if (e.burstGroup == kNoTimeline) {
    FireSpread({.kind = e.burstKind, .x = o.x, .y = o.y, .count = double(e.count), .angle = d, .spread = e.burstSpread,
                .speed = s, .polarity = p});
  } else {
    FireSpreadTimed(e.burstGroup, {.kind = e.burstKind, .x = o.x, .y = o.y, .count = double(e.count), .angle = d,
                                   .spread = e.burstSpread, .speed = s, .polarity = p});
  }
}

// The types every holder understands; true when a burst asks for the holder to go.
bool ApplyShared(C_ObjBase& o, const BulletEvent& e) {
  switch (e.type) {
    case kSetAngle:
      o.angle = e.value == kAimAtPlayer ? AngleToPlayer(o) : e.value;
      AimVelocity(o);
      break;
    case kSetSpeed:
      o.speed = e.value;
      AimVelocity(o);
      break;
    case kSetAngVel: o.angVel = e.value; break;
    case kSetAccel: o.accel = e.value; break;
    case kSetPolarity: o.colour = o.polarity = e.newPolarity; break;
    case kBurst: Burst(o, e); return e.killParent;
    default: break;
  }
  return false;
}

bool ApplyEvent(C_BulletObj& b, const BulletEvent& e) {
  switch (e.type) {
    case kStartBounce:
      b.motion = BulletMotion::Bounce;
      b.bounces = int(e.value);
      return false;
    case kStartGravity:
      b.motion = BulletMotion::Gravity;
      b.gravityX = Cos(e.burstAngle * kDegToRad) * e.burstSpeed;
      b.gravityY = Sin(e.burstAngle * kDegToRad) * e.burstSpeed;
      return false;
    default: return ApplyShared(b, e);
  }
}

// A laser has no bounce or gravity motion; those two types do nothing to it.
bool ApplyEvent(C_LaserObj& l, const BulletEvent& e) {
  if (e.type == kStartBounce || e.type == kStartGravity) return false;
  return ApplyShared(l, e);
}

template <class Holder>
bool RunDue(Holder& h) {
  if (h.events.empty()) return false;
  bool killed = false;
  // By index and by copy: a burst fires into the same pool, which never touches this
  // holder's timeline while it is alive.
  for (size_t i = 0; i < h.events.size(); ++i) {
    if (h.events[i].frame != h.age) continue;
    BulletEvent e = h.events[i];
    killed = ApplyEvent(h, e) || killed;
  }
  return killed;
}

}  // namespace

bool RunDueEvents(C_BulletObj& bullet) { return RunDue(bullet); }
bool RunDueEvents(C_LaserObj& laser) { return RunDue(laser); }

}  // namespace qv
