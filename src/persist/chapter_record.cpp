/*
 * Packs one chapter's statistics into a fixed 56-byte block and unpacks them again. Both
 * directions must keep the same offsets, because the replay header stores ten such blocks side by
 * side.
 */
#include "persist/chapter_record.h"

#include <cstring>

#include "platform/bytes.h"

namespace qv {

void EncodeChapterRecord(const ChapterRecord& r, uint8_t* p) {
  // Zeroes the gaps no field covers, bytes 4..7, 17..19 and 52..55, so equal records encode to
  // equal bytes.
  std::memset(p, 0, ChapterRecord::kBytes);
  PutI32(p + 0, r.chapterNo);
  PutI64(p + 8, r.score);
  p[16] = r.rank;
  PutI32(p + 20, r.hits);
  PutI32(p + 24, r.springCount);
  PutI32(p + 28, r.absorbCount);
  PutI32(p + 32, r.killCount);
  PutI32(p + 36, r.kaihouCount);
  PutI32(p + 40, r.livesAtStart);
  PutI32(p + 44, r.battleReleases);
  PutI32(p + 48, r.battleFrames);
}

ChapterRecord DecodeChapterRecord(const uint8_t* p) {
  ChapterRecord r;
  r.chapterNo = GetI32(p + 0);
  r.score = GetI64(p + 8);
  r.rank = p[16];
  r.hits = GetI32(p + 20);
  r.springCount = GetI32(p + 24);
  r.absorbCount = GetI32(p + 28);
  r.killCount = GetI32(p + 32);
  r.kaihouCount = GetI32(p + 36);
  r.livesAtStart = GetI32(p + 40);
  r.battleReleases = GetI32(p + 44);
  r.battleFrames = GetI32(p + 48);
  return r;
}

}  // namespace qv
