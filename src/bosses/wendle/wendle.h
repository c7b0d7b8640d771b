// Wendle, the last of chapter 4's three: a wanderer with a trick for everything; her colour
// turns with every trick, and the test is keeping up with the change.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_WendleObj final : public BossClass<C_WendleObj> {};

extern const BossDescriptor kWendleBoss;

}  // namespace qv
