#include <gtest/gtest.h>

#include <unistd.h>

#include <initializer_list>

#include "objects/obj_list.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/replay_trailer.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "player/player.h"
#include "stage/game_flow.h"
#include "world/stage_state.h"
#include "world/world.h"
#include "world/world_hash.h"
#include "test_support.h"

namespace qv {
namespace {

ReplayTrailer Sample() {
  ReplayTrailer t;
  t.chapters[1] = {true, 2410, false, 0, {0x1111, 0x2222, 0x3333, 0x4444}};
  t.chapters[2] = {true, 12, false, 0, {}};
  t.chapters[5] = {true, 700, true, 0xFEEDFACECAFEBEEFull, {0x8000000000000001ull}};
  return t;
}

TEST(ReplayTrailer, RoundTripsAndTheChapterReaderStopsInFrontOfIt) {
  TempDir dir;
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  plat::MakeDir("Replay");
  ClearReplayLists();
  replay.replayFrames[1] = {0, 40};
  replay.replayMasks[1] = {16, 17};
  replay.replayCursor[1] = 2;
  ReplayHeader h;
  h.tag = ReplayHeader::kTag;
  h.startChapter = 1;
  std::vector<uint8_t> bytes = EncodeTrailer(Sample());
  ASSERT_TRUE(SaveReplay(h, 4, bytes));

  ASSERT_TRUE(LoadReplay(4));
  EXPECT_EQ(replay.recordedCount[1], 2);
  for (int c = 2; c <= 9; ++c) EXPECT_TRUE(replay.replayFrames[size_t(c)].empty()) << c;
  std::vector<uint8_t> back = ReadReplayTrailer(4);
  EXPECT_EQ(back, bytes);
  ReplayTrailer t;
  ASSERT_TRUE(DecodeTrailer(back, t));
  EXPECT_EQ(t, Sample());
  ASSERT_EQ(chdir(old), 0);
}

TEST(ReplayTrailer, DamagedOrMissingBlocksAreRefusedWithAMessage) {
  const std::vector<uint8_t> good = EncodeTrailer(Sample());
  auto with32 = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    PutI32(&b[at], v);
    return b;
  };
  // Offsets: magic 0, count 4, first chapter at 8 (chapter, end, open, end hash, count at 28).
  const std::vector<std::vector<uint8_t>> bad = {
      std::vector<uint8_t>(good.begin(), good.end() - 3),  // cut inside a hash
      std::vector<uint8_t>(good.begin(), good.begin() + 20),  // cut inside a chapter entry
      with32(4, 10),                                       // more chapters than exist
      with32(4, -1),
      with32(28, 0x7FFFFFFF),  // a huge hash count
      with32(28, -2),
      with32(8, 9),   // chapters out of order
      with32(8, 0),
      with32(16, 2),  // the open flag is 0 or 1
      with32(12, -5),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    plat::ClearDebugHistory();
    ReplayTrailer t = Sample();
    EXPECT_FALSE(DecodeTrailer(bad[i], t)) << i;
    EXPECT_EQ(t, Sample()) << i;  // untouched on failure
    ASSERT_EQ(plat::DebugHistory().size(), 1u) << i;
  }
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  ReplayTrailer t;
  EXPECT_FALSE(DecodeTrailer(longer, t));
  EXPECT_FALSE(DecodeTrailer({}, t));  // no block at all: nothing to report
  EXPECT_FALSE(DecodeTrailer({1, 2, 3, 4, 5, 6, 7, 8, 9}, t));
}

TEST(ReplayTrailer, HashesAreNotedOncePerIntervalAndClearedWithTheLists) {
  ResetWorld();
  ClearReplayLists();
  ReplayTrailer& t = replay.verifyHashes;
  for (int f = 0; f <= 1800; ++f) {
    stage.stageFrame = f;
    NoteChapterFrame(t, 1, f, ReplayHash);
    if (f == 1200) NoteChapterFrame(t, 1, f, ReplayHash);  // a frozen game shows the same frame again
  }
  const ChapterHashes& c = t.chapters[1];
  EXPECT_TRUE(c.played);
  EXPECT_EQ(c.endFrame, 1800);
  ASSERT_EQ(c.hashes.size(), 3u);
  EXPECT_NE(c.hashes[0], c.hashes[1]);  // the stage clock is part of the hash
  stage.stageFrame = 1200;
  EXPECT_EQ(c.hashes[1], ReplayHash());
  EXPECT_FALSE(t.chapters[2].played);
  NoteChapterFrame(t, 3, 500, ReplayHash);
  NoteChapterFrame(t, 3, 1300, ReplayHash);  // a script moved the clock past two multiples at once
  EXPECT_EQ(t.chapters[3].hashes.size(), 2u);
  NoteChapterFrame(t, 0, 600, ReplayHash);  // chapters outside 1..9 are never noted
  NoteChapterFrame(t, 10, 600, ReplayHash);
  EXPECT_FALSE(t.chapters[0].played);

  MarkOpenChapter(t, 2, 77, ReplayHash);
  EXPECT_TRUE(t.chapters[2].open);
  EXPECT_EQ(t.chapters[2].endFrame, 77);
  ClearReplayLists();
  EXPECT_EQ(replay.verifyHashes, ReplayTrailer{});
}

TEST(ReplayTrailer, TheReplayHashLeavesOutWhatAReplaySetsUpItself) {
  ResetWorld();
  ObjList_Push(&player);
  uint64_t base = ReplayHash(), world = WorldHash();
  // The continue count, the chapter watched from and the last request's arguments.
  game.continues = 3;
  game.startChapter = 2;
  transition.pendingChapter = 2;
  transition.pendingReplaySlot = 7;
  EXPECT_EQ(ReplayHash(), base);
  EXPECT_NE(WorldHash(), world);
  EXPECT_EQ(game.continues, 3);
  // Everything else that decides play counts, in both.
  for (int* value : {&game.lives, &game.startLives, &game.bloomPoints, &game.remainingTimeTotal, &player.barrierH}) {
    int kept = *value;
    *value += 1;
    EXPECT_NE(ReplayHash(), base);
    *value = kept;
  }
  ResetWorld();
}

}  // namespace
}  // namespace qv
