// The score and its multiplier: most score events pay points times the spring rate.
#pragma once
#include <cstdint>

namespace qv {

// max(TotalSpringRate(), 1): a rate of 0 counts as 1.
int64_t ScoreMultiplier();
// score += points x the multiplier, in the running chapter's record.
void AddScore(int64_t points);

}  // namespace qv
