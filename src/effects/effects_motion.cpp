// How each kind of effect moves, and when it ends.
#include <algorithm>
#include <cmath>

#include "effects/effects_internal.h"
#include "objects/ease.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "persist/random.h"

namespace qv {

namespace {

// The grace is a divisor and must not be 0, which is why RingBurst and Burst raise their life to
// at least 1.
double Progress(const C_EffectObj& e) { return std::clamp(double(e.age) / e.grace, 0.0, 1.0); }

void MoveFadeShrink(C_EffectObj& e) {
  e.x += e.vx;
  e.y += e.vy;
  e.alpha += int(e.alphaStep);
  e.scale += e.scaleStep;
  e.angle += e.spinStep;
  if (e.alpha <= 0 || e.scale <= 0) e.alive = false;
}

void MoveRipple(C_EffectObj& e) {
  e.scale += e.scaleStep;
  e.alpha -= int(e.alphaStep);
  if (e.alpha <= 0) e.alive = false;
}

void MoveRippleIn(C_EffectObj& e) {
  e.x = e.FollowedX();
  e.y = e.FollowedY();
  e.scale += e.scaleStep;
  e.alpha += int(e.alphaStep);
  if (e.scale <= 0) e.alive = false;
}

void MoveCharge(C_EffectObj& e) {
  e.x = e.FollowedX();
  e.y = e.FollowedY();
  if (e.age >= e.grace) {
    e.alive = false;
    return;
  }
  // Sparks stop sparkTail frames before the end and a closing ring takes over. With grace 60 and
  // tail 30, ages 0 to 29 throw two sparks each, the ring starts at age 30 and the glow ends at
  // 60. A grace below the tail gives neither sparks nor ring.
  if (e.age < e.grace - e.sparkTail) {
    for (int k = 0; k < 2; ++k) {
      // Varies the starting distance from a tenth to about one and a half times the reach: 15 to
      // 225 for size 2.
      double f = (Random(140) + 10) / 100.0;
      double offset = RandReal(-e.spread, e.spread);
      int life = e.sparkTail + Random(20) - 10;
      Spark(e, life, e.baseAngle + offset, e.speed * f);
    }
  }
  if (e.age == e.grace - e.sparkTail) RippleIn(e.sparkTail, e.Position(), e.scale * 3);
}

// Places the spark before shortening its distance, so it first shows at the full distance. From
// 100 over 20 frames it closes by 5 a frame and lands at age 20, the frame it ends.
void MoveSpark(C_EffectObj& e) {
  e.x = Cos(e.angle * kDegToRad) * e.spread + e.FollowedX();
  e.y = Sin(e.angle * kDegToRad) * e.spread + e.FollowedY();
  e.alpha += int(e.alphaStep);
  e.spread -= e.radiusStep;
  if (e.age >= e.grace) e.alive = false;
}

void MoveRing(C_EffectObj& e) {
  double t = Progress(e);
  double m = e.alphaStep;
  e.scale = m * EaseOut(9, t);
  e.alpha = int(255 - 255.0 * e.age / e.grace);
  if (e.age > e.grace) e.alive = false;
}

void MoveBurst(C_EffectObj& e) {
  double t = Progress(e);
  double s0 = e.alphaStep;
  e.scale = s0 * (1 - EaseOut(7, t));
  e.alpha = int(100 + 150.0 * e.age / e.grace);
  double out = EaseOut(5, t);
  // Worked out from the start point each frame, so the velocity is never summed up.
  e.x = e.scaleX + e.vx * out;
  e.y = e.scaleY + e.vy * out;
  e.angle += e.spinStep;
  if (e.age > e.grace) e.alive = false;
}

}  // namespace

void RunEffectMotion(C_EffectObj& e) {
  switch (e.motion) {
    // Nothing here ends such an effect; only the off-field test in Update can.
    case EffectMotion::None: break;
    case EffectMotion::FadeShrink: MoveFadeShrink(e); break;
    case EffectMotion::Ripple: MoveRipple(e); break;
    case EffectMotion::RippleIn: MoveRippleIn(e); break;
    case EffectMotion::Charge: MoveCharge(e); break;
    case EffectMotion::Spark: MoveSpark(e); break;
    case EffectMotion::Ring: MoveRing(e); break;
    case EffectMotion::Burst: MoveBurst(e); break;
  }
}

}  // namespace qv
