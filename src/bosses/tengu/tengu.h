// Sorel & Brisk, chapter 3's boss: twin couriers of the wind in two bodies, Sorel (White)
// in boss slot 0 and Brisk (Black) in slot 1, led by Sorel. Sorel runs the fight and fires
// the duet for both; Brisk follows her phase, her hit points (one shared pool) and her fall.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_TenguObj final : public BossClass<C_TenguObj> {
 public:
  void Routine(int n) override;
  void OwnFields(BossFields& v) const override {
    v("windCycles", windCycles);
    v("leadingIn", leadingIn);
    v("fallen", fallen);
    v("streamTurn", streamTurn);
  }

  // Sorel's: Twin Winds changes heights every windCycles cycles (0 never); the pair is
  // flying from an ended phase to the next one's posts.
  int windCycles = 0;
  bool leadingIn = false;
  bool fallen = false;  // the pair has fallen (Brisk's: once, however deep the last hit)
  double streamTurn = 0;  // each body's: the turn its stream of the gale has reached
};

inline C_TenguObj& Tengu(C_BossObj& b) { return static_cast<C_TenguObj&>(b); }
inline const C_TenguObj& Tengu(const C_BossObj& b) { return static_cast<const C_TenguObj&>(b); }

extern const BossDescriptor kTenguBoss;

}  // namespace qv
