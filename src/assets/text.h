// Number formatting and the menus' shared text routines. Text is UTF-8; the typewriter
// routines count as the game's double-byte code page does: two bytes for a full-width
// character, one for ASCII, so one full-width character appears per step.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

std::string FmtGrouped(int64_t v);

// Width of a UTF-8 text in code page bytes.
int CodePageLength(std::string_view text);
// The longest head of the text that fits in `bytes` code page bytes.
std::string_view CodePagePrefix(std::string_view text, int bytes);

void DrawTypedText(int n, double x, double y, std::string_view text);
// What the typewriter shows of each line after n steps (a line starts when the one before
// it is complete).
std::vector<std::string_view> TypedLineParts(int n, int maxLines, const std::vector<std::string>& lines);
void DrawTypedLines(int n, double x, double y0, int maxLines, const std::vector<std::string>& lines);
// The key-help line at the bottom right of a screen. Empty labels are left out; the prefix
// may be empty.
void DrawKeyHelp(std::string_view confirm, std::string_view cancel, std::string_view prefix);
std::string KeyHelpText(std::string_view confirm, std::string_view cancel, std::string_view prefix);
// Any key-help line, right-aligned with its cell's bottom at `bottom`.
void DrawKeyHelpLine(std::string_view text, double bottom, uint32_t colour);

struct TextPlace {
  int font = 0;  // index into Fonts
  double x = 0, y = 0;
};
// Where a key-help line goes, given its width in the menu font and in the small one: in the
// menu font when it fits the screen's width, else in the small font; right-aligned.
TextPlace PlaceKeyHelp(int menuWidth, int smallWidth, double bottom);
void DrawPair(std::string_view left, std::string_view right);

}  // namespace qv
