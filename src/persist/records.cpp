#include "persist/records.h"

#include <utility>

#include "persist/name_codec.h"
#include "persist/settings.h"
#include "platform/platform.h"

namespace qv {

bool InsertHistory(int category, int64_t score, int32_t valueA, int32_t valueB) {
  if (category < 0 || category >= SettingsRecord::kCategories) return false;
  auto& table = Settings.history[size_t(category)];
  // The table is kept sorted, so its last entry is the lowest. If that is 500, a score of 500 is
  // refused and 501 replaces it.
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

void SetAchievement(int flag) {
  if (flag < 0 || flag >= SettingsRecord::kAchievements) return;
  Settings.achievements[size_t(flag)] = 1;
}

void SetName(const std::string& text) {
  uint8_t field[21];
  NameToField(text, field, sizeof field);
  // Reading the field back gives memory the same cut or default name a file would return.
  Settings.name = NameFromField(field, sizeof field);
  Settings.nameLength = uint8_t(NameBytes(Settings.name));
}

}  // namespace qv
