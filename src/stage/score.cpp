/*
 * Adds points to the running chapter's score, multiplied by the spring rate.
 */
#include "stage/score.h"

#include <algorithm>

#include "stage/game_flow.h"

namespace qv {

int64_t ScoreMultiplier() { return std::max<int64_t>(TotalSpringRate(), 1); }

void AddScore(int64_t points) { game.current.score += points * ScoreMultiplier(); }

}  // namespace qv
