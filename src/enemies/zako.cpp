#include "enemies/zako.h"

#include <algorithm>

#include "effects/effects.h"
#include "enemies/zako_ref.h"
#include "game/game_state.h"
#include "game/score.h"
#include "hud/hud_state.h"
#include "items/items.h"
#include "objects/ease.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "objects/sweeps.h"
#include "platform/debug_text.h"
#include "platform/gfx.h"
#include "sound/sound.h"

namespace qv {

C_Zako zakoPool;

namespace {

struct KindDefaults {
  int hp, size, itemCount, killScore, animStep;
  bool scenery;  // invincible for good, never a target, erases what touches it
};

// By kind 0..30; kinds not named in the table are scenery or decoration.
KindDefaults DefaultsOf(int kind) {
  switch (kind) {
    case kAnimKedama: return {2, 1, 6, 100, 1, false};
    case kAnimYousei: return {10, 2, 12, 300, 5, false};
    case kAnimYousei2: return {120, 3, 50, 1000, 7, false};
    case kAnimDoll: return {1800, 2, 100, 100000, 5, false};
    case kAnimOrrery: return {60, 2, 20, 1000, 1, false};
    case kAnimOnmyou: return {30, 2, 20, 1000, 1, false};
    case kAnimPhantom: return {2, 1, 6, 100, 1, false};
    case kAnimSakuraCore: return {60, 2, 30, 1000, 1, false};
    case kAnimSakuraCoreL: return {360, 2, 120, 10000, 1, false};
    case kAnimSakuraLeaf: return {1, 1, 5, 100, 1, false};
    case kAnimQvd:
    case kAnimFenrik: return {720, 3, 200, 10000, 4, false};
    default: return {99999, 1, 0, 0, 1, true};
  }
}

// Flash (scale, life) and particle burst (count, life, distance, scale) by size class.
struct DeathLook {
  double ringScale;
  int ringLife;
  int burstCount, burstLife;
  double burstDistance, burstScale;
};
constexpr DeathLook kDeathLook[3] = {
    {0.7, 30, 10, 60, 150, 2.0},
    {1.0, 45, 20, 120, 200, 2.0},
    {1.5, 60, 50, 180, 400, 2.5},
};

// Gives 1 or 2 for y under 300 and 3 or 4 from there on; (500, 400) yields 2 + 2 = 4.
int QuadrantOf(double x, double y) { return (x < 400 ? 1 : 2) + (y < 300 ? 0 : 2); }

}  // namespace

void LowerGroupCount(int group) {
  if (group < 0 || group >= 100) return;
  int& n = zakoState.zakoGroupCount[size_t(group)];
  if (n > 0) n -= 1;
}

// Insertion from the back: larger keys shift up one place until the new one fits. With keys 4 and
// 9 held, a new 6 moves only the 9. A full list drops the newcomer, however near.
void TargetList::Insert(double key, C_ZakoObj* target) {
  if (count >= kMax) return;
  int at = count;
  while (at > 0 && entries[size_t(at - 1)].key > key) {
    entries[size_t(at)] = entries[size_t(at - 1)];
    --at;
  }
  entries[size_t(at)] = {key, target};
  count += 1;
}

// Adds to whatever the list already holds. Squared distances sort like real ones, so no root is
// taken: offsets of 30 and 40 give the key 2500.
void C_Zako::CollectTargets(const C_ObjBase& from, TargetList& list) {
  for (C_ZakoObj& e : objects) {
    if (!e.alive || e.hp <= 0 || e.noContact || e.untargetable) continue;
    double dx = e.x - from.x, dy = e.y - from.y;
    list.Insert(dx * dx + dy * dy, &e);
  }
}

// An enemy without a leader is stored as leading itself with an empty leaderLife. noContact starts
// true, which keeps the enemy out of CollectTargets until it is cleared.
void C_ZakoObj::Init() {
  ResetBase();
  leader = this;
  moveFromX = moveFromY = 0;
  spawnQuadrant = 0;
  moveEased = false;
  easeStart = 8;
  easeEnd = 2;
  billboard = false;
  billboardZ = billboardVZ = 0;
  moveLeft = moveTotal = 0;
  rotation = spin = workReal = 0;
  hp = size = itemCount = killScore = invincible = 0;
  lastHitPolarity = kNoPolarity;
  lastHitKind = group = linkValue = 0;
  untargetable = false;
  noContact = true;
  eraseBullets = vanish = auraOn = false;
  auraAngle = 0;
  auraScale = 1.0;
  animSet = nullptr;
  switchFlash = routineNo = 0;
  workFlag = false;
  moveParam = 0;
  moveValue = 0;
  workInt = 0;
  leaders.clear();
  followers.clear();
  spawnSpeed = 0;
  leaderLife = ZakoRef{};
}

void C_ZakoObj::Stop() {
  vx = vy = 0;
  moveEased = false;
  moveLeft = moveTotal = 0;
  moveFromX = x;
  moveFromY = y;
}

// Sets a plain velocity and no countdown: 120 pixels in 60 frames is 2 a frame, and the drift goes
// on past the target until something stops it. frames must not be 0.
void C_ZakoObj::MoveTo(int frames, double tx, double ty) {
  moveFromX = x;
  moveFromY = y;
  moveEased = false;
  moveLeft = moveTotal = 0;
  vx = (tx - x) / frames;
  vy = (ty - y) / frames;
}

void C_ZakoObj::Routine(int n) {
  if (n < 0 || n >= kZakoRoutines) return;
  if (ZakoRoutine r = ZakoRoutineTable()[size_t(n)]) r(*this);
}

// Score follows the doubled amount: 5 against the other polarity takes 10 hit points and adds 100.
// The sum in hit makes Draw show the damage sprite until Update clears it.
int C_ZakoObj::TakeHit(int amount, int shotPolarity, int kind) {
  if (shotPolarity != polarity) amount *= 2;
  hit += amount;
  hp -= amount;
  lastHitPolarity = shotPolarity;
  lastHitKind = kind;
  hud.hpBarTarget = ZakoRef::To(this);
  AddScore(10LL * amount);
  PlaySe(x, kSeHit);
  return amount;
}

// The kill is paid once, on the crossing. With 10 hit points, a doubled 6 leaves -2, and -2 + 12
// is above 0, so it pays; the same hit again leaves -14, and -14 + 12 is not.
int C_ZakoObj::Damage(int amount, int shotPolarity, int kind) {
  if (invincible == 0) {
    amount = TakeHit(amount, shotPolarity, kind);
    // Only a hit that landed can cross zero: an ignored one never pays for a kill.
    if (hp <= 0 && hp + amount > 0) {
      AddScore(killScore);
      game.current.killCount += 1;
      return killScore;
    }
  }
  return 0;
}

void C_ZakoObj::ScriptedMove() {
  if (moveLeft != 0) {
    moveLeft -= 1;
    // In an eased move vx and vy hold the whole offset to the target, not a speed, and t is the
    // share of it covered so far.
    if (moveEased) {
      double t = Ease(easeStart, moveTotal - moveLeft, moveTotal, easeEnd);
      x = moveFromX + t * vx;
      y = moveFromY + t * vy;
    }
    // Stop clears that offset; otherwise the drift branch would add all of it again on the next
    // frame.
    if (moveLeft == 0) Stop();
  } else {
    x += vx;
    y += vy;
  }
}

// Clears both directions of each link, so the partners listed here keep no pointer to this enemy.
// Erasing does nothing where a partner never listed it.
void C_ZakoObj::Unlink() {
  for (C_ZakoObj* l : leaders) std::erase(l->followers, this);
  for (C_ZakoObj* f : followers) std::erase(f->leaders, this);
  leaders.clear();
  followers.clear();
}

void C_ZakoObj::DeathEffect() {
  PlaySe(x, size == 3 ? kSeExplosion : polarity == lastHitPolarity ? kSeKillSame : kSeKillOther);
  // The clamp keeps a size outside 1..3 within the three looks.
  const DeathLook& look = kDeathLook[size_t(std::clamp(size, 1, 3) - 1)];
  RingBurst(x, y, look.ringScale, look.ringLife, polarity);
  Burst(look.burstCount, look.burstLife, x, y, look.burstDistance, look.burstScale, polarity);
}

// The two bonuses multiply: 6 items become 12 for a last hit of the enemy's own polarity, and 24
// if lastHitKind is also nonzero.
bool C_ZakoObj::DeathCheck() {
  if (hp >= 1) return false;
  if (polarity == lastHitPolarity) itemCount *= 2;
  if (lastHitKind != 0) itemCount *= 2;
  ItemBurst(x, y, 5.0, itemCount);
  DeathEffect();
  LowerGroupCount(group);
  Unlink();
  alive = false;
  return true;
}

bool C_ZakoObj::Update() {
  // The routine goes first, so a velocity it sets, or hit points it takes away, count in this same
  // update.
  Routine(routineNo);
  ScriptedMove();
  x += zakoState.fieldDriftX;
  y += zakoState.fieldDriftY;
  if (spin != 0) rotation += spin;
  if (auraAngle != 0) auraAngle += 3;
  if (invincible != 0) invincible -= 1;
  if (eraseBullets) {
    BulletsTouch(*this, nullptr, true);
    LasersTouch(*this, nullptr, true);
  }
  Animate();
  hit = 0;
  // The grace frames let an enemy start outside the field and fly in.
  if (IsOffField(*this, 1) && age > grace) alive = false;
  // Checked before vanish is applied, so an enemy with no hit points left still drops its items on
  // the frame it vanishes.
  bool died = DeathCheck();
  if (vanish) alive = false;
  // The group counts living members, however an enemy ends: a kill is counted down by the
  // death check, leaving the field or vanishing here, each once.
  if (!alive && !died) LowerGroupCount(group);
  // Any nonzero value starts the cross-fade, which Draw uses as an alpha; it climbs by 5 and
  // returns to 0 once past 255.
  if (switchFlash != 0) {
    switchFlash += 5;
    if (switchFlash > 255) switchFlash = 0;
  }
  if (invincible != 0) invincible -= 1;
  age += 1;
  return alive;
}

int SpawnZako(int group, const ZakoSpawn& z) {
  int slot = zakoPool.FindFree();
  if (slot < 0) return slot;
  C_ZakoObj& e = zakoPool.objects[size_t(slot)];
  SetupObj(e, z.kind, z.polarity, slot, 255, plat::kBlendAlpha, z.x, z.y, z.angle, z.speed, 1.0);
  e.routineNo = z.routine;
  KindDefaults k = DefaultsOf(z.kind);
  e.hp = k.hp;
  e.size = k.size;
  e.itemCount = k.itemCount;
  e.killScore = k.killScore;
  e.animStep = k.animStep;
  if (k.scenery || z.kind == kAnimNone) {
    e.invincible = kInvincibleForGood;
    e.untargetable = true;
    e.eraseBullets = true;
  }
  bool hasSet = z.kind > kAnimNone && z.kind < kAnimIds;
  if (hasSet) {
    const AnimSet& set = assets.anims[size_t(z.kind)];
    e.animSet = &set;
    e.hitW = int(e.scale * set.hitW);
    e.hitH = int(e.scale * set.hitH);
    e.spin = set.spin;
    e.animCount = set.anims[0].second;
  }
  if (group >= 0 && group < 100) {
    zakoState.zakoGroupCount[size_t(group)] += 1;
  } else {
    plat::DebugLine("ZAKO ランクオーバー");
  }
  e.grace = z.grace;
  e.group = group;
  e.spawnSpeed = z.speed;
  e.moveParam = z.moveParam;
  e.moveValue = z.moveValue;
  if (z.routine < 0 || z.routine >= kZakoRoutines) {
    e.routineNo = kMoveDrift;
    plat::DebugLine("Move指定丢失");
  }
  e.layer = kLayerEnemies;
  e.spawnQuadrant = QuadrantOf(z.x, z.y);
  ObjList_Push(&e);
  return slot;
}

C_ZakoObj* ZakoAt(int slot) {
  return slot >= 0 && slot < C_Zako::capacity ? &zakoPool.objects[size_t(slot)] : nullptr;
}

}  // namespace qv
