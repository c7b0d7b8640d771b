// A game from start to end: the per-frame tick, the chapter records, the pending
// transitions through which games start, move on and end, and the screen fade after them.
#pragma once
#include <array>
#include <cstdint>

#include "stage/chapter_record.h"

namespace qv {

struct SavedStart {
  int chapter = 0;
  int replaySlot = -1;
  int mode = 0;
};

struct GameFlow {
  bool InGame = false;
  int gameKind = 0;
  int chapter = 0;
  int startChapter = 0;
  int category = 0;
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

struct PendingTransition {
  int pendingKind = 0;  // 0 none, else 1..12
  int pendingDelay = 0;
  int pendingChapter = 0;
  int pendingReplaySlot = -1;
  bool pendingRestart = false;
  bool fadeWhite = false;
  int lastStartKind = 1;
  int fadeState = 0;  // 0 idle, 1 fading in, 2 fading out
  int fadeAlpha = 0;
};

extern GameFlow game;
extern PendingTransition transition;

// Frame loop step 2; nothing unless a game runs.
void GameTick();
// The running chapter's score plus that of the closed chapters.
int64_t TotalScore();
// The spring rate of one record: springs / 100 + absorbed / 50 + kills / 10 + releases / 10.
int ChapterSpringRate(const ChapterRecord& r);
// The same over the four counters summed across the running and the closed chapters: the
// score multiplier of the whole game.
int TotalSpringRate();
// A later request overwrites one that has not executed yet.
void RequestTransition(int kind, int delay, int chapter, int replaySlot, bool white);
void RequestTitle();
// Frame loop step 9: advance and draw the full-screen fade.
void ScreenFadeStep();
// Frame loop step 11.
void PendingTransitionStep();

}  // namespace qv
