// Scheduled changes of a bullet or a laser: the event record, its types, the sentinel
// values a burst resolves when it fires, and running the events due at an object's age.
#pragma once

namespace qv {

class C_BulletObj;
class C_LaserObj;

// A burst's timeline id when its bullets receive none.
constexpr int kNoTimeline = -1;

// One scheduled change; a timeline is an array of these, matched against the holder's age.
// Fields a type does not use are left as they happen to be.
struct BulletEvent {
  int type = 0;
  int frame = 0;
  double value = 0;
  int count = 0;
  double burstAngle = 0;
  double burstSpeed = 0;
  double burstSpread = 0;
  int burstKind = 0;
  int newPolarity = 0;
  bool killParent = false;
  int burstGroup = kNoTimeline;  // the registry timeline every burst bullet receives

  template <class V>
  void Fields(V& v) const {
    v("type", type);
    v("frame", frame);
    v("value", value);
    v("count", count);
    v("burstAngle", burstAngle);
    v("burstSpeed", burstSpeed);
    v("burstSpread", burstSpread);
    v("burstKind", burstKind);
    v("newPolarity", newPolarity);
    v("killParent", killParent);
    v("burstGroup", burstGroup);
  }
};

enum BulletEventType : int {
  kSetAngle = 0,
  kSetSpeed = 1,
  kSetAngVel = 2,
  kSetAccel = 3,
  kSetPolarity = 4,
  kBurst = 5,
  kStartBounce = 6,
  kStartGravity = 7,
};

// Sentinels stored in a burst's fields (and 999 in a SetAngle value), resolved when the
// event fires. The angle ones are tested in the order own, aim, random.
constexpr int kOwnValue = 0x11111111;          // the holder's own angle, speed or polarity
constexpr int kOppositePolarity = 0x22222222;  // the other colour than the holder's
constexpr int kRandomAngle = 0x33333333;       // 0.00..360.00 from the game's generator
constexpr double kAimAtPlayer = 999;           // the direction to the player at that frame

// Every event whose frame equals the holder's age, in array order. Returns whether a burst
// asked for the holder to go: the holder leaves at the end of its update, so that nothing
// it fires meanwhile can be handed its own slot.
[[nodiscard]] bool RunDueEvents(C_BulletObj& bullet);
[[nodiscard]] bool RunDueEvents(C_LaserObj& laser);

}  // namespace qv
