#include "player/pshot.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "game/score.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "objects/steer.h"
#include "objects/sweeps.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "player/player.h"

namespace qv {

C_PShot pshotPool;

namespace {

struct VolleyShot {
  double dx, dy, turn;  // dy and turn are mirrored for a backward volley
};
// Shots 4 and 5 leave from the option ghosts.
constexpr VolleyShot kNormalVolley[5] = {{-10, 0, -10}, {0, -10, 0}, {10, 0, 10}, {-50, 0, -15}, {50, 0, 15}};
constexpr VolleyShot kSlowVolley[5] = {{-25, 0, 0}, {0, -10, 0}, {25, 0, 0}, {-50, 0, 0}, {50, 0, 0}};

}  // namespace

double C_PShotObj::TargetX() const {
  const C_ZakoObj* t = target.Get();
  return t ? t->x : 0.0;
}

double C_PShotObj::TargetY() const {
  const C_ZakoObj* t = target.Get();
  return t ? t->y : 0.0;
}

void C_PShotObj::Init() {
  ResetBase();
  damage = 0;
  target = {};
  dying = false;
  spinAngle = 0;
  motion = PShotMotion::Straight;
  drawRoutine = PShotDraw::Shot;
}

int CreatePShot(int polarity, int imageId, int blendMode, double x, double y, double angle, double speed,
                double scale) {
  int slot = pshotPool.FindFree();
  if (slot < 0) return slot;
  C_PShotObj& s = pshotPool.objects[size_t(slot)];
  SetupObj(s, imageId, polarity, slot, 255, blendMode, x, y, angle, speed, scale);
  s.polarity = polarity;
  s.layer = kLayerPlayerShots;
  ObjList_Push(&s);
  return slot;
}

void FireVolley(int direction, int polarity) {
  // Mirrors a backward volley: a turn of 10 gives -90 + 10 = -80 forwards and 90 - 10 = 80
  // backwards, while dx keeps its side.
  double s = direction == -90 ? 1 : -1;
  const VolleyShot* table = player.speed == 5.0 ? kNormalVolley : kSlowVolley;
  for (int i = 0; i < 5; ++i) {
    const VolleyShot& v = table[i];
    int slot = CreatePShot(polarity, kImgPlayerShot, plat::kBlendAlpha, player.x + v.dx, player.y + v.dy * s,
                           direction + v.turn * s, 30, 1.0);
    if (slot < 0) continue;
    C_PShotObj& shot = pshotPool.objects[size_t(slot)];
    shot.damage = 1;
    shot.grace = 0;
    shot.alpha = 255;
    shot.motion = PShotMotion::Straight;
    shot.drawRoutine = PShotDraw::Shot;
  }
}

C_ZakoObj* FindTarget(const C_ObjBase& from) {
  TargetList list;
  zakoPool.CollectTargets(from, list);
  bossPool.CollectBossTargets(from, list);
  return list.count > 0 ? list.entries[0].target : nullptr;
}

void FirePetal(C_ZakoObj* target) {
  double speed = (Random(500) + 500) / 100.0;
  double angle = (Random(12000) - 15000) / 100.0;
  int slot = CreatePShot(kWhite, kImgPetal, plat::kBlendAlpha, player.x, player.y, angle, speed, 1.0);
  if (slot < 0) return;
  C_PShotObj& shot = pshotPool.objects[size_t(slot)];
  shot.damage = 1;
  shot.alpha = 100;
  // For its first 120 ticks the petal may be off the field without being removed, which leaves it
  // time to turn back.
  shot.grace = 120;
  shot.spinAngle = Random(36000) / 100.0;
  shot.target = ZakoRef::To(target);
  shot.motion = PShotMotion::Petal;
  shot.drawRoutine = PShotDraw::Petal;
}

void C_PShotObj::MoveStraight() {
  x += vx;
  y += vy;
  if (IsOffField(*this, 1)) alive = false;
}

void C_PShotObj::LeaveAfterimage() {
  int slot = CreatePShot(colour, imageId, plat::kBlendAdd, x, y, angle, 0, scale);
  if (slot < 0) return;
  C_PShotObj& trail = pshotPool.objects[size_t(slot)];
  trail.hitW = 0;
  trail.grace = 0;
  trail.motion = PShotMotion::Fade;
  trail.drawRoutine = PShotDraw::Trail;
}

void C_PShotObj::MoveHoming() {
  if (target.IsSet() && hit == 0) {
    C_ZakoObj* t = target.Get();
    if (!t || t->hp <= 0) {
      // The target died (or its slot holds another): the nearest one left, turning anew.
      target = ZakoRef::To(FindTarget(*this));
      // Restarts the steering strength, which grows with age up to 25, and the grace time during
      // which the shot may be off the field.
      age = 0;
    } else {
      SteerVelocity(*this, t->x, t->y, std::min(age, 25), age > grace);
    }
  }
  x += vx;
  y += vy;
  AngleFromVelocity(*this);
  if (age <= kForever && alpha != 0) LeaveAfterimage();
  if (IsOffField(*this, 2) && age > grace) alive = false;
}

void C_PShotObj::MoveFade() {
  if (age > grace) alpha -= 25;
  if (IsOffField(*this, 0) || alpha <= 0) alive = false;
}

void C_PShotObj::MovePetal() {
  if (target.IsSet() && hit == 0) {
    C_ZakoObj* t = target.Get();
    // Unlike MoveHoming this picks no new target: once the enemy is gone the petal flies straight
    // on. The strength has no cap: 1 at age 8, 10 at age 80.
    if (t && t->hp > 0) SteerVelocity(*this, t->x, t->y, age * 0.125, age > grace);
  }
  x += vx;
  y += vy;
  AngleFromVelocity(*this);
  if (IsOffField(*this, 2) && age > grace) alive = false;
  if (hit) {
    Ripple(10, x, y, 0.04);
    AddScore(100);
  }
  spinAngle += 3;
}

bool C_PShotObj::Update() {
  ShotCollide(*this);
  switch (motion) {
    case PShotMotion::Straight: MoveStraight(); break;
    case PShotMotion::Homing: MoveHoming(); break;
    case PShotMotion::Fade: MoveFade(); break;
    case PShotMotion::Petal: MovePetal(); break;
  }
  if (hit) {
    hit = 0;
    dying = true;
    // The movement has already added one step, so a moving shot ends half a step behind where it
    // began this tick. It reads the velocity, hence its place before Stop().
    x -= 1.5 * vx;
    y -= 1.5 * vy;
    blendMode = plat::kBlendAdd;
    layer = kLayerEffects;
    Stop();
    // Strong shots go at once, without the swelling fade-out below.
    if (damage >= 10) alive = false;
  }
  if (dying) {
    // A volley shot at alpha 255 needs nine steps of 30 to reach -15, and is removed on the update
    // after that.
    if (alpha <= 0) {
      alive = false;
    } else {
      alpha -= 30;
      scale += 0.15;
    }
  }
  age += 1;
  return alive;
}

}  // namespace qv
