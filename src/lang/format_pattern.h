// A text built with printf directives ("%d位", "%02d分%02d秒"): recognised in a text as drawn
// (the numbers already filled in) and written again in a translation's form, so a screen that
// formats its own numbers still shows them in the player's language.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

class FormatPattern {
 public:
  // Nothing when the text holds no directive, or one this reader does not know.
  static std::optional<FormatPattern> Parse(std::string_view format);

  // The values the directives stand for in `text`, in the directives' order, when the whole
  // text is this pattern filled in.
  bool Match(std::string_view text, std::vector<std::string>& values) const;
  // The pattern filled in with values (numbers re-formatted by this pattern's directives; a
  // directive's n$ picks the value); a missing value is left empty.
  std::string Render(const std::vector<std::string>& values) const;

  int DirectiveCount() const;
  // Whether the index-th value Match gives is a text (%s) rather than a number.
  bool IsTextValue(size_t index) const;
  size_t LiteralLength() const;

 private:
  struct Piece {
    std::string literal;  // text, or the directive as written ("%02d") when `conversion` is set
    char conversion = 0;  // d i u x f s
    int argument = 0;     // which value it stands for
  };
  bool MatchFrom(size_t piece, std::string_view rest, std::vector<std::string>& values) const;
  std::vector<Piece> pieces_;
};

}  // namespace lang
