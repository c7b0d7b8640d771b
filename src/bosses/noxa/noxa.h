// Noxa, chapter 1's boss: a dusk wisp who teaches one rule of colour per phase.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_NoxaObj final : public BossClass<C_NoxaObj> {};

extern const BossDescriptor kNoxaBoss;

}  // namespace qv
