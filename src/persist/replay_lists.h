// The buttons of the game in progress (or of the replay being watched), per chapter: the
// frames at which the game-side button mask changed and the masks from then on.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "persist/replay_trailer.h"

namespace qv {

struct ReplayLists {
  std::array<std::vector<int32_t>, 10> replayFrames;
  std::array<std::vector<int32_t>, 10> replayMasks;
  // Entries recorded (while recording) or the entry in force (while playing back).
  std::array<int, 10> replayCursor{};
  // Entries that playback may use; the last entry a file holds (its trailing one) is not.
  std::array<int, 10> recordedCount{};
  int lastRecordedMask = 0;
  int lastRecordedFrame = 0;
  // Hashes of the game being recorded, where a recorder notes them; they cover the same
  // play as the lists, so they are cleared with them.
  ReplayTrailer verifyHashes;
};

extern ReplayLists replay;

void ClearReplayLists();
// Once per game frame: records the live buttons, or rebuilds them from the lists.
void UpdateGameInput(bool playback, int frame, int chapter);

}  // namespace qv
