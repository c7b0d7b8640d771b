#include "persist/replay_trailer.h"

#include <algorithm>
#include <string>

#include "persist/replay_format.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"

namespace qv {

namespace {

constexpr int32_t kMagic = kReplayTrailerMagic;
constexpr size_t kChapterFixed = 4 + 4 + 4 + 8 + 4;  // chapter, end frame, open, end hash, count

void Put32(std::vector<uint8_t>& out, int32_t v) {
  uint8_t b[4];
  PutI32(b, v);
  out.insert(out.end(), b, b + 4);
}

void Put64(std::vector<uint8_t>& out, uint64_t v) {
  uint8_t b[8];
  PutI64(b, int64_t(v));
  out.insert(out.end(), b, b + 8);
}

bool Damaged(const char* why) {
  plat::DebugLine(std::string("replay verification block damaged: ") + why);
  return false;
}

// Reads one chapter's entry at `pos`, chapters ascending; the reason when it breaks the rules.
const char* ReadChapter(const std::vector<uint8_t>& b, size_t& pos, int& lastChapter, ReplayTrailer& t) {
  if (b.size() - pos < kChapterFixed) return "short chapter entry";
  int32_t chapter = GetI32(&b[pos]);
  int32_t endFrame = GetI32(&b[pos + 4]);
  int32_t open = GetI32(&b[pos + 8]);
  uint64_t endHash = uint64_t(GetI64(&b[pos + 12]));
  int32_t count = GetI32(&b[pos + 20]);
  pos += kChapterFixed;
  if (chapter <= lastChapter || chapter > 9) return "chapter out of order";
  if (endFrame < 0 || (open != 0 && open != 1)) return "bad chapter end";
  // The count comes from the file: never trust it beyond what the file holds.
  if (count < 0 || size_t(count) > (b.size() - pos) / 8) return "hash count past the end";
  lastChapter = chapter;
  ChapterHashes& c = t.chapters[size_t(chapter)];
  c.played = true;
  c.endFrame = endFrame;
  c.open = open == 1;
  c.endHash = endHash;
  for (int32_t i = 0; i < count; ++i, pos += 8) c.hashes.push_back(uint64_t(GetI64(&b[pos])));
  return nullptr;
}

}  // namespace

void NoteChapterFrame(ReplayTrailer& trailer, int chapter, int frame, HashNow hashNow) {
  if (chapter < 1 || chapter > 9 || frame < 0) return;
  ChapterHashes& c = trailer.chapters[size_t(chapter)];
  c.played = true;
  c.endFrame = frame;
  // Scripts may move the clock past a multiple (chapter 1 jumps from 500 to 950): the first
  // frame at or past it stands for it.
  while (frame >= int(c.hashes.size() + 1) * kHashInterval) c.hashes.push_back(hashNow());
}

void MarkOpenChapter(ReplayTrailer& trailer, int chapter, int frame, HashNow hashNow) {
  if (chapter < 1 || chapter > 9) return;
  NoteChapterFrame(trailer, chapter, frame, hashNow);
  ChapterHashes& c = trailer.chapters[size_t(chapter)];
  c.open = true;
  c.endHash = hashNow();
}

void RewindChapter(ReplayTrailer& trailer, int chapter, int frame) {
  if (chapter < 1 || chapter > 9) return;
  ChapterHashes& c = trailer.chapters[size_t(chapter)];
  if (!c.played || frame >= c.endFrame) return;
  c.endFrame = frame;
  c.open = false;
  c.hashes.resize(std::min(c.hashes.size(), size_t(frame / kHashInterval)));
}

std::vector<uint8_t> EncodeTrailer(const ReplayTrailer& trailer) {
  std::vector<uint8_t> out;
  int32_t played = 0;
  for (const ChapterHashes& c : trailer.chapters) played += c.played ? 1 : 0;
  Put32(out, kMagic);
  Put32(out, played);
  for (int32_t chapter = 1; chapter <= 9; ++chapter) {
    const ChapterHashes& c = trailer.chapters[size_t(chapter)];
    if (!c.played) continue;
    Put32(out, chapter);
    Put32(out, c.endFrame);
    Put32(out, c.open ? 1 : 0);
    Put64(out, c.endHash);
    Put32(out, int32_t(c.hashes.size()));
    for (uint64_t h : c.hashes) Put64(out, h);
  }
  return out;
}

bool DecodeTrailer(const std::vector<uint8_t>& b, ReplayTrailer& out) {
  if (b.size() < 8 || GetI32(&b[0]) != kMagic) {
    if (!b.empty()) plat::DebugLine("replay verification block missing: unknown bytes after the chapters");
    return false;
  }
  int32_t played = GetI32(&b[4]);
  if (played < 0 || played > 9) return Damaged("chapter count");
  ReplayTrailer t;
  size_t pos = 8;
  int last = 0;
  for (int32_t i = 0; i < played; ++i)
    if (const char* why = ReadChapter(b, pos, last, t)) return Damaged(why);
  if (pos != b.size()) return Damaged("bytes after the last chapter");
  out = t;
  return true;
}

}  // namespace qv
