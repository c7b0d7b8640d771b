// What the game flow asks of the scenes: the fixed scene changes after a game's events, and
// the pause state the scene changer keeps. Declared here, below the scenes, and answered by
// app/scene_changes.cpp, so that the flow never reaches up into the scene system.
#pragma once

namespace qv {

void ToTitle();
// The spell list, its cursor on the spell just practised.
void ToSpellList();
void ToDummy();
// The player is out of lives: the game keeps running under the darkening.
void ToGameOver();
// What follows the result table.
enum AfterResult : int { kResultThenTitle = 0, kResultThenSave = 1, kResultThenContinue = 2 };
// The result table over the halted game, then the results recorded. `choice` (an AfterResult)
// is what follows the table; a replay always goes back to the title.
void ToResult(int choice);
void ToBadEnding();
void ToGoodEnding();
void ToExEnding();

// The pause button may open the pause menu now (a running game, pausing not blocked).
bool PauseAllowed();
// Opens the pause menu over the game, which freezes it at once.
void OpenPauseMenu();
// Paused or halted; in the game-over state the game keeps running under the darkening.
bool GameFrozen();
// The game runs with nothing over it and nothing pending: no dialog, overlay, scene change
// or transition. Only then may a watched replay run faster or slower than the frames, or
// jump: everything else steps once a frame.
bool PlayUninterrupted();
// A transition has run: the pause button works again.
void UnblockPause();
// The program ends after this frame.
void QuitProgram();

}  // namespace qv
