/*
 * Drives each wave record from idle through spawning to all spawned, then counts the ticks that
 * re-arming waits on.
 */
#include "world/stage_state.h"

#include "enemies/zako.h"

namespace qv {

StageState stage;

void ResetStageState() { stage = StageState{}; }

void UpdateWaves() {
  for (size_t k = 0; k < stage.waves.size(); ++k) {
    WaveRecord& w = stage.waves[k];
    if (w.waveState == 0) continue;
    w.liveCount = zakoState.zakoGroupCount[k];
    // The cleared count starts only once spawning is complete, so a gap between two spawns with
    // nobody alive does not pass for a cleared wave.
    if (w.spawnDone == w.spawnTotal) {
      w.sinceComplete += 1;
      if (w.liveCount == 0) w.sinceCleared += 1;
    }
  }
}

bool ArmWave(StageState& s, int k, int total, int first, int interval) {
  WaveRecord& w = s.waves[size_t(k)];
  if (w.waveState != 0) return false;
  w.waveState = 1;
  w.spawnTotal = total;
  w.firstFrame = first;
  w.interval = interval;
  return true;
}

int WaveStep(StageState& s, int k) {
  s.groupCursor = k;
  WaveRecord& w = s.waves[size_t(k)];
  // With first 100 and interval 20, spawns fall due at frames 100, 120 and 140. The test is for
  // equality, so the script must call this on each due frame.
  if (w.waveState != 1 || w.spawnDone * w.interval + w.firstFrame != s.stageFrame) return 0;
  w.spawnDone += 1;
  if (w.spawnDone >= w.spawnTotal) w.waveState = 2;
  return w.spawnDone;
}

bool RearmOnClear(StageState& s, int watched, int looping, int limit, int total, int interval) {
  if (!WaveCleared(s, watched) || s.stageFrame >= limit) return false;
  // ArmWave refuses a record that is not idle, so both are zeroed first.
  s.waves[size_t(watched)] = WaveRecord{};
  s.waves[size_t(looping)] = WaveRecord{};
  return ArmWave(s, looping, total, s.stageFrame, interval);
}

bool FillUpTo(StageState& s, int k, int deadline, int interval) {
  if (s.stageFrame >= deadline || interval <= 0) return false;
  // At frame 380 with deadline 500 and interval 50, 120 / 50 gives 2 spawns, at 380 and 430.
  return ArmWave(s, k, (deadline - s.stageFrame) / interval, s.stageFrame, interval);
}

}  // namespace qv
