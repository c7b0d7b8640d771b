// Every chapter's timeline by chapter number: the one registry of chapters. The game tick
// runs `stageScripts[chapter]`; a test or the simulator may swap an entry, and an empty entry
// runs nothing.
#pragma once
#include <array>

#include "world/stage_state.h"

namespace qv {

extern std::array<StageScript, 10> stageScripts;

}  // namespace qv
