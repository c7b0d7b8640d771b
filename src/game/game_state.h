// The values of a game and of its flow, below everything that changes them: the mode, the
// difficulty, the lives, the chapter records with the running chapter's counters, the seed
// and the gauge, and the transition the flow has pending. The game flow (stage/game_flow.h)
// runs them; the actors count into them.
#pragma once
#include <array>
#include <cstdint>

#include "objects/fields.h"
#include "persist/chapter_record.h"
#include "persist/game_kinds.h"

namespace qv {

struct SavedStart {
  int chapter = 0;
  int replaySlot = -1;
  int mode = 0;

  template <class V>
  void Fields(V& v) const {
    v("chapter", chapter);
    v("replaySlot", replaySlot);
    v("mode", mode);
  }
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
  // A replay taken over by the player: played live from there, but counted nowhere.
  bool unranked = false;
  int seedBase = 0;
  int remainingTimeTotal = 0;
  int bloomPoints = 0;
  int kaihouGauge = 0;
  int stageCountdown = 0;
  ChapterRecord current;
  std::array<ChapterRecord, 10> chapterRecords{};
  SavedStart savedStart;
  // Set by the player's miss with no lives left, taken by the flow later in the same tick:
  // the flow, not an actor, asks for the game-over scene.
  bool outOfLives = false;
  // The spell list's number of the spell a spell practice fights; -1 in every other game.
  int practisedSpell = -1;

  template <class V>
  void Fields(V& v) const {
    v("InGame", InGame);
    v("gameKind", gameKind);
    v("chapter", chapter);
    v("category", category);
    v("lives", lives);
    v("continues", continues, Hashed::kNotInReplay);
    v("bossBeaten", bossBeaten);
    v("noShot", noShot);
    v("seedBase", seedBase);
    v("kaihouGauge", kaihouGauge);
    v("stageCountdown", stageCountdown);
    v("current", current);
    v("chapterRecords", chapterRecords);
    // A replay may be watched from a later chapter than the one it was recorded from.
    v("startChapter", startChapter, Hashed::kNotInReplay);
    v("startLives", startLives);
    v("remainingTimeTotal", remainingTimeTotal);
    v("bloomPoints", bloomPoints);
    v("replayPlayback", replayPlayback, Hashed::kNo);
    v("unranked", unranked, Hashed::kNo);
    v("savedStart", savedStart, Hashed::kNo);
    v("outOfLives", outOfLives, Hashed::kNo);
    v("practisedSpell", practisedSpell, Hashed::kNo);
  }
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
  kToSpellPractice = 13,  // the numbers after the first modes' starts were taken
  kToSpellList = 14,      // out of a spell practice, back to its list
};

// The transition that starts a game of `mode`.
constexpr int StartOf(int mode) { return mode == kSpellPractice ? kToSpellPractice : kToStart + mode; }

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

  template <class V>
  void Fields(V& v) const {
    v("pendingKind", pendingKind);
    v("pendingDelay", pendingDelay);
    // The last request's arguments stay after it has run; a replay begins with a request of
    // its own (watching a slot, from a chapter) where the game began with a start or continue.
    v("pendingChapter", pendingChapter, Hashed::kNotInReplay);
    v("pendingReplaySlot", pendingReplaySlot, Hashed::kNotInReplay);
    v("pendingRestart", pendingRestart);
    v("fadeWhite", fadeWhite);
    v("lastStartKind", lastStartKind);
    // The screen fade steps every frame, paused or not: a game paused during a fade reaches
    // a tick with another alpha than its replay, which never pauses.
    v("fadeState", fadeState, Hashed::kNotInReplay);
    v("fadeAlpha", fadeAlpha, Hashed::kNotInReplay);
  }
};

extern GameFlow game;
extern PendingTransition transition;

// Asks for transition `kind` after `delay` frames (the flow executes it, stage/game_flow.h);
// a later request overwrites one that has not executed yet. Here, below the actors, so that
// a boss can ask for its chapter's ending.
void RequestTransition(int kind, int delay, int chapter, int replaySlot, bool white);

}  // namespace qv
