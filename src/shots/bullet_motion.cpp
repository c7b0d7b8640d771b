// The bullet motion rules. Each ends by moving the bullet by its velocity.
#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "effects/effects.h"
#include "game/game_state.h"
#include "game/score.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/bullet_internal.h"
#include "shots/timelines.h"

namespace qv {

namespace {

// The bullet starts additive and faint at three times its size and settles at its size
// over its fade-in; afterwards this changes nothing.
void FadeInStep(C_BulletObj& b) {
  if (b.age < b.fadeInFrames) {
    b.blendMode = plat::kBlendAdd;
    b.alpha = int(50 + 150.0 * b.age / b.fadeInFrames);
    b.scale = b.baseScale + double(b.fadeInFrames - b.age) / b.fadeInFrames * 2 * b.baseScale;
  } else if (b.age == b.fadeInFrames) {
    b.blendMode = plat::kBlendAlpha;
    b.scale = b.baseScale;
    b.alpha = 255;
  }
}

void AimVelocity(C_BulletObj& b) {
  b.vx = Cos(b.angle * kDegToRad) * b.speed;
  b.vy = Sin(b.angle * kDegToRad) * b.speed;
}

// The part every fading motion shares up to the move: fade-in, then turn and accelerate
// when the bullet does either. Without both the velocity set at firing is kept as it is.
void StepVelocity(C_BulletObj& b) {
  FadeInStep(b);
  if (b.accel != 0 || b.angVel != 0) {
    b.angle += b.angVel;
    b.speed += b.accel;
    AimVelocity(b);
  }
}

void Move(C_BulletObj& b) {
  b.x += b.vx;
  b.y += b.vy;
}

void MoveBasic(C_BulletObj& b) {
  StepVelocity(b);
  Move(b);
}

// Reflects off the side walls and the top edge while reflections are left; a corner
// reflects on both axes in one frame. The bottom edge never reflects.
void MoveBounce(C_BulletObj& b) {
  StepVelocity(b);
  if (b.bounces > 0) {
    if (b.x < kFieldLeft || b.x > kFieldRight) {
      b.angle = 180 - b.angle;
      AimVelocity(b);
      b.bounces -= 1;
    }
    if (b.y < kFieldTop) {
      b.angle = -b.angle;
      AimVelocity(b);
      b.bounces -= 1;
    }
  }
  Move(b);
}

// Falls under gravity, flipping its velocity at the walls and the top without limit. The
// sprite keeps its heading.
void MoveGravity(C_BulletObj& b) {
  StepVelocity(b);
  if (b.x < kFieldLeft || b.x > kFieldRight) b.vx = -b.vx;
  if (b.y < kFieldTop) b.vy = -b.vy;
  b.vx += b.gravityX;
  b.vy += b.gravityY;
  Move(b);
}

// Drops a talisman every third frame, turned by the offset kept in gravityX, that starts to
// accelerate at its age 15.
void MoveTrail(C_BulletObj& b) {
  if (b.age <= kForever && b.age % 3 == 0) {
    int slot = FireBullet({.kind = kImgTalisman, .x = b.x, .y = b.y, .angle = b.angle - b.gravityX, .speed = 2.0,
                           .polarity = b.polarity, .grace = 30, .fadeIn = 15});
    BulletAddAccel(slot, 15, 0.1);
  }
  Move(b);
}

// 30 shards of the disc's colour burst from it when it closes on a player of its polarity.
void DiscBurst(const C_BulletObj& b) {
  int blend = b.polarity == kNoPolarity ? plat::kBlendSub : plat::kBlendAdd;
  for (int i = 0; i < 30; ++i) {
    double scale = RandReal(0.5, 2.0);
    double speed = RandReal(5.0, 10.0);
    double direction = RandReal(0.0, 360.0);
    FadeImage(30, kImgLaser, blend, b.x, b.y, direction, speed, scale, b.polarity);
  }
}

// Grows over its grace, then closes on the player; at nothing it can touch the player for
// one frame, and on the next it pays out to a player of its polarity and goes.
void MoveDisc(C_BulletObj& b) {
  if (b.age < b.grace) {
    b.alpha = 200;
    b.scale += 20;
  } else if (b.scale > 0) {
    b.x = player.x;
    b.y = player.y;
    b.scale -= 20;
    if (b.scale <= 0) {
      b.scale = 0;
      b.hitW = 10;
    }
  } else {
    if (player.polarity == b.polarity) {
      DiscBurst(b);
      game.kaihouGauge = std::min(game.kaihouGauge + 360, 360);
      AddScore(1000);
    }
    b.alive = false;
  }
  Move(b);
}

}  // namespace

void RunBulletMotion(C_BulletObj& b) {
  switch (b.motion) {
    case BulletMotion::Basic: MoveBasic(b); break;
    case BulletMotion::Bounce: MoveBounce(b); break;
    case BulletMotion::Gravity: MoveGravity(b); break;
    case BulletMotion::Trail: MoveTrail(b); break;
    case BulletMotion::Disc: MoveDisc(b); break;
  }
}

}  // namespace qv
