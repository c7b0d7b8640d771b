// The buttons of a replay being watched, which the replay itself never reads: none of them
// is the pause button, which opens the pause menu over a replay as over a game.
#pragma once

namespace qv {

// Once a frame, after the buttons are read and before the game's ticks.
void UpdateTheatreControls();

}  // namespace qv
