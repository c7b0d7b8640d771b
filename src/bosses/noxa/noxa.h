// Noxa, chapter 1's boss: a dusk wisp who teaches one rule of colour per phase.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_NoxaObj final : public BossClass<C_NoxaObj> {
 public:
  void OwnFields(BossFields& v) const override {
    v("cyclesSinceSmallSpell", cyclesSinceSmallSpell);
    v("cyclesBeforeSmallSpell", cyclesBeforeSmallSpell);
    v("smallSpells", smallSpells);
    v("cycle", cycle);
    v("intoSpell", intoSpell);
    v("spin", spin);
  }

  // The attack phase: cycles run since the last small spell and before the next one, small
  // spells so far, and attack cycles so far (which pattern comes next).
  int cyclesSinceSmallSpell = 0, cyclesBeforeSmallSpell = 0, smallSpells = 0, cycle = 0;
  bool intoSpell = false;  // the hand-over into her spell is running
  double spin = 0;         // the turn her spirals and rings have reached
};

inline C_NoxaObj& Noxa(C_BossObj& b) { return static_cast<C_NoxaObj&>(b); }

extern const BossDescriptor kNoxaBoss;

}  // namespace qv
