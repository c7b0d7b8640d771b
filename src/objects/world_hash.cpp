/*
 * Reduces the game state to one 64-bit number by which two runs can be compared. WorldHash feeds
 * the counters, stage, camera and stored timelines to a Hasher, then walks the object list in
 * order. AddEntry looks up the pool of each current object and adds a tag followed by fields.
 * Links to other objects go in as what they read or whether they are set, not as addresses, which
 * can differ between runs. The result depends on the order and type of the Add calls, so adding,
 * moving or retyping a field changes the hash of an unchanged world.
 */
#include "objects/world_hash.h"

#include <cstring>
#include <functional>
#include <type_traits>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/obj_list.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "stage/bg3d.h"
#include "stage/camera.h"
#include "stage/effects.h"
#include "stage/events.h"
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
    // Structs are refused because their padding bytes have no fixed value and would make equal
    // objects hash differently.
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // Each byte is mixed in before the multiplication, so the same bytes in another order give
    // another result. The unsigned product simply wraps at 64 bits.
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// These numbers are hashed as tags, so a new kind put in the middle shifts the later ones and
// changes their hashes.
enum Kind : int { kOther, kPlayer, kPShot, kBullet, kLaser, kZako, kBoss, kItem, kEffect, kScenery };

// Gives the slot of obj in the pool, or -1 when it lies elsewhere. The cast alone is not enough: a
// boss is also a C_ZakoObj and passes it for zakoPool, but its address falls outside the array.
// std::less orders unrelated pointers reliably, which the plain operator does not promise, and the
// subtraction is valid only once the range is known.
template <class Pool>
int SlotIn(const Pool& pool, const C_ObjProcess* obj) {
  using T = typename Pool::value_type;
  const T* p = dynamic_cast<const T*>(obj);
  const T* first = pool.objects.data();
  std::less<const T*> before;
  if (!p || before(p, first) || !before(p, first + Pool::capacity)) return -1;
  return int(p - first);
}

// listTicket is left out, so worlds that differ only in how many tickets were handed out hash
// alike.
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
  h.Add(p.autoMove);
  h.Add(p.autoVx);
  h.Add(p.autoVy);
}

void AddOwn(Hasher& h, const C_PShotObj& s) {
  h.Add(s.damage);
  // A null target reads as position 0, 0; adding IsSet separately lets it differ from a target
  // that really stands there.
  const C_ZakoObj* t = s.target.Get();
  h.Add(s.target.IsSet());
  h.Add(t ? t->x : 0.0);
  h.Add(t ? t->y : 0.0);
  h.Add(s.dying);
  h.Add(s.spinAngle);
  h.Add(s.motion);
  h.Add(s.drawRoutine);
}

void AddEvents(Hasher& h, const std::vector<BulletEvent>& events) {
  // The length goes first to mark where the list ends; otherwise events could move between
  // neighbouring lists without changing the bytes.
  h.Add(events.size());
  for (const BulletEvent& e : events) {
    h.Add(e.type);
    h.Add(e.frame);
    h.Add(e.value);
    h.Add(e.count);
    h.Add(e.burstAngle);
    h.Add(e.burstSpeed);
    h.Add(e.burstSpread);
    h.Add(e.burstKind);
    h.Add(e.newPolarity);
    h.Add(e.killParent);
    h.Add(e.burstGroup);
  }
}

void AddOwn(Hasher& h, const C_BulletObj& b) {
  AddEvents(h, b.events);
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
  // Only the presence of an owner counts; the pointer's value could change from run to run.
  h.Add(b.owner != nullptr);
  h.Add(b.motion);
  h.Add(b.drawRoutine);
}

void AddOwn(Hasher& h, const C_LaserObj& l) {
  // A borrowed angle counts by its present value, and a laser without a source falls back on its
  // own, like FollowedX and FollowedY.
  h.Add(l.angleSource ? *l.angleSource : l.angle);
  h.Add(l.width);
  h.Add(l.fadeStep);
  h.Add(l.segmentInterval);
  h.Add(l.pushes);
  h.Add(l.absorbGain);
  h.Add(l.segmentLife);
  h.Add(l.chargeGlow);
  h.Add(l.fireSound);
  h.Add(l.headIndex);
  h.Add(l.headHit);
  h.Add(l.fading);
  h.Add(l.noReward);
  h.Add(l.keepWhenAbsorbed);
  h.Add(l.segmentStep);
  AddEvents(h, l.events);
  h.Add(l.head != nullptr);
  h.Add(l.rigid);
  h.Add(l.motion);
  h.Add(l.drawRoutine);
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
  // The links count by number here, not by which objects they name.
  h.Add(e.leaders.size());
  h.Add(e.followers.size());
  h.Add(e.spawnQuadrant);
  h.Add(e.easeStart);
  h.Add(e.easeEnd);
  h.Add(e.billboard);
  h.Add(e.billboardZ);
  h.Add(e.billboardVZ);
  h.Add(e.spin);
  h.Add(e.size);
  h.Add(e.itemCount);
  h.Add(e.killScore);
  h.Add(e.linkValue);
  h.Add(e.auraOn);
  h.Add(e.auraScale);
  h.Add(e.moveParam);
  h.Add(e.moveValue);
  h.Add(e.spawnSpeed);
  h.Add(Leader(e) != nullptr);
}

void AddOwn(Hasher& h, const C_BossObj& b) {
  // The cast selects the C_ZakoObj overload; without it this function would call itself without
  // end.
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

template <size_t N>
void AddFloats(Hasher& h, const std::array<float, N>& v) {
  for (float f : v) h.Add(f);
}

// Adds its tag and slot itself, as AddObject does for other kinds, and picks out its own fields in
// place of AddBase.
void AddScenery(Hasher& h, int slot, const C_BGObj_3D& s) {
  h.Add(kScenery);
  h.Add(slot);
  h.Add(s.layer);
  h.Add(s.alive);
  h.Add(s.modelId);
  h.Add(s.age);
  // The braces hold pointers, so the vectors are read in this fixed order without being copied.
  for (const Vec3f* v : {&s.pos, &s.vel, &s.travel, &s.wrap, &s.rot, &s.rotVel}) AddFloats(h, *v);
  h.Add(s.opacity);
  h.Add(s.opacityVel);
  AddFloats(h, s.tint);
}

void AddCam(Hasher& h, const C_CamData& c) {
  h.Add(c.x);
  h.Add(c.y);
  h.Add(c.z);
  h.Add(c.framesLeft);
  h.Add(c.dx);
  h.Add(c.dy);
  h.Add(c.dz);
}

void AddCamera(Hasher& h) {
  h.Add(camera.camMode);
  h.Add(camera.angleMode);
  for (const C_CamData* c : {&camera.camPos, &camera.camTarget, &camera.camUp, &camera.fogColour,
                             &camera.lightPos, &camera.lightAtten})
    AddCam(h, *c);
  const C_CamData2& a = camera.camAngles;
  AddCam(h, a);
  h.Add(a.easeStart);
  h.Add(a.easeEnd);
  h.Add(a.startX);
  h.Add(a.startY);
  h.Add(a.startZ);
  h.Add(a.turnFrames);
  h.Add(camera.nearPlane);
  h.Add(camera.farPlane);
  h.Add(camera.fogOn);
  h.Add(camera.fogStart);
  h.Add(camera.fogEnd);
  h.Add(camera.lightRange);
}

void AddStage(Hasher& h) {
  for (int v : stage.scratchInt) h.Add(v);
  for (double v : stage.scratchReal) h.Add(v);
  h.Add(stage.groupCursor);
  for (const WaveRecord& w : stage.waves) {
    h.Add(w.waveState);
    h.Add(w.spawnDone);
    h.Add(w.spawnTotal);
    h.Add(w.firstFrame);
    h.Add(w.interval);
    h.Add(w.sinceComplete);
    h.Add(w.sinceCleared);
    h.Add(w.liveCount);
    // Only whether the word is set goes in, not its content.
    h.Add(w.userWord.IsSet());
  }
  h.Add(currentEvent != nullptr);
  // No event and an event with count 0 both add 0 here; the flag before it tells them apart.
  h.Add(currentEvent ? currentEvent->count : 0);
}

// The static type T picks the AddOwn overload, so callers must pass the object as its concrete
// kind, not through a base reference.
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
  // Bosses are held by pointer rather than side by side in an array, so SlotIn's range test cannot
  // serve. Each filled slot is compared by address instead, with both sides as the same base type.
  for (int s = 0; s < C_Boss::capacity; ++s) {
    const C_BossObj* b = bossPool.objects[size_t(s)].get();
    if (b && static_cast<const C_ObjProcess*>(b) == obj) return AddObject(h, kBoss, s, *b);
  }
  if (int s = SlotIn(itemPool, obj); s >= 0) return AddObject(h, kItem, s, itemPool.objects[size_t(s)]);
  if (int s = SlotIn(effectPool, obj); s >= 0) return AddObject(h, kEffect, s, effectPool.objects[size_t(s)]);
  if (int s = SlotIn(bg3dPool, obj); s >= 0) return AddScenery(h, s, bg3dPool.objects[size_t(s)]);
  // An object found by none of the searches above, for example one in bg2dPool, still counts by
  // its place in the list and its layer.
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
  // The running chapter's record and the stored ones share AddRecord, so a field added there
  // enters the hash for both.
  for (const ChapterRecord& r : game.chapterRecords) AddRecord(h, r);
  h.Add(stage.stageFrame);
  for (int n : zakoState.zakoGroupCount) h.Add(n);
  h.Add(zakoState.fieldDriftX);
  h.Add(zakoState.fieldDriftY);
  h.Add(bossState.bossTimer);
  h.Add(bossState.bossTimerOn);
  h.Add(bossState.sharedBossHp);
  h.Add(bossState.bossesBeaten);
  AddStage(h);
  AddCamera(h);
  // The stored timelines decide what later bullets do.
  for (const auto& [id, timeline] : timelineRegistry.timelines) {
    // The id goes ahead of the events, so the same timeline stored under another id changes the
    // hash.
    h.Add(id);
    AddEvents(h, timeline);
  }
}

}  // namespace

uint64_t WorldHash() {
  Hasher h;
  AddCounters(h);
  for (const ListEntry& entry : ObjList.entries) {
    // Stale entries are passed over just as ObjList_Update does, so a leftover not yet removed
    // makes no difference, and an object listed again is hashed once, at its newest place. Pool
    // slots without a current entry add nothing.
    if (entry.Current()) AddEntry(h, entry.obj);
  }
  return h.Value();
}

}  // namespace qv
