#include "persist/records.h"

#include <utility>

#include "persist/name_codec.h"
#include "persist/settings.h"
#include "platform/platform.h"
#include "stage/game_flow.h"

namespace qv {

bool InsertHistory(int category, int64_t score, int32_t valueA, int32_t valueB) {
  if (category < 0 || category >= SettingsRecord::kCategories) return false;
  auto& table = Settings.history[size_t(category)];
  if (score <= table.back().score) return false;
  plat::LocalTime t = plat::NowLocal();
  HistoryEntry e;
  e.score = score;
  e.name = Settings.name;
  e.savedAt = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  e.valueA = valueA;
  e.valueB = valueB;
  table.back() = e;
  // Insertion sort, highest first; the new entry passes only strictly lower scores.
  for (size_t i = table.size() - 1; i > 0 && table[i].score > table[i - 1].score; --i)
    std::swap(table[i], table[i - 1]);
  return true;
}

namespace {

bool Condition(int flag) {
  switch (flag) {
    case 1: return game.current.hits == 0;
    case 16: case 17: case 18: return game.category == flag - 16;
    case 23: case 24: case 25:
      return game.category == flag - 19 && game.current.battleReleases >= 100;
    case 26: return game.noShot;
    case 27: return (Settings.noShotClears & 0x1F) == 0x1F;
    default: return true;
  }
}

}  // namespace

void UnlockAchievement(int flag) {
  if (game.replayPlayback || game.gameKind == kPractice) return;
  if (flag < 0 || flag >= SettingsRecord::kAchievements || !Condition(flag)) return;
  Settings.achievements[size_t(flag)] = 1;
}

bool AllAchievements() {
  for (int i = 0; i < 28; ++i)
    if (!Settings.achievements[size_t(i)]) return false;
  return true;
}

void SetName(const std::string& text) {
  uint8_t field[21];
  NameToField(text, field, sizeof field);
  Settings.name = NameFromField(field, sizeof field);
  Settings.nameLength = uint8_t(NameBytes(Settings.name));
}

}  // namespace qv
