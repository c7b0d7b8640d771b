// The header a replay of the running game is saved with.
#pragma once
#include "persist/replay_file.h"

namespace qv {

// The running game's values: name, modes, score, slow type, seed, now, the chapter records.
void FillReplayHeader(ReplayHeader& header);

}  // namespace qv
