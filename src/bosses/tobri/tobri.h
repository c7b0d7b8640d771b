// Tobri, the first of chapter 4's three: keeper of an orrery, whose sky is lasers and walls
// that the player's hits reshape.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_TobriObj final : public BossClass<C_TobriObj> {
 public:
  void OwnFields(BossFields& v) const override {
    v("cyclesSinceSmallSpell", cyclesSinceSmallSpell);
    v("smallSpells", smallSpells);
    v("cycle", cycle);
    v("intoSpell", intoSpell);
    v("corridorX", corridorX);
    v("satellitesUp", satellitesUp);
  }

  // The first phase: cycles since the last small spell, small spells so far, cycles so far.
  int cyclesSinceSmallSpell = 0, smallSpells = 0, cycle = 0;
  bool intoSpell = false;   // the hand-over into a spell is running
  double corridorX = 0;     // the middle of the star fence's corridor
  int satellitesUp = 0;     // the orrery's satellites still turning
};

inline C_TobriObj& Tobri(C_BossObj& b) { return static_cast<C_TobriObj&>(b); }

extern const BossDescriptor kTobriBoss;

}  // namespace qv
