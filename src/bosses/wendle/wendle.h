// Wendle, the last of chapter 4's three: a wanderer with a trick for everything; her colour
// turns with every trick, and the test is keeping up with the change.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_WendleObj final : public BossClass<C_WendleObj> {
 public:
  void OwnFields(BossFields& v) const override { v("trick", trick); }

  int trick = 0;  // in her first phase: the trick playing, or the one after the declared pair
};

inline C_WendleObj& Wendle(C_BossObj& b) { return static_cast<C_WendleObj&>(b); }

extern const BossDescriptor kWendleBoss;

}  // namespace qv
