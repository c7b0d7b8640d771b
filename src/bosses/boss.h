// What every boss shares: the class over the enemy object and the boss-wide values the
// phases, the head-up display and the game flow read.
#pragma once
#include <memory>
#include <span>

#include "enemies/zako.h"

namespace qv {

struct BossDescriptor;

// The walk over a boss's own members, so that each boss class lists them once (OwnFields)
// and the world hash, the state dump and the snapshot checks read them with the rest.
class BossFields {
 public:
  virtual void operator()(const char* name, const int& value) = 0;
  virtual void operator()(const char* name, const double& value) = 0;
  virtual void operator()(const char* name, const bool& value) = 0;

 protected:
  ~BossFields() = default;
};

template <class V>
class BossFieldsTo final : public BossFields {
 public:
  explicit BossFieldsTo(V& v) : v_(v) {}
  void operator()(const char* name, const int& value) override { v_(name, value); }
  void operator()(const char* name, const double& value) override { v_(name, value); }
  void operator()(const char* name, const bool& value) override { v_(name, value); }

 private:
  V& v_;
};

class C_BossObj : public C_ZakoObj {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;
  // The phase of its table that the routine number names (see RunRoutine).
  void Routine(int n) override;
  // The enemy rule (doubled against the other colour, no kill counted) and the shared pool
  // of a boss of several bodies; nothing while invincible.
  int Damage(int amount, int shotPolarity, int kind) override;
  // Linear scripted move that stops on the target after `frames` updates.
  void MoveTo(int frames, double tx, double ty) override;
  // A copy of the same class, for snapshots of the world; every boss class overrides it.
  virtual std::unique_ptr<C_BossObj> Clone() const { return std::make_unique<C_BossObj>(*this); }

  template <class V>
  void Fields(V& v) const {
    C_ZakoObj::Fields(v);
    v("bonusCycles", bonusCycles);
    v("trioArrived", trioArrived);
    BossFieldsTo<V> own(v);
    OwnFields(own);
  }
  // The boss class's own members, after the shared ones.
  virtual void OwnFields(BossFields&) const {}
  // The rule of the bosses colour cannot out-damage: the same hit from either colour, no
  // kill counted, the shared pool untouched; nothing while invincible is not 0.
  int DamageUndoubled(int amount, int shotPolarity, int kind);
  // An eased scripted move onto (tx, ty) in `frames` updates with the boss's selectors.
  void EaseMove(int frames, double tx, double ty);
  // The body's animation, once an update after the routine; a boss with a frame state of
  // its own replaces it.
  virtual void AnimateBody();

  // The refills of a bonus phase (or of the three's shared pool) so far.
  int bonusCycles = 0;
  // A body of chapter 4's three has arrived for their combined fight.
  bool trioArrived = false;
  // What it is (null for a bare boss a test builds); not state: the factory sets it.
  const BossDescriptor* descriptor = nullptr;
};

// A boss class's copy operation, so that each class states it in one line.
template <class T>
class BossClass : public C_BossObj {
 public:
  std::unique_ptr<C_BossObj> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

struct BossGlobals {
  int bossTimer = 0;
  bool bossTimerOn = false;
  int sharedBossHp = 0;  // hit points of a boss of several bodies; 0 = not in use
  int bossesBeaten = 0;

  template <class V>
  void Fields(V& v) const {
    v("bossTimer", bossTimer);
    v("bossTimerOn", bossTimerOn);
    v("sharedBossHp", sharedBossHp);
    v("bossesBeaten", bossesBeaten);
  }
};
extern BossGlobals bossState;

}  // namespace qv
