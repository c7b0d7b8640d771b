#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "persist/game_kinds.h"
#include "persist/scramble.h"
#include "persist/settings.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/file_notices.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv {
namespace {

TEST(Settings, EncodesTheRecordAtItsOffsets) {
  SettingsRecord s;
  s.progress = 5;
  s.category = kKyouki;
  s.seVolume = 125;
  s.history[3][9].score = 0x0102030405060708LL;
  s.history[3][9].name = "Noxa";
  s.playTime = 77;
  s.achievements[29] = 1;
  s.controlsCardSeen = 1;
  std::vector<uint8_t> b = EncodeSettings(s);
  ASSERT_EQ(b.size(), 6616u);
  EXPECT_EQ(GetI32(&b[0]), 5);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[4])), "Calith");
  EXPECT_EQ(b[25], 7);
  EXPECT_EQ(b[26], 0);  // the hit centre only while slow
  EXPECT_EQ(b[27], 1);  // the controls card was shown
  EXPECT_EQ(b[6614], 0);  // the resume grace on
  EXPECT_EQ(b[6615], 0);
  s.resumeGraceOff = 1;
  EXPECT_EQ(EncodeSettings(s)[6614], 1);
  EXPECT_EQ(EncodeSettings(s).size(), 6616u);
  EXPECT_EQ(DecodeSettings(EncodeSettings(s).data(), 6616).resumeGraceOff, 1);
  std::vector<uint8_t> odd = EncodeSettings(s);
  odd[6614] = 7;  // damage reads as "off", a plain yes or no
  EXPECT_EQ(DecodeSettings(odd.data(), odd.size()).resumeGraceOff, 1);
  EXPECT_EQ(GetI32(&b[28]), 2);
  EXPECT_EQ(GetI32(&b[40]), 2);  // windowMode default: ask
  EXPECT_EQ(GetI32(&b[52]), 125);
  size_t entry = 56 + (3 * 10 + 9) * 64;
  EXPECT_EQ(GetI64(&b[entry]), 0x0102030405060708LL);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[entry + 8])), "Noxa");
  EXPECT_EQ(GetI32(&b[entry + 32]), 2014);
  EXPECT_EQ(GetI32(&b[6460]), 77);
  EXPECT_EQ(b[6584 + 29], 1);
}

TEST(Settings, FileRoundTripsThroughScrambling) {
  TempDir dir;
  SettingsRecord s;
  s.progress = 3;
  s.name = "かりす";  // kept as code page 932 in the file
  s.lives = kInfiniteLives;
  s.musicVolume = 130;  // in range but not a multiple of 25: kept
  s.history[0][0].score = 123456789;
  s.continueCount[6] = 4;
  std::string path = dir.path + "/System.zolb";
  ASSERT_TRUE(SaveSettings(s, path));
  std::vector<uint8_t> file;
  ASSERT_TRUE(plat::ReadFile(path, file));
  EXPECT_EQ(file.size(), 6617u);
  std::vector<uint8_t> plain = EncodeSettings(s);
  EXPECT_NE(std::vector<uint8_t>(file.begin() + 1, file.end()), plain);  // scrambled on disk
  SettingsRecord back;
  LoadSettings(back, path);
  EXPECT_EQ(EncodeSettings(back), plain);
  EXPECT_EQ(back.name, "かりす");
  EXPECT_EQ(back.musicVolume, 130);
  EXPECT_EQ(back.lives, 99);
}

TEST(Settings, MissingFileGivesDefaults) {
  SettingsRecord s;
  s.progress = 4;
  LoadSettings(s, "/nonexistent/System.zolb");
  EXPECT_EQ(EncodeSettings(s), EncodeSettings(SettingsRecord{}));
}

// Writes `record` scrambled as the game would, then cuts or extends the file.
std::string WriteDamaged(const TempDir& dir, std::vector<uint8_t> body, size_t keep) {
  uint8_t seed = 0x37;
  ApplyKeystream(seed, body.data(), body.size());
  std::vector<uint8_t> file{seed};
  file.insert(file.end(), body.begin(), body.end());
  file.resize(keep, 0xEE);
  std::string path = dir.path + "/System.zolb";
  plat::WriteFileAtomic(path, file.data(), file.size());
  return path;
}

TEST(Settings, OutOfRangeFieldsComeBackIntoRange) {
  SettingsRecord good;
  good.progress = 2;
  good.category = kSyosin;
  std::vector<uint8_t> body = EncodeSettings(good);
  bool inRange = false;
  EXPECT_EQ(EncodeSettings(DecodeSettings(body.data(), body.size(), &inRange)), body);
  EXPECT_TRUE(inRange);

  // Every field that indexes a table or counts something; an unterminated name ends in its
  // field. Counters only count up, so a negative one is damage (offsets: play time 6460,
  // play counts from 6464, the first history score 56, its values 112 and 116).
  struct Case {
    size_t offset;
    int32_t value;
    int32_t SettingsRecord::*field;
    int32_t expected;
  };
  const Case cases[] = {
      {28, 7, &SettingsRecord::category, 2},          {28, -3, &SettingsRecord::category, 0},
      {32, 55, &SettingsRecord::lives, 2},            {36, 0, &SettingsRecord::practiceChapter, 1},
      {36, 9, &SettingsRecord::practiceChapter, 5},   {40, 17, &SettingsRecord::windowMode, 2},
      {44, 5, &SettingsRecord::showFrameRate, 1},     {48, 9999, &SettingsRecord::musicVolume, 250},
      {52, -1, &SettingsRecord::seVolume, 0},         {0, 1000, &SettingsRecord::progress, 7},
      {6460, -5, &SettingsRecord::playTime, 0},       {6456, 0x7FF, &SettingsRecord::noShotClears, 0x3F},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = body;
    PutI32(&bad[c.offset], c.value);
    SettingsRecord s = DecodeSettings(bad.data(), bad.size(), &inRange);
    EXPECT_EQ(s.*(c.field), c.expected) << "offset " << c.offset << " value " << c.value;
    EXPECT_FALSE(inRange) << "offset " << c.offset;
  }
  std::vector<uint8_t> bad = body;
  PutI32(&bad[6464 + 4 * 3], INT32_MIN);
  PutI64(&bad[56], -1);
  PutI32(&bad[116], -9);
  SettingsRecord s = DecodeSettings(bad.data(), bad.size(), &inRange);
  EXPECT_EQ(s.playCount[3], 0);
  EXPECT_EQ(s.history[0][0].score, 0);
  EXPECT_EQ(s.history[0][0].valueB, 0);
  EXPECT_FALSE(inRange);
  bad = body;
  std::fill(bad.begin() + 4, bad.begin() + 25, 'A');
  EXPECT_EQ(DecodeSettings(bad.data(), bad.size()).name, std::string(20, 'A'));
  bad = body;
  bad[26] = 0x80;
  bad[27] = 0xFF;
  s = DecodeSettings(bad.data(), bad.size(), &inRange);
  EXPECT_EQ(s.hitDotAlways, 1);  // any mark reads as set; a file saves 0 or 1
  EXPECT_EQ(s.controlsCardSeen, 1);
  EXPECT_FALSE(inRange);

  // The largest values play can reach are in range; counting on from them stops there.
  SettingsRecord full;
  full.playTime = INT32_MAX;
  full.clearCount[2] = INT32_MAX;
  full.lives = 99;
  std::vector<uint8_t> most = EncodeSettings(full);
  s = DecodeSettings(most.data(), most.size(), &inRange);
  EXPECT_TRUE(inRange);
  CountUp(s.playTime);
  CountUp(s.clearCount[2]);
  EXPECT_EQ(s.playTime, INT32_MAX);
  EXPECT_EQ(s.clearCount[2], INT32_MAX);
}

TEST(Settings, ADamagedFileIsKeptAsideReportedAndReplacedByTheDefaults) {
  TempDir dir;
  SettingsRecord good;
  good.progress = 5;
  good.achievements[4] = 1;
  good.playTime = 3600;
  std::vector<uint8_t> body = EncodeSettings(good);
  std::vector<uint8_t> outOfRange = body;
  PutI32(&outOfRange[28], 7);
  std::vector<uint8_t> junk(6616);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 131 + 7);
  struct Case {
    const char* what;
    std::vector<uint8_t> body;
    size_t keep;
  };
  const Case cases[] = {
      {"cut to 3000 bytes", body, 3000}, {"cut to 29 bytes", body, 29},     {"empty", body, 0},
      {"500 bytes too long", body, 1 + 6616 + 500}, {"a field out of range", outOfRange, 6617},
      {"garbage", junk, 6617},
  };
  std::string path = dir.path + "/System.zolb", aside = path + ".damaged";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::ClearNotices();
    plat::ClearDebugHistory();
    WriteDamaged(dir, c.body, c.keep);
    std::vector<uint8_t> damaged;
    ASSERT_TRUE(plat::ReadFile(path, damaged));
    SettingsRecord s = good;
    LoadSettings(s, path);
    EXPECT_EQ(s, SettingsRecord{});
    EXPECT_FALSE(std::filesystem::exists(path));
    std::vector<uint8_t> kept;
    EXPECT_TRUE(plat::ReadFile(aside, kept));
    EXPECT_EQ(kept, damaged);
    ASSERT_EQ(plat::DebugHistory().size(), 1u);
    EXPECT_NE(plat::DebugHistory()[0].find("kept as " + aside), std::string::npos) << plat::DebugHistory()[0];
    EXPECT_NE(plat::CurrentNotice().find("System.zolb.damaged"), std::string::npos);
  }

  // A file the game wrote loads as it was, and nothing is reported.
  plat::ClearNotices();
  plat::ClearDebugHistory();
  ASSERT_TRUE(SaveSettings(good, path));
  SettingsRecord s;
  LoadSettings(s, path);
  EXPECT_EQ(s, good);
  EXPECT_TRUE(plat::DebugHistory().empty());
  EXPECT_EQ(plat::CurrentNotice(), "");

  // A file that never ends is read no further than a settings file goes.
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  LoadSettings(s, path);
  EXPECT_EQ(s, SettingsRecord{});
  EXPECT_TRUE(std::filesystem::is_symlink(aside));
  plat::ClearNotices();
}

TEST(Settings, SaveReplacesTheFileWhole) {
  TempDir dir;
  std::string path = dir.path + "/System.zolb";
  SettingsRecord s;
  s.progress = 1;
  ASSERT_TRUE(SaveSettings(s, path));
  s.progress = 6;
  ASSERT_TRUE(SaveSettings(s, path));
  SettingsRecord back;
  LoadSettings(back, path);
  EXPECT_EQ(back.progress, 6);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1) << "no temporary left";
  // A folder that cannot be written leaves the old file and tells the player.
  plat::ClearNotices();
  EXPECT_FALSE(SaveSettings(s, dir.path + "/missing/System.zolb"));
  EXPECT_EQ(plat::CurrentNotice(), "存档保存失败");
  plat::ClearNotices();
}

}  // namespace
}  // namespace qv
