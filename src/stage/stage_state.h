// The stage clock and the scripts' working values, reset at every game and chapter start.
#pragma once
#include <array>

namespace qv {

struct WaveRecord {
  int waveState = 0;  // 0 idle, 1 spawning, 2 all spawned, 3 handled
  int spawnDone = 0;
  int spawnTotal = 0;
  int firstFrame = 0;
  int interval = 0;
  int sinceComplete = 0;
  int sinceCleared = 0;
  int liveCount = 0;
  int userWord = 0;
};

struct StageState {
  int stageFrame = 0;  // ticks since the chapter started
  std::array<int, 5> scratchInt{};
  std::array<double, 5> scratchReal{};
  int groupCursor = 0;
  std::array<WaveRecord, 100> waves{};
};

extern StageState stage;

inline void ResetStageState() { stage = StageState{}; }

// One script per chapter number, run once a tick before the object list; an empty entry
// runs nothing.
using StageScript = void (*)(StageState&);
extern std::array<StageScript, 10> stageScripts;

}  // namespace qv
