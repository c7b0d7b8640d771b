// Replay files "Replay/<stem>_Rep_%02d.zolb" (replay_format.h): a scrambled 656-byte header
// with the start values and the chapter records, then for each recorded chapter its button
// changes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/chapter_record.h"
#include "persist/replay_format.h"

namespace qv {

struct ReplayHeader {
  static constexpr size_t kBytes = 656;
  static constexpr int32_t kTag = kReplayHeaderTag;
  std::string name;
  int32_t category = 0;
  int32_t gameKind = 0;
  int32_t startChapter = 0;
  int32_t startLives = 2;
  int32_t continues = 0;
  int64_t totalScore = 0;
  int8_t slowType = 0;
  int32_t seedBase = 0;
  std::array<int32_t, 6> savedAt{};  // year, month, day, hour, minute, second
  int32_t tag = 0;                   // kTag in a saved replay
  std::array<ChapterRecord, 10> chapters{};

  bool IsReplay() const { return tag == kTag; }
};

extern ReplayHeader replayHeader;  // the header of the replay last loaded

constexpr int kReplaySlots = 100;
std::string ReplayPath(int slot);

std::vector<uint8_t> EncodeReplayHeader(const ReplayHeader& h);
ReplayHeader DecodeReplayHeader(const uint8_t* bytes);
// A header whose fields could send the game down a wrong path or past a table: category
// 0..7, mode 0..4, start chapter 1..8, start lives 0..9 or 99, chapter numbers 0..9.
bool HeaderInRange(const ReplayHeader& h);

// Writes the header and the recorded chapters of the replay lists, then `trailer` (bytes a
// reader of the chapter blocks never reaches). Through a temporary file: an interrupted save
// leaves the old replay. False when nothing was written.
bool SaveReplay(const ReplayHeader& header, int slot, const std::vector<uint8_t>& trailer = {});
// Reads a slot for playback into `replayHeader` and the replay lists. A missing, short or
// out-of-range file leaves the default header and empty lists (false); a damaged chapter
// block ends the loading there, earlier blocks stay.
bool LoadReplay(int slot);
// The header alone, for the replay screens; the defaults (an empty slot) when the file is
// missing or its header is out of range.
void ReadReplayHeader(ReplayHeader& header, int slot);
// The bytes after the last chapter block of a slot's file (empty when there are none).
std::vector<uint8_t> ReadReplayTrailer(int slot);

}  // namespace qv
