#include <gtest/gtest.h>

#include <cstdint>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/play_rules.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/scramble.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv {
namespace {

struct ReplayFile : ::testing::Test {
  TempDir dir;
  char old[4096] = {};
  void SetUp() override {
    ASSERT_TRUE(getcwd(old, sizeof old));
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    plat::MakeDir("Replay");
    ClearReplayLists();
  }
  void TearDown() override { ASSERT_EQ(chdir(old), 0); }

  static ReplayHeader Sample() {
    ReplayHeader h;
    h.name = "桜";
    h.category = kKyouki;
    h.gameKind = kMainStory;
    h.startChapter = 1;
    h.startLives = 9;
    h.continues = 1;
    h.totalScore = 12345678901LL;
    h.slowType = 1;
    h.seedBase = 4242;
    h.savedAt = {2026, 12, 18, 10, 20, 30};
    h.tag = ReplayHeader::kTag;
    h.chapters[1].chapterNo = 1;
    h.chapters[1].score = 777;
    h.chapters[1].killCount = 33;
    return h;
  }
  // Recorded entries for chapters 1 and 3.
  static void Record() {
    replay.replayFrames[1] = {0, 5, 9};
    replay.replayMasks[1] = {0, 16, 17};
    replay.replayCursor[1] = 3;
    replay.replayFrames[3] = {0};
    replay.replayMasks[3] = {256};
    replay.replayCursor[3] = 1;
  }
  std::vector<uint8_t> File(int slot) {
    std::vector<uint8_t> f;
    plat::ReadFile(ReplayPath(slot), f);
    return f;
  }
  void Write(int slot, const std::vector<uint8_t>& f) {
    plat::WriteFileAtomic(ReplayPath(slot), f.data(), f.size());
  }
};

TEST_F(ReplayFile, HeaderBlocksAndScramblingRoundTrip) {
  Record();
  ReplayHeader h = Sample();
  ASSERT_TRUE(SaveReplay(h, 7));
  std::vector<uint8_t> f = File(7);
  // Spelt out, not taken from replay_format.h: the name and the tag are what saved replays
  // rely on, so a change of the constants must show here.
  EXPECT_EQ(ReplayPath(7), "Replay/ZOLB02_Rep_07.zolb");
  // seed byte, header, chapter 1 (4 + 4 + 4 x 4 + 4 x 4), chapter 3 (4 + 4 + 2 x 4 + 2 x 4)
  EXPECT_EQ(f.size(), 1 + 656 + 40 + 24u);
  std::vector<uint8_t> plain = EncodeReplayHeader(h);
  EXPECT_NE(std::vector<uint8_t>(f.begin() + 1, f.begin() + 657), plain);
  std::vector<uint8_t> unscrambled(f.begin() + 1, f.begin() + 657);
  ApplyKeystream(f[0], unscrambled.data(), unscrambled.size());
  EXPECT_EQ(unscrambled, plain);
  EXPECT_EQ(GetI32(&plain[88]), 763);
  EXPECT_EQ(GetI32(&f[657]), 1);
  EXPECT_EQ(GetI32(&f[661]), 3);

  ClearReplayLists();
  ASSERT_TRUE(LoadReplay(7));
  EXPECT_EQ(EncodeReplayHeader(replayHeader), plain);
  EXPECT_EQ(replayHeader.name, "桜");
  EXPECT_EQ(replay.recordedCount[1], 3);
  EXPECT_EQ(replay.replayFrames[1].size(), 4u);  // with the trailing entry
  EXPECT_EQ(replay.replayMasks[3][0], 256);
  EXPECT_EQ(replay.recordedCount[2], 0);

  ReplayHeader shown;
  ReadReplayHeader(shown, 7);
  EXPECT_TRUE(shown.IsReplay());
  EXPECT_EQ(shown.totalScore, 12345678901LL);
}

TEST_F(ReplayFile, SecondSaveReplacesAndTrailerIsIgnoredByTheReader) {
  Record();
  ASSERT_TRUE(SaveReplay(Sample(), 3));
  ReplayHeader h = Sample();
  h.totalScore = 5;
  ReplayTrailer hashes;
  NoteChapterFrame(hashes, 1, 1300, [] { return uint64_t(77); });
  std::vector<uint8_t> trailer = EncodeTrailer(hashes);
  ASSERT_TRUE(SaveReplay(h, 3, trailer));
  ASSERT_TRUE(LoadReplay(3));
  EXPECT_EQ(replayHeader.totalScore, 5);
  EXPECT_EQ(replay.recordedCount[1], 3);
  EXPECT_EQ(ReadReplayTrailer(3), trailer);
  for (const auto& e : std::filesystem::directory_iterator("Replay"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(ReplayFile, DamagedFilesLoadSafely) {
  Record();
  ASSERT_TRUE(SaveReplay(Sample(), 1));
  std::vector<uint8_t> good = File(1);

  // Short header: an empty slot.
  Write(2, std::vector<uint8_t>(good.begin(), good.begin() + 300));
  EXPECT_FALSE(LoadReplay(2));
  ReplayHeader shown;
  ReadReplayHeader(shown, 2);
  EXPECT_FALSE(shown.IsReplay());
  EXPECT_EQ(shown.startLives, 2);

  // Cut inside a chapter block: refused whole, so that no part of a replay plays as if it
  // were all of it.
  for (size_t cut : {good.size() - 6, good.size() - 20, size_t(1 + 656 + 3)}) {
    Write(2, std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(cut)));
    EXPECT_FALSE(LoadReplay(2)) << cut;
    EXPECT_EQ(replay.recordedCount[1], 0) << cut;
    ReadReplayHeader(shown, 2);
    EXPECT_FALSE(shown.IsReplay()) << cut;
  }

  // A huge or negative N: nothing allocated or read past the file, and the file refused.
  for (int32_t n : {0x7FFFFFFE, 0x7FFFFFFF, -1, -7}) {
    std::vector<uint8_t> bad = good;
    PutI32(&bad[661], n);
    Write(2, bad);
    EXPECT_FALSE(LoadReplay(2)) << n;
    EXPECT_EQ(replay.recordedCount[1], 0) << n;
    EXPECT_TRUE(replay.replayFrames[1].empty()) << n;
  }

  // Out-of-range header fields: the slot counts as empty.
  auto withField = [&](size_t offset, int32_t v) {
    std::vector<uint8_t> body(good.begin() + 1, good.begin() + 657);
    ApplyKeystream(good[0], body.data(), body.size());
    PutI32(&body[offset], v);
    ApplyKeystream(good[0], body.data(), body.size());
    std::vector<uint8_t> f = good;
    std::copy(body.begin(), body.end(), f.begin() + 1);
    return f;
  };
  // A crafted file must not reach arithmetic that overflows: every field that feeds a sum, a
  // count or a lives step is bounded to what a game can write (record k's fields from
  // 96 + 56k: lives at start +40, hits +20, kills +32, battle frames +48, the score's high
  // word +12).
  constexpr size_t kRecord1 = 96 + 56;
  const std::pair<size_t, int32_t> bad[] = {
      {24, 8},  {24, -1}, {28, 5},  {32, 0},  {32, 9},  {36, 10}, {36, -1}, {96 + 56 * 4, 10},
      {40, -1}, {60, 100000}, {60, -5},
      {kRecord1 + 40, INT32_MIN}, {kRecord1 + 40, 100}, {kRecord1 + 20, -1}, {kRecord1 + 32, INT32_MAX},
      {kRecord1 + 48, INT32_MAX}, {kRecord1 + 12, 0x7FFFFFFF}, {96 + 56 * 9 + 28, kMostChapterCount + 1},
  };
  for (auto [offset, v] : bad) {
    Write(4, withField(offset, v));
    ReadReplayHeader(shown, 4);
    EXPECT_FALSE(shown.IsReplay()) << offset << "=" << v;
    EXPECT_FALSE(LoadReplay(4)) << offset << "=" << v;
    EXPECT_EQ(replay.recordedCount[1], 0);
  }
  Write(4, withField(36, 99));  // unlimited lives are in range
  ReadReplayHeader(shown, 4);
  EXPECT_TRUE(shown.IsReplay());

  // Garbage and a missing file, each loaded over a good replay: neither leaves any of it,
  // only the default header and empty lists.
  Write(5, std::vector<uint8_t>(5000, 0xA5));
  ReadReplayHeader(shown, 5);
  EXPECT_FALSE(shown.IsReplay());
  for (int slot : {5, 6}) {
    ASSERT_TRUE(LoadReplay(1));
    ASSERT_EQ(replay.recordedCount[1], 3);
    EXPECT_FALSE(LoadReplay(slot)) << slot;
    EXPECT_FALSE(replayHeader.IsReplay()) << slot;
    EXPECT_EQ(replayHeader.startLives, 2) << slot;
    EXPECT_EQ(replayHeader.chapters[1].chapterNo, 0) << slot;
    EXPECT_EQ(replay.recordedCount[1], 0) << slot;
    EXPECT_TRUE(replay.replayFrames[1].empty()) << slot;
  }
}

TEST_F(ReplayFile, EveryChapterAtTheMostLivesPlayCanHoldLoads) {
  // 9 lives given and every chapter before cleared without a miss: each chapter starts with
  // a life more than the one before. One more than that is no game's.
  ReplayHeader h = Sample();
  for (int c = 1; c < kChapterSlots; ++c) {
    h.chapters[size_t(c)].chapterNo = c;
    h.chapters[size_t(c)].livesAtStart = kMostLivesGiven + (c - 1);
    replay.replayFrames[size_t(c)] = {0};
    replay.replayMasks[size_t(c)] = {0};
    replay.replayCursor[size_t(c)] = 1;
  }
  ASSERT_TRUE(SaveReplay(h, 3));
  ASSERT_TRUE(LoadReplay(3));
  EXPECT_EQ(replayHeader.chapters[5].livesAtStart, 13);
  EXPECT_EQ(replayHeader.chapters[9].livesAtStart, 17);
  for (int c = 1; c < kChapterSlots; ++c) {
    ReplayHeader over = h;
    over.chapters[size_t(c)].livesAtStart += 1;
    EXPECT_FALSE(HeaderInRange(over)) << c;
  }
  // Each mode's own start: its categories and chapters, as the mode sets them.
  struct Start {
    int kind, category, chapter;
    bool ok;
  };
  const Start starts[] = {
      {kMainStory, kKyouki, kChapterFinal, true},  {kMainStory, kTokubetu, 1, false},
      {kMainStory, kSyosin, kChapterSpecial, false}, {kPractice, kSyosin, 4, true},
      {kSpecialChapter, kTokubetu, kChapterSpecial, true}, {kSpecialChapter, kKyouki, kChapterSpecial, false},
      {kReleaseBattle, kBattleKyouki, kChapterRelease, true}, {kReleaseBattle, kKyouki, kChapterRelease, false},
      {kReleaseBattle, kBattleSyosin, kChapter1, false}, {kPurpleWing, kSiyoku, kChapterPurpleWing, true},
      {kPurpleWing, kSiyoku, kChapterRelease, false},
  };
  for (const Start& s : starts) {
    ReplayHeader m = Sample();
    m.gameKind = s.kind;
    m.category = s.category;
    m.startChapter = s.chapter;
    EXPECT_EQ(HeaderInRange(m), s.ok) << s.kind << " " << s.category << " " << s.chapter;
  }
  // A record is the chapter of its own number, or empty.
  ReplayHeader moved = Sample();
  moved.chapters[2] = moved.chapters[1];
  EXPECT_FALSE(HeaderInRange(moved));
}

TEST_F(ReplayFile, TemporariesOfInterruptedSavesNeverBlockAndStaleOnesAreCleared) {
  Record();
  std::filesystem::create_directories(ReplayPath(8) + ".tmp");  // an older build's name
  for (const char* name : {".tmp.Ab3dE9", ".tmp.zzzzzz"}) std::ofstream(ReplayPath(8) + name) << "half";
  std::filesystem::create_directories(ReplayPath(8) + ".tmp.folder");
  ASSERT_TRUE(SaveReplay(Sample(), 8));
  EXPECT_TRUE(LoadReplay(8));
  // The kill was long ago for one of them; the other may be a save still being written.
  auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(ReplayPath(8) + ".tmp.Ab3dE9", old);
  std::ofstream(ReplayPath(7) + ".tmp") << "an older build's";
  std::filesystem::last_write_time(ReplayPath(7) + ".tmp", old);
  plat::ClearStaleTemporaries("Replay");
  EXPECT_FALSE(std::filesystem::exists(ReplayPath(8) + ".tmp.Ab3dE9"));
  EXPECT_FALSE(std::filesystem::exists(ReplayPath(7) + ".tmp"));
  EXPECT_TRUE(std::filesystem::exists(ReplayPath(8) + ".tmp.zzzzzz"));
  EXPECT_TRUE(std::filesystem::is_directory(ReplayPath(8) + ".tmp.folder"));
  EXPECT_TRUE(std::filesystem::exists(ReplayPath(8)));
  // An empty file is written too (no bytes to hand to the system).
  ASSERT_TRUE(plat::WriteFileAtomic("Replay/empty", nullptr, 0));
  EXPECT_EQ(std::filesystem::file_size("Replay/empty"), 0u);
  // A slot that never ends is read no further than a replay can go, and refused.
  std::filesystem::create_symlink("/dev/zero", ReplayPath(9));
  EXPECT_FALSE(LoadReplay(9));
}

TEST_F(ReplayFile, SlotsOfOneHundredOrMoreAreRefused) {
  plat::ClearDebugHistory();
  ReplayHeader h;
  EXPECT_FALSE(SaveReplay(Sample(), 100));
  EXPECT_FALSE(LoadReplay(250));
  ReadReplayHeader(h, 100);
  EXPECT_EQ(plat::DebugHistory(), (std::vector<std::string>{"Rep指定丢失", "Rep指定丢失", "Rep指定丢失"}));
  EXPECT_FALSE(std::filesystem::exists(ReplayPath(100)));
}

}  // namespace
}  // namespace qv
