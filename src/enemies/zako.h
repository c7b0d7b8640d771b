// Ordinary enemies: the object, its pool, the spawn call, damage and death.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "assets/registry.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_ref.h"
#include "game/zako_globals.h"
#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

class C_ZakoObj;

// The id of an animation set held by pointer.
inline int AnimSetId(const AnimSet* set) { return int(set - assets.anims.data()); }

// Invincibility frames that outlast any game.
constexpr int kInvincibleForGood = 99999;

// A behaviour routine by number (0..99); a number without a routine does nothing.
using ZakoRoutine = void (*)(C_ZakoObj&);
constexpr int kZakoRoutines = 100;
using ZakoRoutineList = std::array<ZakoRoutine, kZakoRoutines>;
// Filled on first use from every routine family.
ZakoRoutineList& ZakoRoutineTable();

class C_ZakoObj : public C_ObjBase {
 public:
  // Room for the links a routine makes, so that linking in the tick does not allocate.
  C_ZakoObj() { leaders.reserve(4); }
  bool Update() override;
  void Draw() override;
  void Init() override;
  void Stop() override;
  // Damage from a shot of `shotPolarity` (doubled against the other polarity); the kill
  // score when this hit took the hit points through zero, else 0.
  virtual int Damage(int amount, int shotPolarity, int kind);
  // Drifts at the velocity that reaches (tx, ty) after `frames` frames.
  virtual void MoveTo(int frames, double tx, double ty);
  // Behaviour routine n; a boss class replaces the routines it uses.
  virtual void Routine(int n);
  // The sound, flash and petals of a death, by size class; no items, no score.
  void DeathEffect();

  // Links count by their number (and a leader by whether it is still there).
  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("moveFromX", moveFromX);
    v("moveFromY", moveFromY);
    v("moveEased", moveEased);
    v("moveLeft", moveLeft);
    v("moveTotal", moveTotal);
    v("rotation", rotation);
    v("workReal", workReal);
    v("hp", hp);
    v("invincible", invincible);
    v("lastHitPolarity", lastHitPolarity);
    v("lastHitKind", lastHitKind);
    v("group", group);
    v("noContact", noContact);
    v("untargetable", untargetable);
    v("eraseBullets", eraseBullets);
    v("vanish", vanish);
    v("auraAngle", auraAngle);
    v("switchFlash", switchFlash);
    v("routineNo", routineNo);
    v("workFlag", workFlag);
    v("workInt", workInt);
    v("leaders", uint64_t(leaders.size()));
    v("followers", uint64_t(followers.size()));
    v("spawnQuadrant", spawnQuadrant);
    v("easeStart", easeStart);
    v("easeEnd", easeEnd);
    v("billboard", billboard);
    v("billboardZ", billboardZ);
    v("billboardVZ", billboardVZ);
    v("spin", spin);
    v("size", size);
    v("itemCount", itemCount);
    v("killScore", killScore);
    v("linkValue", linkValue);
    v("auraOn", auraOn);
    v("auraScale", auraScale);
    v("moveParam", moveParam);
    v("moveValue", moveValue);
    v("spawnSpeed", spawnSpeed);
    v("hasLeader", HasLeader());
    v("leaderLife", leaderLife);
  }
  // Led by another enemy that is still there.
  bool HasLeader() const;
  template <class F>
  void Links(F& fix) {
    C_ObjBase::Links(fix);
    fix(leader);
    for (C_ZakoObj*& e : leaders) fix(e);
    for (C_ZakoObj*& e : followers) fix(e);
  }

  C_ZakoObj* leader = this;
  double moveFromX = 0, moveFromY = 0;
  int spawnQuadrant = 0;
  bool moveEased = false;
  int easeStart = 8, easeEnd = 2;
  bool billboard = false;
  double billboardZ = 0;
  double billboardVZ = 0;
  int moveLeft = 0;
  int moveTotal = 0;
  double rotation = 0;
  double spin = 0;
  double workReal = 0;
  int hp = 0;
  int size = 0;
  int itemCount = 0;
  int killScore = 0;
  int invincible = 0;
  int lastHitPolarity = kNoPolarity;
  int lastHitKind = 0;
  int group = 0;
  int linkValue = 0;
  bool untargetable = false;
  bool noContact = true;
  bool eraseBullets = false;
  bool vanish = false;
  bool auraOn = false;
  double auraAngle = 0;
  double auraScale = 1.0;
  const AnimSet* animSet = nullptr;
  int switchFlash = 0;
  int routineNo = 0;
  bool workFlag = false;
  int moveParam = 0;
  double moveValue = 0;
  int workInt = 0;
  std::vector<C_ZakoObj*> leaders;
  std::vector<C_ZakoObj*> followers;
  // The speed the spawn call gave (routines that decelerate in lose a 60th of it a frame).
  double spawnSpeed = 0;
  // Which life of its slot `leader` was when it was set, so a leader whose slot has been
  // reused since reads as gone instead of as the newcomer.
  ZakoRef leaderLife;

 protected:
  // A hit that lands: doubled against the other polarity, counted, scored, shown on the
  // hit-point bar; returns the damage taken.
  int TakeHit(int amount, int shotPolarity, int kind);
  void ScriptedMove();
  // Items, death effect, group count and unlinking once the hit points are gone; true
  // when it acted.
  bool DeathCheck();
  void Unlink();
};

// Enemies gathered by squared distance for homing shots, nearest first; equal distances
// keep the order of gathering.
struct TargetList {
  struct Entry {
    double key;
    C_ZakoObj* target;
  };
  static constexpr int kMax = 253;  // every enemy and every boss slot
  std::array<Entry, kMax> entries{};
  int count = 0;
  void Insert(double key, C_ZakoObj* target);
};

class C_Zako : public C_MasterBase<C_ZakoObj, 250> {
 public:
  // Every live enemy with hit points, contact and targeting on, keyed by its squared
  // distance to `from`.
  void CollectTargets(const C_ObjBase& from, TargetList& list);
};

extern C_Zako zakoPool;


// One enemy of a spawn call, written with designated initialisers so that a wave row names what
// each number means; what a row leaves out is 0.
struct ZakoSpawn {
  int routine = kMoveDrift;  // behaviour routine (zako_moves.h)
  int kind = 0;              // animation set, which also gives the kind's hit points and score
  int polarity = 0;
  int grace = 0;             // frames before leaving the field removes it
  int moveParam = 0;         // the routine's own integer
  double x = 0, y = 0;
  double speed = 0, angle = 0;
  double moveValue = 0;      // the routine's own real number
};
// The slot taken, or -1 when the pool is full (nothing is spawned then).
int SpawnZako(int group, const ZakoSpawn& z);
// The enemy in a slot, or null outside the pool.
C_ZakoObj* ZakoAt(int slot);
// One living member fewer in `group` (never below 0); a group outside 0..99 counts nothing.
void LowerGroupCount(int group);

}  // namespace qv
