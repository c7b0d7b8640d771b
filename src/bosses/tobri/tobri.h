// Tobri, the first of chapter 4's three: keeper of an orrery, whose sky is lasers and walls
// that the player's hits reshape.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_TobriObj final : public BossClass<C_TobriObj> {};

extern const BossDescriptor kTobriBoss;

}  // namespace qv
