#include "persist/replay_file.h"

#include <algorithm>
#include <cstdio>

#include "input/key_config.h"
#include "persist/game_kinds.h"
#include "persist/name_codec.h"
#include "persist/play_rules.h"
#include "persist/replay_lists.h"
#include "persist/scramble.h"
#include "persist/settings.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/file_notices.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace qv {

ReplayHeader replayHeader;

namespace {

constexpr const char* kBadSlot = "Rep指定丢失";
// Byte offsets in the unscrambled header. The ten chapter records end at 96 + 10 x 56 = 656, the
// header's size. kTag here is a position, while ReplayHeader::kTag is the value stored there.
constexpr size_t kName = 0, kCategory = 24, kGameKind = 28, kStartChapter = 32, kStartLives = 36,
                 kContinues = 40, kTotalScore = 48, kSlowType = 56, kSeedBase = 60, kSavedAt = 64,
                 kTag = 88, kChapters = 96;

bool SlotOk(int slot) {
  if (slot >= 0 && slot < kReplaySlots) return true;
  plat::DebugLine(kBadSlot);
  return false;
}

// Reads the file's chapter blocks from `pos`; returns where the last whole block ended.
size_t ReadBlocks(const std::vector<uint8_t>& f, size_t pos, ReplayLists* lists) {
  for (int n = 0; n < 10; ++n) {
    if (pos + 8 > f.size()) break;
    // A block is the chapter number, a count, then count + 1 frames and count + 1 masks, four
    // bytes each. A count of 2 makes 8 + 12 + 12 = 32 bytes.
    int32_t chapter = GetI32(&f[pos]);
    int32_t count = GetI32(&f[pos + 4]);
    // Breaking here leaves pos at the start of the refused block, which is how the start of a
    // trailer is found.
    if (chapter < 1 || chapter > 9 || count < 0) break;
    // N comes from the file: never trust it beyond what the file holds.
    size_t entries = size_t(count) + 1;
    // Dividing the bytes left by the 8 that each entry takes avoids a product that could overflow.
    // The check on pos + 8 above keeps the subtraction from wrapping.
    if (entries > (f.size() - pos - 8) / 8) break;
    size_t frames = pos + 8, masks = frames + 4 * entries;
    if (lists) {
      auto& fr = lists->replayFrames[size_t(chapter)];
      auto& ms = lists->replayMasks[size_t(chapter)];
      for (size_t i = 0; i < entries; ++i) {
        fr.push_back(GetI32(&f[frames + 4 * i]));
        ms.push_back(GetI32(&f[masks + 4 * i]));
      }
      // The trailing entry is in the lists but not counted: a block with count 2 pushes three
      // entries into empty lists and leaves two for playback.
      lists->recordedCount[size_t(chapter)] = int(fr.size()) - 1;
    }
    pos = masks + 4 * entries;
  }
  return pos;
}

// The header of a file, unscrambled; false when the file is shorter than a header.
bool ReadHeader(const std::vector<uint8_t>& f, ReplayHeader& h) {
  if (f.size() < 1 + ReplayHeader::kBytes) return false;
  std::vector<uint8_t> body(f.begin() + 1, f.begin() + 1 + ReplayHeader::kBytes);
  // The seed byte itself is stored plain. The same call scrambles in SaveReplay and unscrambles
  // here.
  ApplyKeystream(f[0], body.data(), body.size());
  h = DecodeReplayHeader(body.data());
  return true;
}

constexpr const char* kDamagedNotice = "录像文件已损坏，无法播放";
constexpr const char* kFailedSaveNotice = "录像保存失败";

// Why a slot's file is not a replay as the game writes it ("" when it is one, or there is
// none): too long, cut short, a header no game writes, the last recorded chapter without its
// buttons, or bytes after the chapters that are no verification block.
std::string DamageOf(plat::ReadOutcome outcome, const std::vector<uint8_t>& f, ReplayHeader& h) {
  if (outcome == plat::ReadOutcome::kMissing) return {};
  if (outcome == plat::ReadOutcome::kTooLarge) return "longer than a replay";
  if (outcome != plat::ReadOutcome::kRead) return "cannot be read";
  if (!ReadHeader(f, h)) return "shorter than its header";
  if (!HeaderInRange(h)) return "a header field out of range";
  ReplayLists lists;
  size_t end = ReadBlocks(f, 1 + ReplayHeader::kBytes, &lists);
  // The chapter a game ended in was played from its first frame, so its buttons were saved;
  // a file cut between chapter blocks loses the last ones first.
  int last = kChapterSlots - 1;
  while (last > 0 && h.chapters[size_t(last)].chapterNo == 0) --last;
  if (last > 0 && lists.replayFrames[size_t(last)].empty())
    return "the buttons of chapter " + std::to_string(last) + " are missing";
  ReplayTrailer trailer;
  if (end != f.size() && !DecodeTrailer(std::vector<uint8_t>(f.begin() + std::ptrdiff_t(end), f.end()), trailer))
    return "cut short, or bytes after the chapters";
  return {};
}

// Reads a slot's file and its header; false when there is no whole replay there (a damaged
// one is reported, and told to the player once).
bool ReadReplay(int slot, std::vector<uint8_t>& f, ReplayHeader& h) {
  std::string path = ReplayPath(slot);
  plat::ReadOutcome outcome = plat::ReadFileUpTo(path, f, kMostReplayBytes);
  std::string why = DamageOf(outcome, f, h);
  if (why.empty()) return outcome == plat::ReadOutcome::kRead;
  // The replay browser reads its page again at every visit: each damage is told once.
  plat::DebugLineOnce("replay " + path + " damaged (" + why + "): not played");
  plat::ShowNoticeOnce(kDamagedNotice);
  return false;
}

}  // namespace

std::string ReplayPath(int slot) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Replay/%s_Rep_%02d.zolb", kReplayFileStem, slot);
  return buf;
}

std::vector<uint8_t> EncodeReplayHeader(const ReplayHeader& h) {
  std::vector<uint8_t> b(ReplayHeader::kBytes, 0);
  // Twenty name bytes and the terminator; bytes 21..23 stay zero from the fill above.
  NameToField(h.name, &b[kName], 21);
  PutI32(&b[kCategory], h.category);
  PutI32(&b[kGameKind], h.gameKind);
  PutI32(&b[kStartChapter], h.startChapter);
  PutI32(&b[kStartLives], h.startLives);
  PutI32(&b[kContinues], h.continues);
  PutI64(&b[kTotalScore], h.totalScore);
  b[kSlowType] = uint8_t(h.slowType);
  PutI32(&b[kSeedBase], h.seedBase);
  for (size_t i = 0; i < 6; ++i) PutI32(&b[kSavedAt + 4 * i], h.savedAt[i]);
  PutI32(&b[kTag], h.tag);
  for (size_t c = 0; c < 10; ++c) EncodeChapterRecord(h.chapters[c], &b[kChapters + c * ChapterRecord::kBytes]);
  return b;
}

// Needs 656 readable, unscrambled bytes and checks no values; callers pass the result to
// HeaderInRange before using it.
ReplayHeader DecodeReplayHeader(const uint8_t* p) {
  ReplayHeader h;
  h.name = NameFromField(p + kName, 21);
  h.category = GetI32(p + kCategory);
  h.gameKind = GetI32(p + kGameKind);
  h.startChapter = GetI32(p + kStartChapter);
  h.startLives = GetI32(p + kStartLives);
  h.continues = GetI32(p + kContinues);
  h.totalScore = GetI64(p + kTotalScore);
  h.slowType = int8_t(p[kSlowType]);
  h.seedBase = GetI32(p + kSeedBase);
  for (size_t i = 0; i < 6; ++i) h.savedAt[i] = GetI32(p + kSavedAt + 4 * i);
  h.tag = GetI32(p + kTag);
  for (size_t c = 0; c < 10; ++c) h.chapters[c] = DecodeChapterRecord(p + kChapters + c * ChapterRecord::kBytes);
  return h;
}

namespace {

// The score has no rule of its own to bound it: far beyond any real play, and low enough
// that the sum over ten chapters cannot overflow.
constexpr int64_t kMaxScore = 1'000'000'000'000'000;
bool CountInRange(int32_t n) { return n >= 0 && n <= kMostChapterCount; }

// Record `index` is the chapter of that number, or empty; its lives at start are what play
// can hold when that chapter starts.
bool RecordInRange(const ChapterRecord& r, int index) {
  bool counts = CountInRange(r.hits) && CountInRange(r.springCount) && CountInRange(r.absorbCount) &&
                CountInRange(r.killCount) && CountInRange(r.kaihouCount) && CountInRange(r.battleReleases) &&
                CountInRange(r.battleFrames);
  return (r.chapterNo == 0 || r.chapterNo == index) && r.score >= 0 && r.score <= kMaxScore &&
         r.rank < kResultCount && counts && LivesAtChapterStartInRange(index, r.livesAtStart);
}

// The start values as the mode sets them: its categories, its chapters, the lives given.
bool StartInRange(const ReplayHeader& h) {
  if (h.gameKind < 0 || h.gameKind >= kGameKindCount) return false;
  ModeStart m = ModeStartRules(h.gameKind);
  return h.category >= m.firstCategory && h.category <= m.lastCategory && h.startChapter >= m.firstChapter &&
         h.startChapter <= m.lastChapter && LivesGivenInRange(h.startLives);
}

}  // namespace

bool HeaderInRange(const ReplayHeader& h) {
  for (int c = 0; c < kChapterSlots; ++c)
    if (!RecordInRange(h.chapters[size_t(c)], c)) return false;
  return StartInRange(h) && h.continues >= 0 && h.totalScore >= 0 && h.seedBase >= 0 && h.seedBase <= kSeedRange &&
         (h.slowType == 0 || h.slowType == 1);
}

bool SaveReplay(const ReplayHeader& header, int slot, const std::vector<uint8_t>& trailer) {
  if (!SlotOk(slot)) return false;
  std::vector<uint8_t> f;
  f.push_back(DrawSeedByte());
  std::vector<uint8_t> body = EncodeReplayHeader(header);
  ApplyKeystream(f[0], body.data(), body.size());
  f.insert(f.end(), body.begin(), body.end());
  auto put = [&f](int32_t v) {
    uint8_t b[4];
    PutI32(b, v);
    f.insert(f.end(), b, b + 4);
  };
  for (int c = 1; c <= 9; ++c) {
    int n = replay.replayCursor[size_t(c)];
    if (n == 0) continue;
    const auto& frames = replay.replayFrames[size_t(c)];
    const auto& masks = replay.replayMasks[size_t(c)];
    put(c);
    put(n);
    // The trailing entry repeats the last one; readers never play it.
    for (int i = 0; i < n; ++i) put(frames[size_t(i)]);
    put(frames[size_t(n) - 1]);
    for (int i = 0; i < n; ++i) put(masks[size_t(i)]);
    put(masks[size_t(n) - 1]);
  }
  f.insert(f.end(), trailer.begin(), trailer.end());
  if (plat::WriteFileAtomic(ReplayPath(slot), f.data(), f.size())) return true;
  plat::NoteFailedSave("cannot save the replay " + ReplayPath(slot), kFailedSaveNotice);
  return false;
}

bool LoadReplay(int slot) {
  if (!SlotOk(slot)) return false;
  // A missing or damaged file plays as an empty slot: defaults and no input.
  replayHeader = ReplayHeader{};
  ClearReplayLists();
  std::vector<uint8_t> f;
  ReplayHeader h;
  if (!ReadReplay(slot, f, h)) return false;
  replayHeader = h;
  ReadBlocks(f, 1 + ReplayHeader::kBytes, &replay);
  return true;
}

void ReadReplayHeader(ReplayHeader& header, int slot) {
  header = ReplayHeader{};
  if (!SlotOk(slot)) return;
  std::vector<uint8_t> f;
  ReplayHeader h;
  if (ReadReplay(slot, f, h)) header = h;
}

std::vector<uint8_t> ReadReplayTrailer(int slot) {
  std::vector<uint8_t> f;
  ReplayHeader h;
  if (slot < 0 || slot >= kReplaySlots || !ReadReplay(slot, f, h)) return {};
  size_t end = ReadBlocks(f, 1 + ReplayHeader::kBytes, nullptr);
  return std::vector<uint8_t>(f.begin() + std::ptrdiff_t(end), f.end());
}

}  // namespace qv
