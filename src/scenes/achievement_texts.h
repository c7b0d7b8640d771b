// The words of the achievement screen and of the special ending's pages, kept together so
// that they can be read and reviewed in one place.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/achievement_ids.h"

namespace qv {

constexpr int kAchievementCount = kAchievementIds;

struct AchievementText {
  std::string_view title;          // two characters (three for the gourmet)
  std::string_view name;           // what earned it
  std::string_view hint;           // shown while locked; empty: the name line
  std::vector<std::string> lines;  // shown once unlocked
};
const AchievementText& AchievementAt(int flag);
// The locked entry's line; the hidden battle's entry tells how to open it once every other
// achievement is there.
std::string_view AchievementHint(int flag, bool allOthersSet);

// One page of the special ending: its lines, the counter values where the reveal waits
// for confirm (each the end of a group of lines), and the value that ends the page.
struct EndingPage {
  std::vector<std::string> lines;
  std::vector<int> stops;
  int last;
};
constexpr int kExEndingPages = 4;
const EndingPage& ExEndingPage(int page);

}  // namespace qv
