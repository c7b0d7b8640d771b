// The fight a boss type has until its own is written: an entrance with its title card and
// cut-in, one attack phase (an aimed fan of its colour over a ring of the other, its colour
// changing every ten seconds), the common defeat and the common bonus phase.
#pragma once
#include <memory>

#include "bosses/boss.h"

namespace qv {

std::unique_ptr<C_BossObj> MakeDefaultFight(int type, int slot);

}  // namespace qv
