// A game started straight from the command line, the bot that plays it, and what the run
// prints: world hashes along the way and the chapter records at the end.
#pragma once

namespace qv::sim {

struct GameRunOptions {
  int mode = -1;  // -1: no game (the title as usual)
  int chapter = 1;
  int difficulty = 1;
  int lives = 2;
  bool bot = false;
  int hashEvery = 0;  // 0: no hashes along the way
  int bossLogEvery = 0;  // 0: no boss lines
  int spell = -1;        // the spell list's number a spell practice fights
};

// A spell practice's last frame: a spell outlasts neither its longest timer nor this.
constexpr int kSpellFrameCap = 20000;

// What the bot remembers from frame to frame (its taps), beside the world it reads.
struct BotState {
  bool switchWasDown = false;
  bool confirmWasDown = false;
  bool kaihouWasDown = false;
  bool movedChapter = false;
};
extern BotState bot;

// Frame 0: the settings the start screens would set, then the game requested as they do.
void StartGameRun(const GameRunOptions& o);
// Before each frame's input: a story game asked to start at a later chapter moves there
// before its first tick.
void BeforeGameFrame(const GameRunOptions& o);
// The buttons the bot holds this frame, from the world as the last tick left it.
int BotButtons();
// After each frame: the world hash every `hashEvery` frames; notes an ending on screen.
void AfterGameFrame(const GameRunOptions& o, int frame);
// A spell practice's end was printed: the run can stop.
bool SpellRunEnded();
// Every listed spell: its number, boss, name, the difficulties it can be started at (none
// while its boss has no entry for it) and those the work folder's history has met it at.
void PrintSpellList();
// The closed chapters' records and the running one's, and the last ending the run showed.
void PrintRecords();

}  // namespace qv::sim
