#include "replay_check.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "app/menu_system.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "persist/replay_lists.h"
#include "platform/files.h"
#include "stage/game_flow.h"
#include "stage/replay_header.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv::sim {

namespace {

// The buffer holds the longest case: about 90 characters of labels, 20 for the score and 11 for
// each of the nine ints make some 210. A new field has to fit in what is left.
std::string RecordText(const ChapterRecord& r) {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "score=%" PRId64 " rank=%d hits=%d springs=%d absorbed=%d kills=%d releases=%d lives=%d"
                " battleReleases=%d battleFrames=%d",
                r.score, int(r.rank), r.hits, r.springCount, r.absorbCount, r.killCount, r.kaihouCount,
                r.livesAtStart, r.battleReleases, r.battleFrames);
  return buf;
}

void PrintHeader(const char* what, int slot, const ReplayHeader& h) {
  std::printf("%s slot %d %s kind %d category %d start chapter %d lives %d continues %d seed %d score %" PRId64 "\n",
              what, slot, ReplayPath(slot).c_str(), h.gameKind, h.category, h.startChapter, h.startLives, h.continues,
              h.seedBase, h.totalScore);
}

// Where a chapter's values first differ; chapters in order, frames in order within one.
struct FirstDifference {
  int chapter = 0;
  int frame = 0;
  bool found = false;
  void Note(int c, int f) {
    // Keeps the earliest place whatever the order of calls: after chapter 3 frame 1200, chapter 3
    // frame 600 replaces it, and so does chapter 2 frame 5000.
    if (!found || c < chapter || (c == chapter && f < frame)) *this = {c, f, true};
  }
};

// The run stopped inside a chapter (a game saves only after its end): its record as it
// stood, unranked, so that it can be watched from and checked like the closed ones.
bool ChapterClosed(int c) { return game.chapterRecords[size_t(c)].chapterNo != 0; }
// The range is tested before ChapterClosed indexes the records, so a chapter number outside 1 to 9
// simply counts as not open.
bool ChapterOpen(int c) { return c >= 1 && c <= 9 && !ChapterClosed(c); }

// A record carries no frame of its own, so a difference in it is placed at endFrame, the end of
// the chapter.
void CompareRecord(int c, const ChapterRecord& recorded, const ChapterRecord& replayed, int endFrame,
                   FirstDifference& first) {
  bool same = recorded == replayed;
  std::printf("chapter %d recorded %s\n", c, RecordText(recorded).c_str());
  std::printf("chapter %d replayed %s\n", c, RecordText(replayed).c_str());
  std::printf("chapter %d record %s\n", c, same ? "same" : "differs");
  if (!same) first.Note(c, endFrame);
}

// The hashes every 600 frames, then where the chapter ended (and, for a chapter the
// recording stopped in, the hash there).
void CompareHashes(int c, const ChapterHashes& recorded, const ChapterHashes& replayed, FirstDifference& first) {
  // Index 0 is the hash at frame 600, index 1 the one at 1200. The loop follows the recorded
  // hashes; surplus replayed ones are caught by the count test in Report.
  for (size_t i = 0; i < recorded.hashes.size(); ++i) {
    int frame = int(i + 1) * kHashInterval;
    uint64_t want = recorded.hashes[i];
    if (i >= replayed.hashes.size()) {
      std::printf("chapter %d hash %d %016" PRIx64 " not reached\n", c, frame, want);
    } else if (replayed.hashes[i] != want) {
      std::printf("chapter %d hash %d %016" PRIx64 " differs (replayed %016" PRIx64 ")\n", c, frame, want,
                  replayed.hashes[i]);
    } else {
      std::printf("chapter %d hash %d %016" PRIx64 " same\n", c, frame, want);
      continue;
    }
    first.Note(c, frame);
  }
  // A chapter missing on either side counts as different. The end hash is compared just for a
  // chapter recorded as open, and a difference is placed at the earlier end: 5000 against 4800
  // gives 4800.
  bool same = recorded.played && replayed.played && recorded.endFrame == replayed.endFrame &&
              (!recorded.open || recorded.endHash == replayed.endHash);
  std::printf("chapter %d end %d %s (replayed %d)\n", c, recorded.endFrame, same ? "same" : "differs",
              replayed.endFrame);
  if (!same) first.Note(c, std::min(recorded.endFrame, replayed.endFrame));
}

}  // namespace

// The game notes its own frames and hashes (NoteRecordedFrame), as every replay it saves
// carries them; the recorder only keeps the world of a pause, for a quit from it.
void GameRecorder::AfterFrame() {
  if (game.replayPlayback) return;
  if (!game.InGame) {
    if (started_ && !ended_.taken && ChapterOpen(game.chapter)) {
      ended_ = {true, game.chapter, replay.verifyHashes, game.current};
      MarkOpenChapter(ended_.trailer, game.chapter, stage.stageFrame, ReplayHash);
    }
    return;
  }
  started_ = true;
  slowType_ = game.unranked ? replayHeader.slowType : KeyConfig.slowType;
  bool still = stage.stageFrame == lastStageFrame_;
  if (still && !frozen_ && ChapterOpen(game.chapter)) {
    paused_ = {true, game.chapter, replay.verifyHashes, game.current};
    MarkOpenChapter(paused_.trailer, game.chapter, stage.stageFrame, ReplayHash);
  }
  frozen_ = still;
  lastStageFrame_ = stage.stageFrame;
}

int GameRecorder::Save(int slot) {
  if (!started_) {
    std::fprintf(stderr, "--record: no game was played\n");
    return 1;
  }
  // The game state is the watched replay's now: saving it would write its header with none
  // of the buttons of the game played before it.
  if (game.replayPlayback) {
    std::fprintf(stderr, "--record: the run's last game was a replay watched from the menus, not a game played\n");
    return 1;
  }
  ReplayHeader h;
  FillReplayHeader(h);
  // The slow type the game was played with: the run may have gone on to the key bindings.
  h.slowType = int8_t(slowType_);
  ReplayTrailer& t = replay.verifyHashes;
  int c = game.chapter;
  if (ChapterOpen(c)) {
    // Paused, or quit from the pause: the world as play left it (the pause dialog's requests
    // are no part of the game a replay plays).
    bool fromPause = paused_.taken && paused_.chapter == c && (frozen_ || !game.InGame);
    bool fromEnd = !fromPause && !game.InGame && ended_.taken && ended_.chapter == c;
    const Paused* left = fromPause ? &paused_ : fromEnd ? &ended_ : nullptr;
    h.chapters[size_t(c)] = left ? left->record : game.current;
    h.chapters[size_t(c)].chapterNo = c;
    if (left) t = left->trailer;
    else MarkOpenChapter(t, c, stage.stageFrame, ReplayHash);
  }
  if (!SaveReplay(h, slot, EncodeTrailer(t))) {
    std::fprintf(stderr, "--record: cannot write %s\n", ReplayPath(slot).c_str());
    return 1;
  }
  PrintHeader("record", slot, h);
  for (int ch = 1; ch <= 9; ++ch) {
    const ChapterHashes& hashes = t.chapters[size_t(ch)];
    if (h.chapters[size_t(ch)].chapterNo != 0)
      std::printf("chapter %d recorded %s\n", ch, RecordText(h.chapters[size_t(ch)]).c_str());
    if (!hashes.played) continue;
    for (size_t i = 0; i < hashes.hashes.size(); ++i)
      std::printf("chapter %d hash %zu %016" PRIx64 "\n", ch, (i + 1) * kHashInterval, hashes.hashes[i]);
    if (hashes.open) std::printf("chapter %d end %d %016" PRIx64 " open\n", ch, hashes.endFrame, hashes.endHash);
    else std::printf("chapter %d end %d\n", ch, hashes.endFrame);
  }
  return 0;
}

bool ReplayVerifier::Load(const std::string& path, std::string& error) {
  switch (plat::ReadFileUpTo(path, bytes_, kMostReplayBytes)) {
    case plat::ReadOutcome::kRead:
      if (!bytes_.empty()) return true;
      error = "--verify: " + path + " is empty";
      return false;
    case plat::ReadOutcome::kTooLarge: error = "--verify: " + path + " is longer than a replay can be"; return false;
    default: error = "--verify: cannot read " + path; return false;
  }
}

bool ReplayVerifier::Prepare(int chapterArg, std::string& error) {
  plat::MakeDir("Replay");
  for (int s = kReplaySlots - 1; s >= 0 && slot_ < 0; --s)
    if (!plat::FileExists(ReplayPath(s))) slot_ = s;
  if (slot_ < 0 || !plat::WriteFileAtomic(ReplayPath(slot_), bytes_.data(), bytes_.size()))
    return error = "--verify: no free replay slot in the work folder", false;
  ReadReplayHeader(header_, slot_);
  if (!header_.IsReplay()) return error = "--verify: not a replay, or a damaged one (the debug line above says where)", false;
  std::vector<uint8_t> trailer = ReadReplayTrailer(slot_);
  hasTrailer_ = DecodeTrailer(trailer, recorded_);
  if (!hasTrailer_) std::printf("no verification block: comparing the records only\n");
  if (header_.gameKind != kMainStory) {
    if (chapterArg != 0) return error = "--verify: --chapter is for main-story replays", false;
    chapter_ = header_.startChapter;
    return true;
  }
  chapter_ = chapterArg != 0 ? chapterArg : header_.startChapter;
  // As on the replay screen: only chapters the replay has a record of can be watched.
  if (chapter_ < 1 || chapter_ > 9 || header_.chapters[size_t(chapter_)].chapterNo == 0)
    return error = "--verify: chapter " + std::to_string(chapter_) + " was not recorded", false;
  return true;
}

// Needs the slot and chapter chosen by Prepare.
void ReplayVerifier::Start() { MenuSystem.RequestGame(header_.gameKind, chapter_, slot_); }

bool ReplayVerifier::ReachedEnd() {
  int c = game.chapter;
  if (c < 1 || c > 9) return true;
  const ChapterHashes& r = recorded_.chapters[size_t(c)];
  // Out of the game, the wait for a result is counted and capped, so an ending that never closes
  // its chapter cannot hold up the run.
  bool stoppedHere = hasTrailer_ && r.open;
  // An ending waits for the player before its result closes the chapter.
  if (!game.InGame) return stoppedHere || ChapterClosed(c) || ++resultWait_ > kResultWaitCap;
  if (!hasTrailer_) return false;
  // Past what was recorded (a replay that left the recorded game runs on otherwise).
  if (!r.played || stage.stageFrame > r.endFrame) return true;
  // With an end at frame 3000, an open chapter stops at 3000, as nothing more was recorded, while
  // a closed one may go on to 3001 so that its record can close.
  return stoppedHere && stage.stageFrame >= r.endFrame;
}

// Confirm alternates between down and up, since a button held throughout would count as a single
// press. During play it adds nothing, which leaves the input to the replay.
int ReplayVerifier::Buttons() {
  if (!started_ || done_ || game.InGame) return 0;
  tap_ = !tap_;
  return tap_ ? 1 << kBtnConfirm : 0;
}

void ReplayVerifier::Snapshot() {
  int c = game.chapter;
  if (!hasTrailer_ || c < 1 || c > 9) return;
  const ChapterHashes& r = recorded_.chapters[size_t(c)];
  // If the run did not stop exactly on the recorded end, openReached_ stays false and Report
  // compares against an empty record.
  if (!r.open || stage.stageFrame != r.endFrame) return;
  MarkOpenChapter(observed_, c, stage.stageFrame, ReplayHash);
  openRecord_ = game.current;
  openRecord_.chapterNo = c;
  openReached_ = true;
}

bool ReplayVerifier::AfterFrame() {
  if (done_) return true;
  if (!game.replayPlayback) return false;
  if (game.InGame) started_ = true;
  if (!started_) return false;
  // The frame is noted before the end test, so a hash due on the last frame is included. started_
  // stays set once the game is left, which lets the wait for the result go on.
  NoteChapterFrame(observed_, game.chapter, stage.stageFrame, ReplayHash);
  if (!ReachedEnd()) return false;
  Snapshot();
  done_ = true;
  return true;
}

void ReplayVerifier::BeforeTick() {
  if (done_ || !game.replayPlayback || !game.InGame) return;
  NoteChapterFrame(observed_, game.chapter, stage.stageFrame, ReplayHash);
}

void ReplayVerifier::Rewound(int frame) { RewindChapter(observed_, game.chapter, frame); }

int ReplayVerifier::Report() {
  PrintHeader("verify", slot_, header_);
  std::printf("watched from chapter %d\n", chapter_);
  // played collects differences in records, lengths and hash counts; first collects those in the
  // hashes. Rehash depends on played alone, so a replay whose hashes changed but whose play did
  // not can still be rehashed.
  FirstDifference first, played;
  for (int c = 1; c <= 9; ++c) {
    const ChapterRecord& rec = header_.chapters[size_t(c)];
    const ChapterHashes& rh = recorded_.chapters[size_t(c)];
    const ChapterHashes& oh = observed_.chapters[size_t(c)];
    if (c < chapter_) {
      if (rec.chapterNo != 0) std::printf("chapter %d kept %s\n", c, RecordText(rec).c_str());
      continue;
    }
    if (rec.chapterNo == 0 && !rh.played && !oh.played) continue;
    // An open chapter has no closed record to read, so the one Snapshot took is used.
    ChapterRecord got = rh.open ? (openReached_ ? openRecord_ : ChapterRecord{}) : game.chapterRecords[size_t(c)];
    CompareRecord(c, rec, got, rh.played ? rh.endFrame : oh.endFrame, played);
    if (hasTrailer_ && (rh.played != oh.played || rh.endFrame != oh.endFrame || rh.hashes.size() != oh.hashes.size()))
      played.Note(c, std::min(rh.endFrame, oh.endFrame));
    if (hasTrailer_) CompareHashes(c, rh, oh, first);
  }
  playedTheSame_ = hasTrailer_ && !played.found;
  // Merging keeps the earlier place: a hash that differs at 1200 wins over a record that differs
  // at 3000.
  if (played.found) first.Note(played.chapter, played.frame);
  if (!first.found) {
    std::printf("verify ok\n");
    return 0;
  }
  std::printf("verify failed: first difference at chapter %d frame %d\n", first.chapter, first.frame);
  return kVerifyMismatch;
}

int ReplayVerifier::Rehash(const std::string& path) {
  if (!playedTheSame_) {
    std::printf("rehash refused: the replay did not play as recorded\n");
    return kVerifyMismatch;
  }
  // Cuts the old trailer off the end by its length, read from the slot copy, and keeps the rest
  // byte for byte: 10000 bytes with a 400-byte trailer keep the first 9600. With no trailer
  // nothing is cut, but playedTheSame_ is false then and this is not reached.
  std::vector<uint8_t> file(bytes_.begin(), bytes_.end() - std::ptrdiff_t(ReadReplayTrailer(slot_).size()));
  std::vector<uint8_t> trailer = EncodeTrailer(observed_);
  file.insert(file.end(), trailer.begin(), trailer.end());
  if (!plat::WriteFileAtomic(path, file.data(), file.size())) {
    std::fprintf(stderr, "--rehash: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("rehashed %s\n", path.c_str());
  return 0;
}

}  // namespace qv::sim
