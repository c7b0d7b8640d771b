#include "objects/world_hash.h"

#include <cstring>
#include <functional>
#include <type_traits>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "objects/obj_list.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/effects.h"
#include "stage/game_flow.h"
#include "stage/items.h"
#include "stage/stage_state.h"

namespace qv {

namespace {

// FNV-1a over the values' bytes; doubles by their bits, so any difference shows.
class Hasher {
 public:
  template <class T>
  void Add(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

enum Kind : int { kOther, kPlayer, kPShot, kBullet, kLaser, kZako, kBoss, kItem, kEffect };

template <class Pool>
int SlotIn(const Pool& pool, const C_ObjProcess* obj) {
  using T = typename Pool::value_type;
  const T* p = dynamic_cast<const T*>(obj);
  const T* first = pool.objects.data();
  std::less<const T*> before;
  if (!p || before(p, first) || !before(p, first + Pool::capacity)) return -1;
  return int(p - first);
}

void AddBase(Hasher& h, const C_ObjBase& o) {
  h.Add(o.layer);
  h.Add(o.alive);
  h.Add(o.OwnerAlive());
  h.Add(o.index);
  h.Add(o.x);
  h.Add(o.y);
  h.Add(o.vx);
  h.Add(o.vy);
  h.Add(o.FollowedX());
  h.Add(o.FollowedY());
  h.Add(o.speed);
  h.Add(o.angle);
  h.Add(o.accel);
  h.Add(o.angVel);
  h.Add(o.hitW);
  h.Add(o.hitH);
  h.Add(o.age);
  h.Add(o.grace);
  h.Add(o.imageId);
  h.Add(o.alpha);
  h.Add(o.bright);
  h.Add(o.blendMode);
  h.Add(o.colour);
  h.Add(o.scale);
  h.Add(o.animFrame);
  h.Add(o.animCount);
  h.Add(o.animWait);
  h.Add(o.animStep);
  h.Add(o.hit);
  h.Add(o.polarity);
}

void AddOwn(Hasher& h, const C_Player& p) {
  h.Add(p.invincible);
  h.Add(p.shotDir);
  h.Add(p.shotWait);
  h.Add(p.switchTo);
  h.Add(p.switchTimer);
  h.Add(p.slowToggle);
  h.Add(p.kaihouReq);
  h.Add(p.barrierW);
  h.Add(p.barrierAngle);
  h.Add(p.barrierScale);
  h.Add(p.ghostFrame);
  h.Add(p.ghostWait);
  h.Add(p.chapterCleared);
  h.Add(p.missFree);
}

void AddOwn(Hasher& h, const C_PShotObj& s) {
  h.Add(s.damage);
  const C_ZakoObj* t = s.target.Get();
  h.Add(s.target.IsSet());
  h.Add(t ? t->x : 0.0);
  h.Add(t ? t->y : 0.0);
  h.Add(s.dying);
  h.Add(s.spinAngle);
  h.Add(s.motion);
  h.Add(s.drawRoutine);
}

void AddOwn(Hasher& h, const C_BulletObj& b) {
  h.Add(b.events.size());
  h.Add(b.fadeInFrames);
  h.Add(b.baseScale);
  h.Add(b.rotation);
  h.Add(b.spin);
  h.Add(b.bounces);
  h.Add(b.gravityX);
  h.Add(b.gravityY);
  h.Add(b.fading);
  h.Add(b.swell);
  h.Add(b.noReward);
  h.Add(b.owner != nullptr);
  h.Add(b.motion);
}

void AddOwn(Hasher& h, const C_LaserObj& l) {
  h.Add(l.width);
  h.Add(l.pushes);
  h.Add(l.absorbGain);
  h.Add(l.segmentLife);
  h.Add(l.headHit);
  h.Add(l.fading);
  h.Add(l.noReward);
  h.Add(l.segmentStep);
  h.Add(l.events.size());
  h.Add(l.rigid);
  h.Add(l.motion);
}

void AddOwn(Hasher& h, const C_ZakoObj& e) {
  h.Add(e.moveFromX);
  h.Add(e.moveFromY);
  h.Add(e.moveEased);
  h.Add(e.moveLeft);
  h.Add(e.moveTotal);
  h.Add(e.rotation);
  h.Add(e.workReal);
  h.Add(e.hp);
  h.Add(e.invincible);
  h.Add(e.lastHitPolarity);
  h.Add(e.lastHitKind);
  h.Add(e.group);
  h.Add(e.noContact);
  h.Add(e.untargetable);
  h.Add(e.eraseBullets);
  h.Add(e.vanish);
  h.Add(e.auraAngle);
  h.Add(e.switchFlash);
  h.Add(e.routineNo);
  h.Add(e.workFlag);
  h.Add(e.workInt);
  h.Add(e.leaders.size());
  h.Add(e.followers.size());
}

void AddOwn(Hasher& h, const C_BossObj& b) {
  AddOwn(h, static_cast<const C_ZakoObj&>(b));
  h.Add(b.work0);
  h.Add(b.work1);
  h.Add(b.work2);
  h.Add(b.work3);
}

void AddOwn(Hasher& h, const C_ItemObj& i) {
  h.Add(i.spinAngle);
  h.Add(i.pickupDelay);
}

void AddOwn(Hasher& h, const C_EffectObj& e) {
  h.Add(e.baseAngle);
  h.Add(e.spread);
  h.Add(e.scaleStep);
  h.Add(e.alphaStep);
  h.Add(e.radiusStep);
  h.Add(e.spinStep);
  h.Add(e.scaleX);
  h.Add(e.scaleY);
  h.Add(e.sparkTail);
  h.Add(e.motion);
  h.Add(e.drawRoutine);
}

template <class T>
void AddObject(Hasher& h, Kind kind, int slot, const T& obj) {
  h.Add(kind);
  h.Add(slot);
  AddBase(h, obj);
  AddOwn(h, obj);
}

// Tags each entry with its pool and slot, so that the list order is part of the hash.
void AddEntry(Hasher& h, const C_ObjProcess* obj) {
  if (obj == &player) return AddObject(h, kPlayer, 0, player);
  if (int s = SlotIn(pshotPool, obj); s >= 0) return AddObject(h, kPShot, s, pshotPool.objects[size_t(s)]);
  if (int s = SlotIn(bulletPool, obj); s >= 0) return AddObject(h, kBullet, s, bulletPool.objects[size_t(s)]);
  if (int s = SlotIn(laserPool, obj); s >= 0) return AddObject(h, kLaser, s, laserPool.objects[size_t(s)]);
  if (int s = SlotIn(zakoPool, obj); s >= 0) return AddObject(h, kZako, s, zakoPool.objects[size_t(s)]);
  for (int s = 0; s < C_Boss::capacity; ++s) {
    const C_BossObj* b = bossPool.objects[size_t(s)].get();
    if (b && static_cast<const C_ObjProcess*>(b) == obj) return AddObject(h, kBoss, s, *b);
  }
  if (int s = SlotIn(itemPool, obj); s >= 0) return AddObject(h, kItem, s, itemPool.objects[size_t(s)]);
  if (int s = SlotIn(effectPool, obj); s >= 0) return AddObject(h, kEffect, s, effectPool.objects[size_t(s)]);
  h.Add(kOther);
  h.Add(obj->layer);
}

void AddRecord(Hasher& h, const ChapterRecord& r) {
  h.Add(r.chapterNo);
  h.Add(r.score);
  h.Add(r.rank);
  h.Add(r.hits);
  h.Add(r.springCount);
  h.Add(r.absorbCount);
  h.Add(r.killCount);
  h.Add(r.kaihouCount);
  h.Add(r.livesAtStart);
  h.Add(r.battleReleases);
  h.Add(r.battleFrames);
}

void AddCounters(Hasher& h) {
  h.Add(game.InGame);
  h.Add(game.gameKind);
  h.Add(game.chapter);
  h.Add(game.category);
  h.Add(game.lives);
  h.Add(game.continues);
  h.Add(game.bossBeaten);
  h.Add(game.noShot);
  h.Add(game.seedBase);
  h.Add(game.kaihouGauge);
  h.Add(game.stageCountdown);
  AddRecord(h, game.current);
  for (const ChapterRecord& r : game.chapterRecords) AddRecord(h, r);
  h.Add(stage.stageFrame);
  for (int n : zakoState.zakoGroupCount) h.Add(n);
  h.Add(zakoState.fieldDriftX);
  h.Add(zakoState.fieldDriftY);
  h.Add(bossState.bossTimer);
  h.Add(bossState.bossTimerOn);
  h.Add(bossState.sharedBossHp);
  h.Add(bossState.bossesBeaten);
}

}  // namespace

uint64_t WorldHash() {
  Hasher h;
  AddCounters(h);
  for (const ListEntry& entry : ObjList.entries) {
    if (entry.Current()) AddEntry(h, entry.obj);
  }
  return h.Value();
}

}  // namespace qv
