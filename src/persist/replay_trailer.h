// The verification block a replay may carry after its chapter blocks: the world hash every
// 600 frames of each recorded chapter, so that a replay watched headless can name the first
// frame at which it left the recorded game. It opens with a number no chapter has, so the
// reader of the chapter blocks stops in front of it and the game never sees it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace qv {

constexpr int kHashInterval = 600;

struct ChapterHashes {
  bool played = false;
  int32_t endFrame = 0;          // the last stage frame seen in the chapter
  bool open = false;             // the recording stopped inside the chapter
  uint64_t endHash = 0;          // an open chapter's hash at endFrame
  std::vector<uint64_t> hashes;  // at 600, 1200, ... frames
  bool operator==(const ChapterHashes&) const = default;
};

struct ReplayTrailer {
  std::array<ChapterHashes, 10> chapters{};  // index = chapter number
  bool operator==(const ReplayTrailer&) const = default;
};

// The hash of the world as it is now (the world's replay hash in the game).
using HashNow = uint64_t (*)();

// Once a frame while a chapter is played: its last frame, and for every multiple of the
// interval the hash at the first frame at or past it (a paused game stays on one frame).
void NoteChapterFrame(ReplayTrailer& trailer, int chapter, int frame, HashNow hashNow);
// The recording ends inside `chapter`: keeps its end frame and the hash there.
void MarkOpenChapter(ReplayTrailer& trailer, int chapter, int frame, HashNow hashNow);

// A watched replay went back to `frame` of `chapter`: what was noted past it is noted again
// as it plays on.
void RewindChapter(ReplayTrailer& trailer, int chapter, int frame);

std::vector<uint8_t> EncodeTrailer(const ReplayTrailer& trailer);
// False when the bytes hold no verification block; a damaged one is also reported in the
// debug log. `out` is only written on success.
bool DecodeTrailer(const std::vector<uint8_t>& bytes, ReplayTrailer& out);

}  // namespace qv
