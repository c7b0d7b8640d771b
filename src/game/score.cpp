#include "game/score.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <tuple>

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

int ChapterSpringRate(const ChapterRecord& r) {
  return r.springCount / 100 + r.absorbCount / 50 + r.killCount / 10 + r.kaihouCount / 10;
}

namespace {

// The four counters the rate is made of lie side by side in a record, so one record's
// part is compared in one go.
constexpr size_t kCountsBytes = 4 * sizeof(int32_t);
static_assert(offsetof(ChapterRecord, kaihouCount) - offsetof(ChapterRecord, springCount) == 3 * sizeof(int32_t));
const void* CountsOf(const ChapterRecord& r) { return &r.springCount; }

// Every scored hit asks for the rate, and the counters change far less often than that:
// the rate is kept with the counters it was made from (the running chapter's first, then
// the closed chapters') and made again when any of them differs.
struct RateMemo {
  static constexpr size_t kRecords = std::tuple_size_v<decltype(GameFlow::chapterRecords)>;
  std::array<std::array<uint8_t, kCountsBytes>, kRecords> counts{};
  int rate = 0;
  bool made = false;

  bool Holds() const {
    if (!made || std::memcmp(counts[0].data(), CountsOf(game.current), kCountsBytes) != 0) return false;
    for (size_t c = 1; c < kRecords; ++c)
      if (std::memcmp(counts[c].data(), CountsOf(game.chapterRecords[c]), kCountsBytes) != 0) return false;
    return true;
  }
  void Make() {
    std::memcpy(counts[0].data(), CountsOf(game.current), kCountsBytes);
    for (size_t c = 1; c < kRecords; ++c) std::memcpy(counts[c].data(), CountsOf(game.chapterRecords[c]), kCountsBytes);
    rate = ChapterSpringRate(SummedRecord());
    made = true;
  }
};

RateMemo rateMemo;

}  // namespace

// Summing before dividing lets the chapters' remainders carry into the game's rate.
int TotalSpringRate() {
  if (!rateMemo.Holds()) rateMemo.Make();
  return rateMemo.rate;
}

bool SpringCondition() { return ChapterSpringRate(game.current) >= 100; }


int64_t ScoreMultiplier() { return std::max<int64_t>(TotalSpringRate(), 1); }

void AddScore(int64_t points) { game.current.score += points * ScoreMultiplier(); }

}  // namespace qv
