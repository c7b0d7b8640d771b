// The names the screens print for categories and chapters (the result codes' names are the
// game flow's ResultName).
#pragma once
#include <string_view>

namespace qv {

// "初心" .. "紫翼" for the categories 0..7; "" outside.
std::string_view CategoryName(int category);
// The replay list's short form: "解放-初" for "解放合战 - 初心" and so on.
std::string_view ShortCategoryName(int category);
// The result table's row names for the chapters 1..8.
std::string_view ChapterName(int chapter);
// "初心", "熟练", "狂气": the three difficulties of the start screens.
std::string_view DifficultyName(int difficulty);

}  // namespace qv
