#include "stage/chapters/chapters.h"

#include "stage/chapters/chapter1/chapter1.h"
#include "stage/chapters/chapter2/chapter2.h"
#include "stage/chapters/chapter3/chapter3.h"
#include "stage/chapters/chapter4/chapter4.h"
#include "stage/chapters/final/chapter_final.h"
#include "stage/chapters/purple_wing/purple_wing.h"
#include "stage/chapters/release_battle/release_battle.h"
#include "stage/chapters/special/special.h"

namespace qv {

// Indexed by chapter number; 0 is never played.
std::array<StageScript, 10> stageScripts{nullptr,       Chapter1,       Chapter2,           Chapter3,
                                         Chapter4,      ChapterFinal,   ChapterSpecial,     ChapterReleaseBattle,
                                         ChapterPurpleWing};

}  // namespace qv
