// The statistics of one chapter, as kept in the game state and in replay files.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qv {

struct ChapterRecord {
  static constexpr size_t kBytes = 56;
  int32_t chapterNo = 0;  // 0: not played
  int64_t score = 0;
  uint8_t rank = 0;       // result code 0..6
  int32_t hits = 0;
  int32_t springCount = 0;
  int32_t absorbCount = 0;
  int32_t killCount = 0;
  int32_t kaihouCount = 0;
  int32_t livesAtStart = 0;
  int32_t battleReleases = 0;
  int32_t battleFrames = 0;
  bool operator==(const ChapterRecord&) const = default;
};

void EncodeChapterRecord(const ChapterRecord& r, uint8_t* out);
ChapterRecord DecodeChapterRecord(const uint8_t* in);

}  // namespace qv
