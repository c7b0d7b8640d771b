// Which writing a text is in, for the language checks.
#pragma once
#include <string_view>

namespace lang {

// Whether the UTF-8 text holds a Chinese or Japanese character: a Han ideograph or kana.
// Full-width digits, letters, spaces and punctuation are layout, not language, and do not count.
bool HasChineseOrJapanese(std::string_view text);

}  // namespace lang
