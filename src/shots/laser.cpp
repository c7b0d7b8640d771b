#include "shots/laser.h"

#include <algorithm>

#include "effects/effects.h"
#include "game/game_state.h"
#include "game/score.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "shots/laser_internal.h"

namespace qv {

C_Laser laserPool;

namespace {

// One shard leaves the touched piece; a rewarding piece pays its worth, and the piece goes
// unless it is kept.
void TakeAbsorption(C_LaserObj& l) {
  // The speed is drawn before the direction.
  double shardSpeed = RandReal(3 * l.scale, 10 * l.scale);
  double shardAngle = l.angle + 150 + Random(60);
  LaserShard(30, l.x, l.y, shardAngle, shardSpeed, 0.5 * l.scale, l.polarity);
  if (l.absorbGain != 0 && !l.noReward) {
    game.current.absorbCount += 1;
    game.kaihouGauge = std::min(game.kaihouGauge + l.absorbGain, 360);
    AddScore(int64_t(l.absorbGain) * 50);
  }
  l.hit = 0;
  if (!l.keepWhenAbsorbed) l.alive = false;
}

}  // namespace

int SegmentInterval(double speed) {
  if (!(speed >= 1 && speed < 9)) return 1;  // also keeps the truncation in range
  switch (int(speed)) {
    case 1: return 15;
    case 2: return 6;
    case 3: return 4;
    case 4: return 3;
    case 5:
    case 6:
    case 7:
    case 8: return 2;
    default: return 1;
  }
}

void C_LaserObj::Init() {
  laserPool.NoteRemoved();
  ResetBase();
  ownerAlive = nullptr;
  angleSource = nullptr;
  width = 0;
  fadeStep = 10;
  segmentInterval = 0;
  pushes = false;
  absorbGain = 0;
  segmentLife = 0;
  chargeGlow = fireSound = false;
  headIndex = -1;
  headHit = 0;
  fading = noReward = keepWhenAbsorbed = false;
  segmentStep = 1;
  events.clear();
  head = nullptr;
  rigid = 0;
  motion = LaserMotion::None;
  drawRoutine = LaserDraw::Plain;
}

bool C_LaserObj::Update() {
  bool burstKilled = RunLaserMotion(*this);
  if (hit != 0) TakeAbsorption(*this);
  Animate();
  if (fading) alpha -= 5;
  // Also ends a trail segment faded by its own step.
  if (alpha <= 0) alive = false;
  if (burstKilled) alive = false;
  if (!alive) laserPool.NoteRemoved();
  age += 1;
  return alive;
}

void CancelLasers() {
  for (C_LaserObj& l : laserPool.objects) l.fading = true;
}

C_LaserObj* LaserAt(int slot) {
  if (slot < 0 || slot >= C_Laser::capacity) return nullptr;
  return &laserPool.objects[size_t(slot)];
}

}  // namespace qv
