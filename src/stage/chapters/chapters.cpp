#include "stage/chapters/chapters.h"

#include "stage/chapters/chapter1/chapter1.h"
#include "stage/chapters/chapter2/chapter2.h"
#include "stage/chapters/chapter3/chapter3.h"
#include "stage/chapters/chapter4/chapter4.h"
#include "stage/chapters/final/chapter_final.h"

namespace qv {

// Indexed by chapter number; 0 is never played.
std::array<StageScript, 10> stageScripts{nullptr, Chapter1, Chapter2, Chapter3, Chapter4, ChapterFinal};

}  // namespace qv
