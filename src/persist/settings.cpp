#include "persist/settings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/file_notices.h"
#include "persist/game_kinds.h"
#include "persist/name_codec.h"
#include "persist/play_rules.h"
#include "persist/scramble.h"
#include "platform/bytes.h"
#include "platform/files.h"

namespace qv {

SettingsRecord Settings;

namespace {

// Offsets of the record's fields.
constexpr size_t kProgress = 0, kName = 4, kNameLength = 25, kHitDotAlways = 26, kControlsCardSeen = 27,
                 kCategory = 28, kLives = 32, kPracticeChapter = 36, kWindowMode = 40, kShowFrameRate = 44,
                 kMusicVolume = 48, kSeVolume = 52, kHistory = 56, kNoShotClears = 6456, kPlayTime = 6460,
                 kPlayCount = 6464, kClearCount = 6504, kContinueCount = 6544,
                 kAchievementFlags = 6584, kResumeGraceOff = 6614;
constexpr size_t kEntryBytes = 64, kNameField = 21;
// One bit for each chapter a no-shot clear is kept for: chapter 1 to the special chapter.
constexpr int32_t kNoShotClearBits = (1 << (kChapterSpecial - kChapter1 + 1)) - 1;

void EncodeEntry(const HistoryEntry& e, uint8_t* p) {
  PutI64(p, e.score);
  NameToField(e.name, p + 8, kNameField);
  for (int i = 0; i < 6; ++i) PutI32(p + 32 + 4 * i, e.savedAt[size_t(i)]);
  PutI32(p + 56, e.valueA);
  PutI32(p + 60, e.valueB);
}

HistoryEntry DecodeEntry(const uint8_t* p) {
  HistoryEntry e;
  e.score = GetI64(p);
  e.name = NameFromField(p + 8, kNameField);
  for (int i = 0; i < 6; ++i) e.savedAt[size_t(i)] = GetI32(p + 32 + 4 * i);
  e.valueA = GetI32(p + 56);
  e.valueB = GetI32(p + 60);
  return e;
}

void PutCounts(uint8_t* p, const std::array<int32_t, 10>& v) {
  for (size_t i = 0; i < v.size(); ++i) PutI32(p + 4 * i, v[i]);
}

void GetCounts(const uint8_t* p, std::array<int32_t, 10>& v) {
  for (size_t i = 0; i < v.size(); ++i) v[i] = GetI32(p + 4 * i);
}

// A damaged file may hold anything; these fields index tables or set counts.
void BringIntoRange(SettingsRecord& s) {
  const SettingsRecord d;
  s.progress = std::clamp(s.progress, int32_t(kProgressNoName), int32_t(kProgressBattleOpen));
  s.category = std::clamp(s.category, int(kSyosin), int(kKyouki));
  if (!LivesGivenInRange(s.lives)) s.lives = d.lives;
  s.practiceChapter = std::clamp(s.practiceChapter, 1, 5);
  if (s.windowMode < 0 || s.windowMode > 2) s.windowMode = d.windowMode;
  s.showFrameRate = std::clamp(s.showFrameRate, 0, 1);
  s.musicVolume = std::clamp(s.musicVolume, 0, 250);
  s.seVolume = std::clamp(s.seVolume, 0, 250);
  for (uint8_t& a : s.achievements) a = a ? 1 : 0;
  s.hitDotAlways = s.hitDotAlways ? 1 : 0;
  s.controlsCardSeen = s.controlsCardSeen ? 1 : 0;
  s.resumeGraceOff = s.resumeGraceOff ? 1 : 0;
  // Counters only ever count up from zero, and the no-shot clears are one bit a chapter.
  s.noShotClears &= kNoShotClearBits;
  s.playTime = std::max(s.playTime, 0);
  for (auto* counts : {&s.playCount, &s.clearCount, &s.continueCount})
    for (int32_t& n : *counts) n = std::max(n, 0);
  for (auto& rows : s.history)
    for (HistoryEntry& e : rows) {
      e.score = std::max<int64_t>(e.score, 0);
      e.valueA = std::max(e.valueA, 0);
      e.valueB = std::max(e.valueB, 0);
    }
}

constexpr size_t kFileBytes = 1 + SettingsRecord::kBytes;  // the seed byte, then the record
constexpr const char* kDamagedNotice = "存档文件已损坏：已另存为 System.zolb.damaged，设置恢复为默认";
constexpr const char* kFailedSaveNotice = "存档保存失败";

// Why the bytes read are not a settings file as the game writes it; empty when they are.
std::string DamageOf(plat::ReadOutcome outcome, const std::vector<uint8_t>& file) {
  switch (outcome) {
    case plat::ReadOutcome::kRead: break;
    case plat::ReadOutcome::kTooLarge: return "longer than a settings file";
    default: return "cannot be read";
  }
  if (file.size() != kFileBytes) return "cut short at " + std::to_string(file.size()) + " bytes";
  return {};
}

// The damaged file is kept for the player (or whoever mends it) under its own name, so the
// defaults written later never take its place silently.
void SetAside(const std::string& path, const std::string& why) {
  std::string aside = path + kDamagedSuffix;
  bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
  plat::NoteDamagedFile("settings file " + path + " damaged (" + why + "): " +
                      (kept ? "kept as " + aside : "could not be kept aside") + ", defaults used",
                  kDamagedNotice);
}

}  // namespace

std::vector<uint8_t> EncodeSettings(const SettingsRecord& s) {
  std::vector<uint8_t> b(SettingsRecord::kBytes, 0);
  uint8_t* p = b.data();
  PutI32(p + kProgress, s.progress);
  NameToField(s.name, p + kName, kNameField);
  p[kNameLength] = s.nameLength;
  p[kHitDotAlways] = s.hitDotAlways;
  p[kControlsCardSeen] = s.controlsCardSeen;
  PutI32(p + kCategory, s.category);
  PutI32(p + kLives, s.lives);
  PutI32(p + kPracticeChapter, s.practiceChapter);
  PutI32(p + kWindowMode, s.windowMode);
  PutI32(p + kShowFrameRate, s.showFrameRate);
  PutI32(p + kMusicVolume, s.musicVolume);
  PutI32(p + kSeVolume, s.seVolume);
  for (size_t c = 0; c < s.history.size(); ++c)
    for (size_t r = 0; r < s.history[c].size(); ++r)
      EncodeEntry(s.history[c][r], p + kHistory + (c * 10 + r) * kEntryBytes);
  PutI32(p + kNoShotClears, s.noShotClears);
  PutI32(p + kPlayTime, s.playTime);
  PutCounts(p + kPlayCount, s.playCount);
  PutCounts(p + kClearCount, s.clearCount);
  PutCounts(p + kContinueCount, s.continueCount);
  std::copy(s.achievements.begin(), s.achievements.end(), p + kAchievementFlags);
  p[kResumeGraceOff] = s.resumeGraceOff;
  return b;
}

SettingsRecord DecodeSettings(const uint8_t* bytes, size_t size, bool* inRange) {
  std::vector<uint8_t> b = EncodeSettings(SettingsRecord{});
  std::copy(bytes, bytes + std::min(size, b.size()), b.begin());
  const uint8_t* p = b.data();
  SettingsRecord s;
  s.progress = GetI32(p + kProgress);
  s.name = NameFromField(p + kName, kNameField);
  s.nameLength = p[kNameLength];
  s.hitDotAlways = p[kHitDotAlways];
  s.controlsCardSeen = p[kControlsCardSeen];
  s.category = GetI32(p + kCategory);
  s.lives = GetI32(p + kLives);
  s.practiceChapter = GetI32(p + kPracticeChapter);
  s.windowMode = GetI32(p + kWindowMode);
  s.showFrameRate = GetI32(p + kShowFrameRate);
  s.musicVolume = GetI32(p + kMusicVolume);
  s.seVolume = GetI32(p + kSeVolume);
  for (size_t c = 0; c < s.history.size(); ++c)
    for (size_t r = 0; r < s.history[c].size(); ++r)
      s.history[c][r] = DecodeEntry(p + kHistory + (c * 10 + r) * kEntryBytes);
  s.noShotClears = GetI32(p + kNoShotClears);
  s.playTime = GetI32(p + kPlayTime);
  GetCounts(p + kPlayCount, s.playCount);
  GetCounts(p + kClearCount, s.clearCount);
  GetCounts(p + kContinueCount, s.continueCount);
  std::copy(p + kAchievementFlags, p + kAchievementFlags + s.achievements.size(), s.achievements.begin());
  s.resumeGraceOff = p[kResumeGraceOff];
  SettingsRecord read = s;
  BringIntoRange(s);
  if (inRange) *inRange = s == read;
  return s;
}

void LoadSettings(SettingsRecord& s, const std::string& path) {
  s = SettingsRecord{};
  std::vector<uint8_t> file;
  plat::ReadOutcome outcome = plat::ReadFileUpTo(path, file, kFileBytes);
  if (outcome == plat::ReadOutcome::kMissing) return;  // a first start
  std::string why = DamageOf(outcome, file);
  if (why.empty()) {
    std::vector<uint8_t> body(file.begin() + 1, file.end());
    ApplyKeystream(file[0], body.data(), body.size());
    bool inRange = false;
    SettingsRecord read = DecodeSettings(body.data(), body.size(), &inRange);
    if (inRange) {
      s = read;
      return;
    }
    why = "a field out of range";
  }
  SetAside(path, why);
}

bool SaveSettings(const SettingsRecord& s, const std::string& path) {
  std::vector<uint8_t> file(1 + SettingsRecord::kBytes);
  file[0] = DrawSeedByte();
  std::vector<uint8_t> body = EncodeSettings(s);
  ApplyKeystream(file[0], body.data(), body.size());
  std::copy(body.begin(), body.end(), file.begin() + 1);
  if (plat::WriteFileAtomic(path, file.data(), file.size())) return true;
  plat::NoteFailedSave("cannot save the settings to " + path, kFailedSaveNotice);
  return false;
}

void CountUp(int32_t& counter) {
  if (counter < INT32_MAX) counter += 1;
}

}  // namespace qv
