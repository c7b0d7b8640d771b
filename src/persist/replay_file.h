// Replay files "Replay/<stem>_Rep_%02d.zolb" (replay_format.h): a scrambled 656-byte header
// with the start values and the chapter records, then for each recorded chapter its button
// changes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/chapter_record.h"
#include "persist/play_rules.h"
#include "persist/replay_trailer.h"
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

// A game records at most one button change a frame. A day of play, far past any game, with a
// change every frame: its chapter blocks (each with its trailing entry) and a verification
// block with a hash every interval of it. No replay file is longer.
constexpr size_t kMostReplayFrames = size_t(60) * 60 * 60 * 24;
constexpr size_t kBlockHeadBytes = 8, kEntryBytes = 8;                 // chapter, count; frame, mask
constexpr size_t kTrailerHeadBytes = 8, kTrailerChapterBytes = 24, kHashBytes = 8;
constexpr size_t kMostReplayBytes =
    1 + ReplayHeader::kBytes + (kChapterSlots - 1) * (kBlockHeadBytes + 2 * kEntryBytes) +
    kMostReplayFrames * kEntryBytes + kTrailerHeadBytes + (kChapterSlots - 1) * kTrailerChapterBytes +
    (kMostReplayFrames / kHashInterval + kChapterSlots) * kHashBytes;
std::string ReplayPath(int slot);

std::vector<uint8_t> EncodeReplayHeader(const ReplayHeader& h);
ReplayHeader DecodeReplayHeader(const uint8_t* bytes);
// Whether every field is one play can write (persist/play_rules.h): a header outside them
// could send the game down a wrong path or past a table.
bool HeaderInRange(const ReplayHeader& h);

// Writes the header and the recorded chapters of the replay lists, then `trailer` (bytes a
// reader of the chapter blocks never reaches). Through a temporary file: an interrupted save
// leaves the old replay. False (and the player told) when nothing was written.
bool SaveReplay(const ReplayHeader& header, int slot, const std::vector<uint8_t>& trailer = {});
// Reads a slot for playback into `replayHeader` and the replay lists. A missing or damaged
// file (cut short or too long, a header no game writes, the last recorded chapter without
// its buttons, bytes after the chapters that are no verification block) leaves the default
// header and empty lists (false); a damaged one is reported, and told to the player once.
bool LoadReplay(int slot);
// The header alone, for the replay screens; the defaults (an empty slot) when the file is
// missing or damaged, as LoadReplay sees it.
void ReadReplayHeader(ReplayHeader& header, int slot);
// The bytes after the last chapter block of a slot's whole file (empty when there are none).
std::vector<uint8_t> ReadReplayTrailer(int slot);

}  // namespace qv
