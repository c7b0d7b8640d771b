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

  template <class V>
  void Fields(V& v) const {
    v("chapterNo", chapterNo);
    v("score", score);
    v("rank", rank);
    v("hits", hits);
    v("springCount", springCount);
    v("absorbCount", absorbCount);
    v("killCount", killCount);
    v("kaihouCount", kaihouCount);
    v("livesAtStart", livesAtStart);
    v("battleReleases", battleReleases);
    v("battleFrames", battleFrames);
  }
};

void EncodeChapterRecord(const ChapterRecord& r, uint8_t* out);
ChapterRecord DecodeChapterRecord(const uint8_t* in);

}  // namespace qv
