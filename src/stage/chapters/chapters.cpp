#include "stage/chapters/chapters.h"

#include "stage/chapters/chapter1/chapter1.h"
#include "stage/chapters/purple_wing/purple_wing.h"
#include "stage/chapters/release_battle/release_battle.h"
#include "stage/chapters/special/special.h"

namespace qv {

// Indexed by chapter number; 0 is never played.
std::array<StageScript, 10> stageScripts{nullptr, Chapter1, nullptr, nullptr, nullptr, nullptr, ChapterSpecial, ChapterReleaseBattle, ChapterPurpleWing};

}  // namespace qv
