// Gessa, the second of chapter 4's three: a mason who builds with bodies; her members give
// cover, wall her in, swell and shrink, and collapse into aimed fans.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_GessaObj final : public BossClass<C_GessaObj> {
 public:
  void OwnFields(BossFields& v) const override {
    v("handingOver", handingOver);
    v("stonesUp", stonesUp);
  }

  bool handingOver = false;  // between two spells
  int stonesUp = 0;          // her last spell: the stones of its rows still standing
};

inline C_GessaObj& Gessa(C_BossObj& b) { return static_cast<C_GessaObj&>(b); }

extern const BossDescriptor kGessaBoss;

}  // namespace qv
