/*
 * Holds the one live stage state and the script table, whose entries start empty.
 */
#include "stage/stage_state.h"

namespace qv {

StageState stage;
std::array<StageScript, 10> stageScripts{};

}  // namespace qv
