// The score and its multiplier: most score events pay points times the spring rate, the rate
// the chapter records add up to.
#pragma once
#include <cstdint>

#include "persist/chapter_record.h"

namespace qv {

// The running chapter's score plus that of the closed chapters.
int64_t TotalScore();
// The counters of the running chapter and the closed ones added up.
ChapterRecord SummedRecord();
// The spring rate of one record: springs / 100 + absorbed / 50 + kills / 10 + releases / 10.
int ChapterSpringRate(const ChapterRecord& r);
// The same over the four counters summed across the running and the closed chapters: the
// score multiplier of the whole game.
int TotalSpringRate();
// The running chapter reached a spring rate of 100.
bool SpringCondition();

// max(TotalSpringRate(), 1): a rate of 0 counts as 1.
int64_t ScoreMultiplier();
// score += points x the multiplier, in the running chapter's record.
void AddScore(int64_t points);

}  // namespace qv
