#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "persist/game_kinds.h"
#include "persist/scramble.h"
#include "persist/settings.h"
#include "platform/bytes.h"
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

TEST(Settings, DamagedFilesLoadSafely) {
  TempDir dir;
  SettingsRecord good;
  good.progress = 2;
  good.category = kSyosin;
  std::vector<uint8_t> body = EncodeSettings(good);

  // Short: the bytes it holds, defaults for the rest.
  SettingsRecord s;
  LoadSettings(s, WriteDamaged(dir, body, 1 + 28));
  EXPECT_EQ(s.progress, 2);
  EXPECT_EQ(s.name, "Calith");
  EXPECT_EQ(s.category, 1);  // offset 28 onwards missing: the default stays
  EXPECT_EQ(s.seVolume, 200);

  // Long: the extra bytes are ignored.
  LoadSettings(s, WriteDamaged(dir, body, 1 + 6616 + 500));
  EXPECT_EQ(EncodeSettings(s), body);

  // Out of range fields come back into range; an unterminated name ends in its field.
  struct Case {
    size_t offset;
    int32_t value;
    int32_t SettingsRecord::*field;
    int32_t expected;
  };
  const Case cases[] = {
      {28, 7, &SettingsRecord::category, 2},          {28, -3, &SettingsRecord::category, 0},
      {32, 55, &SettingsRecord::lives, 2},            {32, 99, &SettingsRecord::lives, 99},
      {36, 0, &SettingsRecord::practiceChapter, 1},   {36, 9, &SettingsRecord::practiceChapter, 5},
      {40, 17, &SettingsRecord::windowMode, 2},       {44, 5, &SettingsRecord::showFrameRate, 1},
      {48, 9999, &SettingsRecord::musicVolume, 250},  {52, -1, &SettingsRecord::seVolume, 0},
      {0, 1000, &SettingsRecord::progress, 7},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = body;
    PutI32(&bad[c.offset], c.value);
    LoadSettings(s, WriteDamaged(dir, bad, 1 + bad.size()));
    EXPECT_EQ(s.*(c.field), c.expected) << "offset " << c.offset << " value " << c.value;
  }
  std::vector<uint8_t> bad = body;
  std::fill(bad.begin() + 4, bad.begin() + 25, 'A');
  LoadSettings(s, WriteDamaged(dir, bad, 1 + bad.size()));
  EXPECT_EQ(s.name, std::string(20, 'A'));
  bad = body;
  bad[26] = 0x80;
  bad[27] = 0xFF;
  LoadSettings(s, WriteDamaged(dir, bad, 1 + bad.size()));
  EXPECT_EQ(s.hitDotAlways, 1);  // any mark reads as set; a file saves 0 or 1
  EXPECT_EQ(s.controlsCardSeen, 1);

  // Garbage: anything at all loads into range.
  std::vector<uint8_t> junk(6617);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = uint8_t(i * 131 + 7);
  std::string path = dir.path + "/System.zolb";
  plat::WriteFileAtomic(path, junk.data(), junk.size());
  LoadSettings(s, path);
  EXPECT_GE(s.category, 0);
  EXPECT_LE(s.category, 2);
  EXPECT_GE(s.windowMode, 0);
  EXPECT_LE(s.windowMode, 2);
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
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // A folder that cannot be written leaves the old file and reports the failure.
  EXPECT_FALSE(SaveSettings(s, dir.path + "/missing/System.zolb"));
}

}  // namespace
}  // namespace qv
