#include "scenes/labels.h"

#include <array>

#include "persist/game_kinds.h"

namespace qv {
namespace {

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int i) {
  return i >= 0 && i < int(N) ? names[size_t(i)] : std::string_view();
}

constexpr std::array<std::string_view, kCategoryCount> kCategory = {
    "初心", "熟练", "狂气", "特别", "解放合战 - 初心", "解放合战 - 熟练", "解放合战 - 狂气", "紫翼"};
constexpr std::array<std::string_view, kCategoryCount> kShortCategory = {
    "初心", "熟练", "狂气", "特别", "解放-初", "解放-熟", "解放-狂", "紫翼"};
constexpr std::array<std::string_view, 9> kChapter = {"",       "第一章", "第二章",   "第三章", "第四章",
                                                      "最终章", "特别章", "解放合战", "紫翼"};

}  // namespace

std::string_view CategoryName(int category) { return Pick(kCategory, category); }
std::string_view ShortCategoryName(int category) { return Pick(kShortCategory, category); }
std::string_view ChapterName(int chapter) { return Pick(kChapter, chapter); }
// Difficulties share the category table; a number above kKyouki becomes -1 so that it yields an
// empty name, not that of a later category.
std::string_view DifficultyName(int difficulty) { return Pick(kCategory, difficulty <= kKyouki ? difficulty : -1); }

}  // namespace qv
