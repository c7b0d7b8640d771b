#include "shots/laser.h"

#include <algorithm>

#include "app/program.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "stage/effects.h"
#include "stage/game_flow.h"
#include "stage/score.h"

namespace qv {

C_Laser laserPool;

void C_LaserObj::Init() {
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
  drawRoutine = LaserDraw::Plain;
}

bool C_LaserObj::Update() {
  switch (motion) {
    case LaserMotion::None: break;
  }
  if (hit != 0) {
    // One shard leaves the absorbed piece; the speed is drawn before the direction.
    double shardSpeed = RandReal(3 * scale, 10 * scale);
    double shardAngle = angle + 150 + Random(60);
    LaserShard(30, x, y, shardAngle, shardSpeed, 0.5 * scale, polarity);
    if (absorbGain != 0 && !noReward) {
      game.current.absorbCount += 1;
      game.kaihouGauge = std::min(game.kaihouGauge + absorbGain, 360);
      AddScore(int64_t(absorbGain) * 50);
    }
    hit = 0;
    if (!keepWhenAbsorbed) alive = false;
  }
  Animate();
  if (fading) {
    alpha -= 5;
    if (alpha <= 0) alive = false;
  }
  age += 1;
  return alive;
}

void C_LaserObj::Draw() {
  switch (drawRoutine) {
    case LaserDraw::Plain: DrawObj(*this, app.FlickerScale, angle); break;
  }
}

}  // namespace qv
