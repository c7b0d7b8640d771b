// A game from start to end: the per-frame tick, the result, the pending transitions through
// which games start, move on and end, and the screen fade after them. The values they work on
// are the game's (game/game_state.h).
#pragma once
#include "game/game_state.h"

namespace qv {


// Frame loop step 2; nothing unless a game runs.
void GameTick();
// The pause button while a watched replay is held still (no tick runs): the pause menu
// opens as it would from a tick.
void GamePauseCheck();

// The running chapter's result.
ChapterResult ResultCode();
// The result's name as the screens show it.
const char* ResultName(int code);

// The start of a game of `mode` (a GameKind); `restart` repeats the last fresh start. A spell
// practice takes the spell's number for `chapterArg`. A replay
// slot other than -1 watches that replay.
void StartGame(int chapterArg, bool restart, int replaySlot, int mode);
// The reset before every game, chapter and continue: buttons, objects, camera, drift,
// wave-group counts, sound.
void ResetGameWorld();
// The main story's next chapter, after its result was confirmed.
void NextChapter();
// The running chapter's record, with its number and result, into the closed records.
void CloseChapter();
// A cleared chapter: its no-shot clear into the records and the two no-shot achievements
// tried, after every story chapter and after the ending, so that the final chapter (and the
// special one) count too. Never in replays or practice.
void CreditNoShotClear();
// The same chapter again from its beginning with fresh records, after a game over.
void ContinueGame();
// The player confirmed the chapter's result.
void EndChapter();
// The game is over: its result goes into the history; the running chapter is closed.
void RecordResult();

void RequestTitle();
void RequestContinue();
// Out of a spell practice straight back to the spell list, as quickly as its retry.
void RequestSpellList();
// The same start again (same mode, chapter argument and replay slot).
void RequestRetry();
// Frame loop step 9: advance and draw the full-screen fade.
void ScreenFadeStep();
// Frame loop step 11.
void PendingTransitionStep();

}  // namespace qv
