// The boss factory that stage scripts call: the set-up every type shares, then the type's own.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_registry.h"

namespace qv {

// The boss of `type` in `slot` (0..2), counted in wave group `group` (0..99), appended to
// the object list. Whatever the slot held is retired first. A type outside the registry is
// reported and makes nothing (null); a group of 100 or more is reported and counted nowhere.
// The start argument goes to the type's own set-up: non-zero starts chapter 4's three in
// their combined fight; the special chapter's boss takes it as its start routine.
C_BossObj* CreateBoss(int slot, int type, int group, int startArg);

// The body's animation set `set` with the hit size it gives (nothing for kAnimNone).
void TakeAnimSet(C_BossObj& b, int set);

}  // namespace qv
