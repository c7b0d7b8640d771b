#include "shots/bullet.h"

#include <algorithm>
#include <cmath>

#include "assets/registry.h"
#include "enemies/zako.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"
#include "stage/score.h"

namespace qv {

C_Bullet bulletPool;

namespace {

// Run by the basic motion before it moves: the bullet starts at three times its size,
// additive and faint, and settles at its size over its fade-in.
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

void MoveBasic(C_BulletObj& b) {
  FadeInStep(b);
  if (b.accel != 0 || b.angVel != 0) {
    b.angle += b.angVel;
    b.speed += b.accel;
    b.vx = std::cos(b.angle * kDegToRad) * b.speed;
    b.vy = std::sin(b.angle * kDegToRad) * b.speed;
  }
  b.x += b.vx;
  b.y += b.vy;
}

void RunMotion(C_BulletObj& b) {
  switch (b.motion) {
    case BulletMotion::Basic: MoveBasic(b); break;
  }
}

// Image ids 4, 7, 8 and 14 (the small shapes) draw over the larger ones.
int LayerOfKind(int kind) { return kind == 4 || kind == 7 || kind == 8 || kind == 14 ? 12 : 11; }

}  // namespace

void C_BulletObj::Init() {
  ResetBase();
  events.clear();
  fadeInFrames = 0;
  baseScale = 0;
  rotation = 0;
  spin = 0;
  bounces = 0;
  gravityX = gravityY = 0;
  fading = swell = noReward = false;
  owner = nullptr;
  drawRoutine = BulletDraw::Bullet;
}

bool C_BulletObj::Update() {
  if (!fading) RunMotion(*this);
  x += zakoState.fieldDriftX;
  y += zakoState.fieldDriftY;
  if (hit != 0 && !fading) {
    if (!noReward) {
      game.current.absorbCount += 1;
      game.kaihouGauge = std::min(game.kaihouGauge + 3, 360);
      AddScore(100);
    }
    hit = 0;
    fading = true;
    swell = true;
    blendMode = plat::kBlendAdd;
  }
  if (spin != 0) rotation += spin;
  Animate();
  if (IsOffField(*this, 2) && age > grace) alive = false;
  if (fading) {
    if (alpha <= 0) {
      alive = false;
    } else {
      alpha -= 5;
      if (swell) {
        alpha -= 10;
        scale += 0.05;
      }
    }
  }
  age += 1;
  return alive;
}

void C_BulletObj::Draw() {
  switch (drawRoutine) {
    case BulletDraw::Bullet: DrawObj(*this, 1.0, rotation + angle); break;
  }
}

int FireBullet(int kind, int graceFrames, int fadeInFrames, double x, double y, double angle, double speed,
               int polarity) {
  int slot = bulletPool.FindFree();
  if (slot < 0) return slot;
  C_BulletObj& b = bulletPool.objects[size_t(slot)];
  SetupObj(b, kind, polarity, slot, 255, plat::kBlendAlpha, x, y, angle, speed, 1.0);
  b.baseScale = 1.0;
  b.grace = graceFrames;
  b.fadeInFrames = fadeInFrames;
  bool known = kind >= 0 && kind < kImageIds;
  b.spin = known ? assets.images[size_t(kind)].spin : 0;
  b.animCount = known ? assets.images[size_t(kind)].frames : 0;
  b.layer = LayerOfKind(kind);
  if (b.spin != 0) b.rotation = Random(36000) / 100.0;
  b.motion = BulletMotion::Basic;
  ObjList_Push(&b);
  return slot;
}

}  // namespace qv
