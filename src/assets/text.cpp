#include "assets/text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "assets/fonts.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "lang/translate.h"
#include "platform/gfx.h"

namespace qv {
namespace {

constexpr uint32_t kWhite = plat::Rgb(255, 255, 255);
constexpr int kMenuFont = 1, kSmallFont = 0;
constexpr double kKeyHelpRight = 794, kKeyHelpLeft = 6;  // a small margin from the screen's edges
constexpr double kKeyHelpBottom = 598;

// Bytes of the UTF-8 character at i, and its width in the code page.
void NextChar(std::string_view s, size_t i, size_t& utf8Bytes, int& cpBytes) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // A stray continuation byte or an invalid lead byte counts as one byte, so the walk moves
  // forward on malformed text too.
  utf8Bytes = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  // A character cut off by the end of the text shrinks to the bytes left, which keeps the
  // three-byte decoding below from reading past the end.
  if (i + utf8Bytes > s.size()) utf8Bytes = s.size() - i;
  if (utf8Bytes == 1) {
    cpBytes = 1;
    return;
  }
  char32_t cp = 0;
  // Only three-byte characters are decoded, because the half-width katakana lie in that range; the
  // others keep cp 0 and count as two bytes.
  if (utf8Bytes == 3)
    cp = char32_t(c & 0x0F) << 12 | char32_t(s[i + 1] & 0x3F) << 6 | char32_t(s[i + 2] & 0x3F);
  cpBytes = (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;  // half-width katakana are single bytes
}

void DrawWhite(double x, double y, std::string_view text) {
  plat::DrawString(x, y, text, kWhite, Fonts[1].handle);
}

}  // namespace

std::string FmtGrouped(int64_t v) {
  // For 1000005 the groups are a = 5, d = 0, f = 1 and g = 0. The highest nonzero group picks the
  // format and the lower ones are padded to three digits, giving 1,000,005.
  int64_t a = v - (v / 1000) * 1000;
  int64_t d = (v / 1000) % 1000;
  int64_t f = (v / 1000000) % 1000;
  int32_t g = int32_t(v / 1000000000);
  char buf[64];
  if (g != 0)
    std::snprintf(buf, sizeof buf, "%" PRId32 ",%03" PRId64 ",%03" PRId64 ",%03" PRId64, g, f, d, a);
  else if (f != 0)
    std::snprintf(buf, sizeof buf, "%" PRId64 ",%03" PRId64 ",%03" PRId64, f, d, a);
  else if (d != 0)
    std::snprintf(buf, sizeof buf, "%" PRId64 ",%03" PRId64, d, a);
  else
    std::snprintf(buf, sizeof buf, "%" PRId64, a);
  return buf;
}

int CodePageLength(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size();) {
    size_t u;
    int w;
    NextChar(text, i, u, w);
    n += w;
    i += u;
  }
  return n;
}

std::string_view CodePagePrefix(std::string_view text, int bytes) {
  size_t i = 0;
  int used = 0;
  while (i < text.size()) {
    size_t u;
    int w;
    NextChar(text, i, u, w);
    // A character that does not fit whole is left out: with 3 bytes allowed, two full-width
    // characters yield only the first.
    if (used + w > bytes) break;
    used += w;
    i += u;
  }
  return text.substr(0, i);
}

// The typewriter cuts the translated text: a part of an original would match no translation.
void DrawTypedText(int n, double x, double y, std::string_view text) {
  std::string shown = lang::TranslateCopy(text);
  DrawWhite(x, y, CodePagePrefix(shown, 2 * n));
}

std::vector<std::string_view> TypedLineParts(int n, int maxLines, const std::vector<std::string>& lines) {
  std::vector<std::string_view> parts;
  int budget = 2 * n;
  for (int i = 0; budget > 0 && i < maxLines && i < int(lines.size()); ++i) {
    parts.push_back(CodePagePrefix(lines[size_t(i)], budget));
    // The whole line is charged even if only part of it was shown, which takes the budget to zero
    // or below and ends the loop. With n = 5 the budget is 10, so a first line of 8 bytes leaves 2
    // for the second.
    budget -= CodePageLength(lines[size_t(i)]);
  }
  return parts;
}

void DrawTypedLines(int n, double x, double y0, int maxLines, const std::vector<std::string>& lines) {
  std::vector<std::string> shown;
  for (const std::string& line : lines) shown.push_back(lang::TranslateCopy(line));
  std::vector<std::string_view> parts = TypedLineParts(n, maxLines, shown);
  for (size_t i = 0; i < parts.size(); ++i) DrawWhite(x, y0 + 30 * double(i), parts[i]);
}

std::string KeyHelpText(std::string_view confirm, std::string_view cancel, std::string_view prefix) {
  // Built from translated pieces: the whole line, with the player's keys in it, is in no catalogue.
  std::string t = lang::TranslateCopy(prefix);
  auto part = [&t](int button, std::string_view label) {
    t += lang::TranslateCopy("　") + PadName(KeyConfig.padBit[button] - 3) + lang::TranslateCopy("、") +
         KeyName(KeyConfig.keyCode[button]) + lang::TranslateCopy("：");
    t += lang::Translate(label);
  };
  if (!confirm.empty()) part(kBtnConfirm, confirm);
  if (!cancel.empty()) part(kBtnCancel, cancel);
  return t;
}

TextPlace PlaceKeyHelp(int menuWidth, int smallWidth, double bottom) {
  // The usable width is 794 - 6 = 788. A 700 wide line in the menu font starts at x = 94, while
  // one too wide even in the small font is held at x = 6 and runs off to the right.
  bool fits = menuWidth <= kKeyHelpRight - kKeyHelpLeft;
  TextPlace p;
  p.font = fits ? kMenuFont : kSmallFont;
  p.x = std::max(kKeyHelpLeft, kKeyHelpRight - (fits ? menuWidth : smallWidth));
  p.y = bottom - kFontSizes[p.font];
  return p;
}

void DrawKeyHelpLine(std::string_view text, double bottom, uint32_t colour) {
  if (text.empty()) return;
  TextPlace p = PlaceKeyHelp(plat::StringWidth(text, Fonts[kMenuFont].handle),
                             plat::StringWidth(text, Fonts[kSmallFont].handle), bottom);
  plat::DrawString(p.x, p.y, text, colour, Fonts[p.font].handle);
}

void DrawKeyHelp(std::string_view confirm, std::string_view cancel, std::string_view prefix) {
  DrawKeyHelpLine(KeyHelpText(confirm, cancel, prefix), kKeyHelpBottom, kWhite);
}

void DrawPair(std::string_view left, std::string_view right) {
  std::string t = lang::TranslateCopy(left);
  t += lang::Translate("　　　　　");
  t += lang::Translate(right);
  DrawWhite(100, 110, t);
}

}  // namespace qv
