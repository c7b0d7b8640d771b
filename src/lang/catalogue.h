// One language's texts, looked up by the game's original text. A text the catalogue does not
// know is shown as it is, so a missing or partial translation only leaves originals behind.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/format_pattern.h"

namespace lang {

class Catalogue {
 public:
  // Reads a PO file's text: its translated, non-fuzzy entries. Every problem met (a damaged
  // line, a translation whose directives do not fit its original) is added to `problems`.
  void Load(std::string_view poText, std::vector<std::string>& problems);
  void Add(const std::string& original, const std::string& translation, std::vector<std::string>& problems);
  void Clear();
  size_t Size() const { return exact_.size() + patterns_.size(); }

  // What to draw for a whole drawn text, looked up in this order: the text itself; a text
  // built with numbers, by its pattern ("%02d分%02d秒"); a text joined from known texts and
  // pieces in no Chinese or Japanese (a label and its number "残机：　3", a mark and a word
  // "■熟练", a name and a heading "ＱＶ的成绩"), each known text taken as long as it goes, and
  // ending, if need be, in a text built with numbers.
  // Otherwise the text unchanged. The view lives until the next call.
  std::string_view Translate(std::string_view text);

 private:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

  bool TranslateByPattern(std::string_view text, std::string& out) const;
  // `patternTail`: whether the rest of the text from an unknown word on may be a pattern.
  bool TranslateByPieces(std::string_view text, std::string& out, bool patternTail) const;
  // The length of the longest known text `rest` starts with (0: none), and its translation.
  size_t LongestKnownAt(std::string_view rest, const std::string** translation) const;

  Map exact_;
  std::vector<std::pair<FormatPattern, FormatPattern>> patterns_;  // the most specific first
  size_t longestOriginal_ = 0;
  // Texts found by pattern or head, and the ones found nowhere, so each is worked out once;
  // emptied when it grows large (a clock's text differs every frame).
  Map built_;
};

}  // namespace lang
