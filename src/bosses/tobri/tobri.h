// Tobri, the first of chapter 4's three: keeper of an orrery, whose sky is lasers and walls
// that the player's hits reshape.
#pragma once
#include "bosses/boss.h"

namespace qv {

class C_TobriObj final : public BossClass<C_TobriObj> {
 public:
  void Routine(int n) override;
  std::span<const Phase> Phases() const override;
};

}  // namespace qv
