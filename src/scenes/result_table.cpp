/*
 * Picks the chapters a game mode shows and prints them as a table with fixed data columns. The
 * numbers from ChapterRowsFor serve twice in DrawChapterTable, as the source of the row's name and
 * as the index of its record.
 */
#include "scenes/result_table.h"

#include <string>

#include "assets/text.h"
#include "game/score.h"
#include "scenes/labels.h"
#include "scenes/scene_draw.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

constexpr int kColumnX[7] = {150, 300, 380, 460, 540, 620, 700};
constexpr const char* kHeadings[7] = {"得分", "成绩", "春率", "吸收", "击破", "解放", "中弹"};

}  // namespace

std::vector<int> ChapterRowsFor(int gameKind) {
  switch (gameKind) {
    case kSpecialChapter: return {kChapterSpecial};
    case kReleaseBattle: return {kChapterRelease};
    case kPurpleWing: return {kChapterPurpleWing};
    // An unlisted mode also gets the five story rows.
    default: return {kChapter1, kChapter2, kChapter3, kChapter4, kChapterFinal};
  }
}

void DrawChapterTable(const ChapterTableLayout& layout, const std::array<ChapterRecord, 10>& records,
                      const std::vector<int>& chapters) {
  DrawText(layout.firstColumnX, layout.headingY, "章", 1);
  for (int c = 0; c < 7; ++c) DrawText(kColumnX[c], layout.headingY, kHeadings[c], 1);
  int y = layout.firstRowY;
  for (int chapter : chapters) {
    DrawText(layout.firstColumnX, y, ChapterName(chapter), 1);
    // The index is not checked here, so callers must pass chapter numbers from 0 to 9.
    const ChapterRecord& r = records[size_t(chapter)];
    std::string cells[7] = {"－", "－", "－", "－", "－", "－", "－"};
    // The chapter number, not the score, marks a played chapter: one played for no points shows 0
    // instead of dashes.
    if (r.chapterNo != 0) {
      cells[0] = FmtGrouped(r.score);
      cells[1] = ResultName(r.rank);
      cells[2] = FmtGrouped(ChapterSpringRate(r)) + "％";
      cells[3] = FmtGrouped(r.absorbCount);
      cells[4] = FmtGrouped(r.killCount);
      cells[5] = FmtGrouped(r.kaihouCount);
      cells[6] = FmtGrouped(r.hits);
    }
    for (int c = 0; c < 7; ++c) DrawText(kColumnX[c], y, cells[c], 1);
    y += layout.rowStep;
  }
}

}  // namespace qv
