/*
 * Resets the shared fields and steps the sprite animation, which stays off until animCount is set.
 */
#include "objects/obj_base.h"

namespace qv {

void C_ObjBase::ResetBase() {
  layer = kLayerBackground;
  alive = false;
  ownerAlive = nullptr;
  index = 0;
  x = y = 0;
  vx = vy = 0;
  followX = followY = nullptr;
  speed = 0;
  angle = 0;
  accel = 0;
  angVel = 0;
  hitW = hitH = 0;
  age = 0;
  grace = 0;
  imageId = 0;
  alpha = 0;
  bright = 0;
  blendMode = 0;
  colour = 0;
  scale = 1.0;
  animFrame = 0;
  animCount = 0;
  animWait = 0;
  animStep = 1;
  hit = 0;
  polarity = kNoPolarity;
}

bool C_ObjBase::Animate() {
  if (animCount == 0) return false;
  // A picture lasts animStep + 1 calls: with animStep 1 and animCount 3, the sixth call wraps and
  // returns true.
  if (animWait < animStep) {
    animWait += 1;
    return false;
  }
  animFrame += 1;
  animWait = 0;
  if (animFrame >= animCount) {
    animFrame = 0;
    return true;
  }
  return false;
}

}  // namespace qv
