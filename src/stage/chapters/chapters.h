// Every chapter's timeline by chapter number: the one registry of chapters. The game tick
// runs `stageScripts[chapter]` (stage_state.h); a test or the simulator may swap an entry.
#pragma once
#include "world/stage_state.h"
