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
};

extern const BossDescriptor kTenguBoss;

}  // namespace qv
