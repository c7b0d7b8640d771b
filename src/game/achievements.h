// The achievements a game earns: each flag's own condition over the running game.
#pragma once
#include "game/achievement_ids.h"

namespace qv {

// Sets an achievement flag unless the game is a replay or practice, or the flag's own
// condition does not hold.
void UnlockAchievement(AchievementId id);
// Every achievement set but the hidden battle's own two, which open it.
bool AllAchievements();

}  // namespace qv
