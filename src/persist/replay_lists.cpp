#include "persist/replay_lists.h"

#include <algorithm>
#include <cstddef>

#include "input/buttons.h"

namespace qv {

ReplayLists replay;

void ClearReplayLists() { replay = ReplayLists{}; }

namespace {

void Record(int frame, int chapter) {
  size_t c = size_t(chapter);
  bool changed = input.GameMask != replay.lastRecordedMask && frame != replay.lastRecordedFrame;
  bool first = frame == 0 && replay.replayCursor[c] == 0;
  if (!changed && !first) return;
  replay.replayFrames[c].push_back(frame);
  replay.replayMasks[c].push_back(input.GameMask);
  replay.replayCursor[c] += 1;
  replay.recordedCount[c] = replay.replayCursor[c];
  replay.lastRecordedFrame = frame;
  replay.lastRecordedMask = input.GameMask;
}

// The game side counts its holds from the mask, tick by tick, live and in playback alike: a
// button held through a pause (when no tick runs) then reads the same in the game and in its
// replay.
void StepGameHolds() {
  for (int b = 0; b < kButtonCount; ++b) StepHold(input.GameHold[b], (input.GameMask >> b) & 1);
}

void Play(int frame, int chapter) {
  size_t c = size_t(chapter);
  int n = replay.recordedCount[c];
  if (n == 0) {
    input.GameMask = 0;
    StepGameHolds();
    return;
  }
  // Lists recorded live leave the cursor past their last entry: playback never reads beyond it.
  int i = std::clamp(replay.replayCursor[c], 0, n - 1);
  if (i + 1 < n && replay.replayFrames[c][size_t(i) + 1] == frame) i += 1;
  replay.replayCursor[c] = i;
  input.GameMask = replay.replayMasks[c][size_t(i)];
  StepGameHolds();
}

}  // namespace

void UpdateGameInput(bool playback, int frame, int chapter) {
  if (chapter < 0 || chapter > 9) return;
  if (!playback) {
    input.GameMask = input.ButtonMask;
    StepGameHolds();
    Record(frame, chapter);
  } else {
    Play(frame, chapter);
  }
}

}  // namespace qv
