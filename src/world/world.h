// The simulation's state by how long it lives, each group reset in one call. What lives for
// the program (settings, key bindings, records) is loaded from its files and never reset
// here. Tables of code (stage scripts, behaviour routines) are left as they are.
#pragma once

namespace qv {

// What lives for a game: its values (mode, difficulty, lives, chapter records, seed, gauge;
// game/game_state.h) and the flow's pending transition.
void ResetGameState();
// What lives for a chapter: every pool and the object list, the player, the bosses, the
// stage clock and waves, the enemies' and bosses' shared values, the camera and scenery, the
// head-up display, the running event, the timelines, the buttons.
void ResetChapterState();
// A clean world as at start-up: both groups and the counters kept for the whole run.
void ResetWorld();
// The object list cleared (every listed object Init) and the bosses retired since freed.
void ClearObjectList();
// Every pool hands out slots from 0 again. The slots an object takes are part of the world a
// replay rebuilds (the sweeps go through the pools in slot order), and a replay is watched in
// a world that may never have played: every game, chapter and continue starts from slot 0,
// as the program's start does.
void RewindPools();

}  // namespace qv
