#include "shots/bullet.h"

#include <algorithm>

#include "assets/registry.h"
#include "game/game_state.h"
#include "game/score.h"
#include "game/zako_globals.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "shots/bullet_internal.h"

namespace qv {

C_Bullet bulletPool;

namespace {

// An absorbed bullet pays out once, then swells and fades out.
void TakeAbsorption(C_BulletObj& b) {
  // The gauge gains 3 per bullet and stops at 360, so 120 rewarded bullets fill it from empty.
  if (!b.noReward) {
    game.current.absorbCount += 1;
    game.kaihouGauge = std::min(game.kaihouGauge + 3, 360);
    AddScore(100);
  }
  b.hit = 0;
  b.fading = true;
  b.swell = true;
  b.blendMode = plat::kBlendAdd;
}

void FadeOut(C_BulletObj& b) {
  // Tested before subtracting: from 255, a plain fade reaches 0 in 51 updates and an absorbed one,
  // losing 15 each, in 17; the next update removes the bullet.
  if (b.alpha <= 0) {
    b.alive = false;
    return;
  }
  b.alpha -= 5;
  if (b.swell) {
    b.alpha -= 10;
    b.scale += 0.05;
  }
}

}  // namespace

int BulletLayerOfKind(int kind) {
  bool small = kind == kImgBulletS || kind == kImgEllipse || kind == kImgRice || kind == kImgTalisman;
  return small ? kLayerSmallBullets : kLayerBullets;
}

void C_BulletObj::Init() {
  bulletPool.NoteRemoved();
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
  motion = BulletMotion::Basic;
  drawRoutine = BulletDraw::Bullet;
}

bool C_BulletObj::Update() {
  bool burstKilled = false;
  if (!fading) {
    // Events come before motion so that a change due this frame is in place when the bullet moves.
    // A burst that removes its holder is only noted: the rest of the frame still runs, and a
    // pending hit still pays.
    burstKilled = RunDueEvents(*this);
    RunBulletMotion(*this);
  }
  // Field drift also carries fading bullets, although their own motion has stopped.
  x += zakoState.fieldDriftX;
  y += zakoState.fieldDriftY;
  if (hit != 0 && !fading) TakeAbsorption(*this);
  if (spin != 0) rotation += spin;
  Animate();
  // Within the grace period a bullet may be off the field, for example when fired from outside it.
  if (IsOffField(*this, 2) && age > grace) alive = false;
  if (fading) FadeOut(*this);
  if (burstKilled) alive = false;
  if (!alive) bulletPool.NoteRemoved();
  age += 1;
  return alive;
}

int FireBullet(const Shot& shot) {
  int slot = bulletPool.TakeFreeSlot();
  if (slot < 0) return slot;
  C_BulletObj& b = bulletPool.objects[size_t(slot)];
  SetupObj(b, shot.kind, shot.polarity, slot, 255, plat::kBlendAlpha, shot.x, shot.y, shot.angle, shot.speed, 1.0);
  b.baseScale = 1.0;
  b.grace = shot.grace;
  b.fadeInFrames = shot.fadeIn;
  bool known = shot.kind >= 0 && shot.kind < kImageIds;
  b.spin = known ? assets.images[size_t(shot.kind)].spin : 0;
  b.animCount = known ? assets.images[size_t(shot.kind)].frames : 0;
  b.layer = BulletLayerOfKind(shot.kind);
  if (b.spin != 0) b.rotation = Random(36000) / 100.0;
  b.motion = BulletMotion::Basic;
  ObjList_Push(&b);
  return slot;
}

void CancelBullets() {
  // Update skips TakeAbsorption for a fading bullet, so even a hit marked but not yet handled pays
  // nothing.
  for (C_BulletObj& b : bulletPool.objects) b.fading = true;
}

C_BulletObj* BulletAt(int slot) {
  if (slot < 0 || slot >= C_Bullet::capacity) return nullptr;
  return &bulletPool.objects[size_t(slot)];
}

}  // namespace qv
