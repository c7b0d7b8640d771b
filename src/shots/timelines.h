// Timelines of bullet events: the registry that keeps them by integer id for the timed
// patterns, its builders, and the builders that add one event to a single fired bullet.
#pragma once
#include <map>
#include <vector>

#include "shots/bullet_events.h"

namespace qv {

using Timeline = std::vector<BulletEvent>;

// The bullets a burst event fires, written with designated initialisers. Polarity, angle and
// speed take the sentinels of bullet_events.h; a burst kills the bullet that fires it unless it
// keeps it.
struct BurstShot {
  int count = 0;
  int kind = 0;
  int polarity = 0;
  double angle = 0, speed = 0, spread = 0;
  bool keepParent = false;
};

// Routines pick ids freely; 710 is the timeline every trail-burst bullet receives.
constexpr int kTrailBurstTimeline = 710;

struct TimelineRegistry {
  std::map<int, Timeline> timelines;

  template <class V>
  void Fields(V& v) const {
    v("timelines", timelines);
  }
};
extern TimelineRegistry timelineRegistry;

// The timeline under `id`; an id never built is created empty.
Timeline& TimelineAt(int id);
// Replaces the holder's whole timeline by the one under `id`, in order.
void CopyTimeline(int id, std::vector<BulletEvent>& into);

// Registry builders: each appends to the timeline under `id`, creating it when absent.
int TimelineReset(int id);  // stores an empty timeline under id; returns id
void TimelineAddAngle(int id, int frame, double value);
void TimelineAddSpeed(int id, int frame, double value);
void TimelineAddAngVel(int id, int frame, double value);
void TimelineAddAccel(int id, int frame, double value);
void TimelineAddBurst(int id, int frame, const BurstShot& burst);
// A one-bullet Bullet_S burst of the parent's polarity that leaves the parent flying; the
// new bullet plays timeline 710.
void TimelineAddTrailBurst(int id, int frame, double angle, double speed, double spread);
// Start bouncing at age 0 with this many reflections.
void TimelineAddBounce(int id, int bounces);
// Start falling at age 0 along `angle` with this strength.
void TimelineAddGravity(int id, double angle, double strength);

// Per-bullet builders: append to the bullet in `slot`; a slot outside the pool is ignored.
void BulletAddAngle(int slot, int frame, double value);  // 999 aims at the player when due
void BulletAddSpeed(int slot, int frame, double value);
void BulletAddAngVel(int slot, int frame, double value);
void BulletAddAccel(int slot, int frame, double value);
// A burst without a timeline for the new ones.
void BulletAddBurst(int slot, int frame, const BurstShot& burst);

// Event records, for the builders of bullets and lasers.
BulletEvent ValueEvent(int type, int frame, double value);
BulletEvent PolarityEvent(int frame, int polarity);

}  // namespace qv
