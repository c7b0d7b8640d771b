// A game from start to end: the per-frame tick, the chapter records, the pending
// transitions through which games start, move on and end, and the screen fade after them.
#pragma once
#include <array>
#include <cstdint>

#include "persist/game_kinds.h"
#include "stage/chapter_record.h"

namespace qv {

struct SavedStart {
  int chapter = 0;
  int replaySlot = -1;
  int mode = 0;
};

struct GameFlow {
  bool InGame = false;
  int gameKind = kMainStory;
  int chapter = 0;
  int startChapter = 0;
  int category = kSyosin;
  int startLives = 0;
  int lives = 0;
  int continues = 0;
  bool bossBeaten = false;
  bool noShot = true;
  bool replayPlayback = false;
  int seedBase = 0;
  int remainingTimeTotal = 0;
  int bloomPoints = 0;
  int kaihouGauge = 0;
  int stageCountdown = 0;
  ChapterRecord current;
  std::array<ChapterRecord, 10> chapterRecords{};
  SavedStart savedStart;
};

// Kinds of pending transition.
enum TransitionKind : int {
  kNoTransition = 0,
  kToStart = 1,  // the first of one start per game mode, in mode order
  kToNextChapter = 6,
  kToContinue = 7,
  kToQuit = 8,
  kToTitleScreen = 9,
  kToBadEnding = 10,
  kToGoodEnding = 11,
  kToExEnding = 12,
};

// The transition that starts a game of `mode`.
constexpr int StartOf(int mode) { return kToStart + mode; }

// The full-screen fade after a transition.
enum ScreenFade : int { kScreenIdle = 0, kScreenFadingIn = 1, kScreenFadingOut = 2 };

struct PendingTransition {
  int pendingKind = kNoTransition;
  int pendingDelay = 0;
  int pendingChapter = 0;
  int pendingReplaySlot = -1;
  bool pendingRestart = false;  // a start repeats the saved start (a retry)
  bool fadeWhite = false;
  int lastStartKind = kToStart;
  int fadeState = kScreenIdle;
  int fadeAlpha = 0;
};

extern GameFlow game;
extern PendingTransition transition;

// Frame loop step 2; nothing unless a game runs.
void GameTick();

// The running chapter's score plus that of the closed chapters.
int64_t TotalScore();
// The counters of the running chapter and the closed ones added up.
ChapterRecord SummedRecord();
// The spring rate of one record: springs / 100 + absorbed / 50 + kills / 10 + releases / 10.
int ChapterSpringRate(const ChapterRecord& r);
// The same over the four counters summed across the running and the closed chapters: the
// score multiplier of the whole game.
int TotalSpringRate();
// The running chapter reached a spring rate of 100.
bool SpringCondition();
// The running chapter's result.
ChapterResult ResultCode();
// The result's name as the screens show it.
const char* ResultName(int code);

// The start of a game of `mode` (0..4); `restart` repeats the last fresh start. A replay
// slot other than -1 watches that replay.
void StartGame(int chapterArg, bool restart, int replaySlot, int mode);
// The reset before every game, chapter and continue: buttons, objects, camera, drift,
// wave-group counts, sound.
void ResetGameWorld();
// The main story's next chapter, after its result was confirmed.
void NextChapter();
// The running chapter's record, with its number and result, into the closed records.
void CloseChapter();
// The no-shot clear of the running chapter into the records (never in replays or practice).
void MarkNoShotClear();
// The same chapter again from its beginning with fresh records, after a game over.
void ContinueGame();
// The player confirmed the chapter's result.
void EndChapter();
// The game is over: its result goes into the history; the running chapter is closed.
void RecordResult();

// A later request overwrites one that has not executed yet.
void RequestTransition(int kind, int delay, int chapter, int replaySlot, bool white);
void RequestTitle();
void RequestContinue();
// The same start again (same mode, chapter argument and replay slot).
void RequestRetry();
// Frame loop step 9: advance and draw the full-screen fade.
void ScreenFadeStep();
// Frame loop step 11.
void PendingTransitionStep();

}  // namespace qv
