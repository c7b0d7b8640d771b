// What a replay shows while it plays, over the game and every screen on top of it: that it
// is a replay and whose.
#pragma once

namespace qv {

// Draws nothing unless a replay is playing.
void DrawReplayMark();

}  // namespace qv
