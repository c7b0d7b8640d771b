#include "objects/sweeps.h"

#include <cmath>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "objects/game_math.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"

namespace qv {

SweepState sweeps;

namespace {

// Whether the sweep absorbs this projectile rather than testing it for harm. The player
// has no polarity for two frames of a switch; then nothing is its own colour, so a
// colourless projectile hurts it like any other.
bool Absorbs(int projectilePolarity, const C_ObjBase& obj, bool eraser) {
  return eraser || (projectilePolarity == obj.polarity && obj.polarity != kNoPolarity);
}

}  // namespace

bool BulletsTouch(const C_ObjBase& obj, const HitArea* area, bool eraser) {
  HitArea own = AreaOf(obj);
  HitArea absorbArea = area ? *area : own;
  bool hurt = false;
  for (C_BulletObj& b : bulletPool.objects) {
    if (!b.alive || b.fading) continue;
    if (Absorbs(b.polarity, obj, eraser)) {
      if (b.hitW != 0 && HitTest(b.x, b.y, AreaOf(b), obj.x, obj.y, absorbArea)) {
        if (b.owner != &obj) b.hit = 1;
        if (eraser) b.noReward = true;
      }
    } else if (!hurt) {
      hurt = b.hitW != 0 && HitTest(b.x, b.y, AreaOf(b), obj.x, obj.y, own);
    }
  }
  return hurt;
}

bool LasersTouch(const C_ObjBase& obj, const HitArea* area, bool eraser) {
  HitArea own = AreaOf(obj);
  HitArea absorbArea = area ? *area : own;
  bool hurt = false;
  for (C_LaserObj& l : laserPool.objects) {
    if (!l.alive) continue;
    if (Absorbs(l.polarity, obj, eraser)) {
      if (l.hitW != 0 && HitTest(l.x, l.y, AreaOf(l), obj.x, obj.y, absorbArea)) {
        l.hit = 1;
        if (eraser) {
          l.noReward = true;
        } else if (l.pushes) {
          PushPlayer(l.angle);
        }
      }
    } else if (!hurt) {
      hurt = l.hitW != 0 && HitTest(l.x, l.y, AreaOf(l), obj.x, obj.y, own);
    }
  }
  return hurt;
}

bool HitZako(const C_ObjBase& obj, int damage, int kind) {
  bool touched = false;
  for (C_ZakoObj& e : zakoPool.objects) {
    // The overlap first: it reads only the position and hit area, next to `alive`.
    if (!e.alive || !HitTest(e, obj) || e.noContact || e.hitW == 0) continue;
    if (damage != 0) e.Damage(damage, obj.polarity, kind);
    touched = true;
  }
  return touched;
}

bool HitBosses(const C_ObjBase& obj, int damage) {
  bool touched = false;
  for (std::unique_ptr<C_BossObj>& b : bossPool.objects) {
    if (!b || !b->alive || b->noContact || b->hitW == 0 || !HitTest(*b, obj)) continue;
    if (damage != 0) b->Damage(damage, obj.polarity, 0);
    touched = true;
  }
  return touched;
}

void ItemsTouch() {
  for (C_ItemObj& item : itemPool.objects) {
    if (!item.alive || item.age < item.pickupDelay) continue;
    if (item.hitW != 0 && HitTest(item, player)) item.hit = 1;
  }
}

void ShotCollide(C_PShotObj& shot) {
  if (shot.hitW < 1 || shot.dying) return;
  int kind = shot.damage == 10 ? 1 : 0;
  if (shot.target.IsSet()) {
    // A target that has died is struck no more; one whose slot holds another is gone.
    C_ZakoObj* t = shot.target.Get();
    if (t && t->alive && HitTest(*t, shot)) {
      t->Damage(shot.damage, shot.polarity, kind);
      shot.hit = 1;
    }
    return;
  }
  bool enemies = HitZako(shot, shot.damage, kind);
  bool bosses = HitBosses(shot, shot.damage);
  if (enemies || bosses) shot.hit = 1;
}

void PushPlayer(double angle) {
  player.x += Cos(angle * kDegToRad) * 3;
  player.y += Sin(angle * kDegToRad) * 3;
  if (sweeps.pushCounter == 0) PlaySe(400, 5);
  sweeps.pushCounter = (sweeps.pushCounter + 1) % 7;
}

}  // namespace qv
