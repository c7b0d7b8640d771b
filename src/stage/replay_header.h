// What a replay of the running game is saved with: its header, and the verification block
// noted as it is played.
#pragma once
#include <cstdint>
#include <vector>

#include "persist/replay_file.h"

namespace qv {

// The running game's values: name, modes, score, slow type, seed, now, the chapter records.
void FillReplayHeader(ReplayHeader& header);
// Once a frame, at its end, when a live game ran in it (`played`: it was running as the
// frame began, so the frame in which it ends counts too): the chapter's frame and every 600th
// frame's world hash go into the verification block a saved replay carries.
void NoteRecordedFrame(bool played);
// The verification block of the game played so far.
std::vector<uint8_t> RecordedTrailer();

}  // namespace qv
