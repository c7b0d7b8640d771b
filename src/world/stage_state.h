// The stage clock, the scripts' working values and the hundred wave records, reset at every
// game and chapter start; the idioms every chapter timeline is written with.
#pragma once
#include <array>
#include <cstddef>

#include "enemies/zako_ref.h"
#include "objects/fields.h"

namespace qv {

struct WaveRecord {
  int waveState = 0;  // 0 idle, 1 spawning, 2 all spawned, 3 handled
  int spawnDone = 0;
  int spawnTotal = 0;
  int firstFrame = 0;
  int interval = 0;
  int sinceComplete = 0;  // ticks since every spawn was done
  int sinceCleared = 0;   // of those, ticks with no living member
  int liveCount = 0;      // the group's living members, refreshed every tick
  // A formation's leader. A reference rather than a pointer: it reads as none once the
  // leader's slot holds another enemy.
  ZakoRef userWord;

  template <class V>
  void Fields(V& v) const {
    v("waveState", waveState);
    v("spawnDone", spawnDone);
    v("spawnTotal", spawnTotal);
    v("firstFrame", firstFrame);
    v("interval", interval);
    v("sinceComplete", sinceComplete);
    v("sinceCleared", sinceCleared);
    v("liveCount", liveCount);
    v("leader", userWord);
  }
};

struct StageState {
  int stageFrame = 0;  // ticks since the chapter started
  std::array<int, 5> scratchInt{};
  std::array<double, 5> scratchReal{};
  int groupCursor = 0;
  std::array<WaveRecord, 100> waves{};

  template <class V>
  void Fields(V& v) const {
    v("stageFrame", stageFrame);
    v("scratchInt", scratchInt);
    v("scratchReal", scratchReal);
    v("groupCursor", groupCursor);
    v("waves", waves);
  }
};

extern StageState stage;

void ResetStageState();
// Per-tick bookkeeping after the script: live counts and the two counters of finished waves.
void UpdateWaves();

// Arms wave k when it is idle: `total` spawns from frame `first`, `interval` frames apart.
// True when it was armed now.
bool ArmWave(StageState& s, int k, int total, int first, int interval);
// The wave's step of this tick: sets the group cursor to k and, when a spawn is due, counts
// it and returns its number (1 for the first); 0 when nothing is due.
int WaveStep(StageState& s, int k);
// Re-arming: once `watched` is cleared (and before `limit`), both records start afresh and
// `looping` is armed from the current frame. True when it re-armed.
bool RearmOnClear(StageState& s, int watched, int looping, int limit, int total, int interval);
// Filling up to frame `deadline`: wave k gets as many spawns `interval` apart as fit between
// now and the deadline, so the timeline after it does not depend on the player's speed.
bool FillUpTo(StageState& s, int k, int deadline, int interval);
// Grace frames that keep a spawn on the field until the deadline frame, whenever it spawned.
inline int UntilFrame(const StageState& s, int deadline) { return deadline - s.stageFrame; }
// Every member of wave k spawned and none alive.
inline bool WaveCleared(const StageState& s, int k) { return s.waves[size_t(k)].sinceCleared != 0; }

// One chapter's timeline, run once a tick before the object list (the registry of them is
// stage/chapters/chapters.h).
using StageScript = void (*)(StageState&);

}  // namespace qv
