// The chapter table of the result screen, also shown by the replay details screen.
#pragma once
#include <array>
#include <vector>

#include "persist/chapter_record.h"

namespace qv {

// The chapters a game of this mode has rows for: 1..5 for the story and practice, then
// the special chapter, the release battle, the purple-wing battle.
std::vector<int> ChapterRowsFor(int gameKind);

struct ChapterTableLayout {
  int headingY;
  int firstColumnX;  // the chapter names; the other columns stand where the result screen has them
  int firstRowY, rowStep;
};
// Headings and one row per chapter: score, result, spring rate, absorbed, kills, releases,
// hits; "－" in every column of a chapter not played.
void DrawChapterTable(const ChapterTableLayout& layout, const std::array<ChapterRecord, 10>& records,
                      const std::vector<int>& chapters);

}  // namespace qv
