#include "objects/sweeps.h"

#include <cmath>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "objects/game_math.h"
#include "objects/obj_list.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "world/enemy_cells.h"
#include "world/shot_cells.h"

namespace qv {

namespace {

// Whether the sweep absorbs this projectile rather than testing it for harm. The player
// has no polarity for two frames of a switch; then nothing is its own colour, so a
// colourless projectile hurts it like any other.
bool Absorbs(int projectilePolarity, const C_ObjBase& obj, bool eraser) {
  return eraser || (projectilePolarity == obj.polarity && obj.polarity != kNoPolarity);
}

// The erasers' broad phases. An eraser absorbs everything it touches and is hurt by
// nothing, so its sweep only marks.
ShotCells<C_Bullet> bulletCells;
ShotCells<C_Laser> laserCells;

void EraseBullets(const C_ObjBase& obj, HitArea area) {
  bulletCells.ForEachNear(bulletPool, ObjList_UpdateSerial(), obj.x, obj.y, area, [&](C_BulletObj& b) {
    if (b.fading || b.hitW == 0 || !HitTest(b.x, b.y, AreaOf(b), obj.x, obj.y, area)) return;
    if (b.owner != &obj) b.hit = 1;
    b.noReward = true;
  });
}

void EraseLasers(const C_ObjBase& obj, HitArea area) {
  laserCells.ForEachNear(laserPool, ObjList_UpdateSerial(), obj.x, obj.y, area, [&](C_LaserObj& l) {
    if (l.hitW == 0 || !HitTest(l.x, l.y, AreaOf(l), obj.x, obj.y, area)) return;
    l.hit = 1;
    l.noReward = true;
  });
}

}  // namespace

bool BulletsTouch(const C_ObjBase& obj, const HitArea* area, bool eraser) {
  HitArea own = AreaOf(obj);
  HitArea absorbArea = area ? *area : own;
  if (eraser) {
    EraseBullets(obj, absorbArea);
    return false;
  }
  bool hurt = false;
  bulletPool.ForEachUsed([&](C_BulletObj& b) {
    if (b.fading) return;
    if (Absorbs(b.polarity, obj, eraser)) {
      if (b.hitW != 0 && HitTest(b.x, b.y, AreaOf(b), obj.x, obj.y, absorbArea)) {
        if (b.owner != &obj) b.hit = 1;
        if (eraser) b.noReward = true;
      }
    } else if (!hurt) {
      hurt = b.hitW != 0 && HitTest(b.x, b.y, AreaOf(b), obj.x, obj.y, own);
    }
  });
  return hurt;
}

bool LasersTouch(const C_ObjBase& obj, const HitArea* area, bool eraser) {
  HitArea own = AreaOf(obj);
  HitArea absorbArea = area ? *area : own;
  if (eraser) {
    EraseLasers(obj, absorbArea);
    return false;
  }
  bool hurt = false;
  laserPool.ForEachUsed([&](C_LaserObj& l) {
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
  });
  return hurt;
}

bool HitZako(const C_ObjBase& obj, int damage, int kind) {
  bool touched = false;
  zakoPool.ForEachUsed([&](C_ZakoObj& e) {
    // The overlap first: it reads only the position and hit area.
    if (!HitTest(e, obj) || e.noContact || e.hitW == 0) return;
    if (damage != 0) e.Damage(damage, obj.polarity, kind);
    touched = true;
  });
  return touched;
}

namespace {

// HitZako for a player shot, through the broad phase: the same enemies in the same order.
bool StrikeZako(const C_PShotObj& shot, int kind) {
  bool touched = false;
  enemyCells.ForEachOverlapping(shot, [&](C_ZakoObj& e) {
    if (shot.damage != 0) e.Damage(shot.damage, shot.polarity, kind);
    touched = true;
  });
  return touched;
}

}  // namespace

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
  itemPool.ForEachUsed([](C_ItemObj& item) {
    if (item.age >= item.pickupDelay && item.hitW != 0 && HitTest(item, player)) item.hit = 1;
  });
}

void ShotCollide(C_PShotObj& shot) {
  enemyCells.BeginShotUpdate(ObjList_UpdateSerial());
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
  bool enemies = StrikeZako(shot, kind);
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
