/*
 * Adds the running chapter's record to the closed ones and turns the summed counters into the
 * multiplier that AddScore applies as points come in. Entry 0 of the chapter records is left out
 * of both sums. Nothing is cached, so a counter raised just before an award already counts in it.
 */
#include "game/score.h"

#include <algorithm>

#include "game/game_state.h"

namespace qv {

int64_t TotalScore() {
  int64_t total = game.current.score;
  for (size_t c = 1; c < game.chapterRecords.size(); ++c) total += game.chapterRecords[c].score;
  return total;
}

ChapterRecord SummedRecord() {
  ChapterRecord sum = game.current;
  for (size_t c = 1; c < game.chapterRecords.size(); ++c) {
    const ChapterRecord& r = game.chapterRecords[c];
    sum.score += r.score;
    sum.hits += r.hits;
    sum.springCount += r.springCount;
    sum.absorbCount += r.absorbCount;
    sum.killCount += r.killCount;
    sum.kaihouCount += r.kaihouCount;
  }
  return sum;
}

// Each division drops its own remainder: 250 springs, 70 absorbed, 19 kills and 5 releases give 2
// + 1 + 1 + 0 = 4.
int ChapterSpringRate(const ChapterRecord& r) {
  return r.springCount / 100 + r.absorbCount / 50 + r.killCount / 10 + r.kaihouCount / 10;
}

// Summing before dividing lets the chapters' remainders carry into the game's rate.
int TotalSpringRate() { return ChapterSpringRate(SummedRecord()); }

bool SpringCondition() { return ChapterSpringRate(game.current) >= 100; }


int64_t ScoreMultiplier() { return std::max<int64_t>(TotalSpringRate(), 1); }

void AddScore(int64_t points) { game.current.score += points * ScoreMultiplier(); }

}  // namespace qv
