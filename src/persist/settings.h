// The settings record: options, progress, score history, statistics and achievement flags,
// kept in "Save/System.zolb" (a seed byte, then the 6616-byte record scrambled).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct HistoryEntry {
  int64_t score = 0;
  std::string name = "Calith";
  std::array<int32_t, 6> savedAt = {2014, 8, 15, 0, 0, 0};  // year, month, day, hour, min, sec
  int32_t valueA = 0;
  int32_t valueB = 0;
  bool operator==(const HistoryEntry&) const = default;
};

// How far the player has come: no name entered yet, then the story chapter reached (1..5),
// then the special chapter and the release battle opened.
enum Progress : int32_t {
  kProgressNoName = 0,
  kProgressFresh = 1,
  kProgressFinal = 5,
  kProgressSpecialOpen = 6,
  kProgressBattleOpen = 7,
};

struct SettingsRecord {
  static constexpr size_t kBytes = 6616;
  static constexpr int kCategories = 10;
  static constexpr int kHistoryRows = 10;
  static constexpr int kAchievements = 30;

  int32_t progress = kProgressNoName;
  std::string name = "Calith";
  uint8_t nameLength = 7;
  // Two bytes the record left reserved (zero in older files, which gives the defaults):
  uint8_t hitDotAlways = 0;      // 1: the player's hit centre is marked at every speed
  uint8_t controlsCardSeen = 0;  // 1: the controls card before a first game was shown
  int32_t category = 1;
  int32_t lives = 2;
  int32_t practiceChapter = 1;
  int32_t windowMode = 2;
  int32_t showFrameRate = 1;
  int32_t musicVolume = 250;
  int32_t seVolume = 200;
  std::array<std::array<HistoryEntry, kHistoryRows>, kCategories> history{};
  int32_t noShotClears = 0;
  int32_t playTime = 0;
  std::array<int32_t, kCategories> playCount{};
  std::array<int32_t, kCategories> clearCount{};
  std::array<int32_t, kCategories> continueCount{};
  std::array<uint8_t, kAchievements> achievements{};
  // In the record's two spare bytes after the flags (zero in older files: the default):
  uint8_t resumeGraceOff = 0;  // 1: resuming from the pause runs the game again at once
  bool operator==(const SettingsRecord&) const = default;
};

extern SettingsRecord Settings;

inline constexpr const char* kSettingsPath = "Save/System.zolb";
// Where a damaged settings file is kept, beside it, before the defaults replace it.
inline constexpr const char* kDamagedSuffix = ".damaged";

// The record's bytes as the file holds them (before scrambling).
std::vector<uint8_t> EncodeSettings(const SettingsRecord& s);
// The defaults overlaid with the bytes given (a short record keeps the defaults for the
// rest), then every field that indexes a table or counts something brought back into range.
// `inRange`, when given, tells whether every field already was.
SettingsRecord DecodeSettings(const uint8_t* bytes, size_t size, bool* inRange = nullptr);

// Fills `s` from the file, or with the defaults when there is none. A damaged file (cut
// short, too long, unreadable, or a field no game writes) is reported, moved aside to
// `path` + kDamagedSuffix and replaced by the defaults.
void LoadSettings(SettingsRecord& s, const std::string& path = kSettingsPath);
// Writes the file through a temporary file; false (and nothing changed, and the player
// told) on failure.
bool SaveSettings(const SettingsRecord& s, const std::string& path = kSettingsPath);

// One more play, clear or second of play time: a counter stops at the most it can hold.
void CountUp(int32_t& counter);

}  // namespace qv
