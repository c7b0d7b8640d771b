#include "persist/replay_lists.h"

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
  int i = replay.replayCursor[c];
  if (i + 1 < replay.recordedCount[c] && replay.replayFrames[c][size_t(i) + 1] == frame)
    replay.replayCursor[c] = i + 1;
  input.GameMask = replay.recordedCount[c] > 0 ? replay.replayMasks[c][size_t(replay.replayCursor[c])] : 0;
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
