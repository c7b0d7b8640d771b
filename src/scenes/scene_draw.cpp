#include "scenes/scene_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "app/easing.h"
#include "assets/fonts.h"
#include "assets/text.h"
#include "lang/translate.h"
#include "platform/font.h"
#include "platform/text_lookup.h"

namespace qv {

void DrawText(double x, double y, std::string_view text, int fontEntry, uint32_t colour) {
  // An unknown font entry draws nothing instead of indexing outside Fonts.
  if (fontEntry < 0 || fontEntry >= kFontCount) return;
  plat::DrawString(x, y, text, colour, Fonts[fontEntry].handle);
}

void DrawOutline(int x1, int y1, int x2, int y2) { plat::DrawBox(x1, y1, x2, y2, kWhite, false); }

void DrawWhiteLine(int x1, int y1, int x2, int y2) { plat::DrawLine(x1, y1, x2, y2, kWhite, 1); }

namespace {

constexpr std::string_view kChoiceGap = "　";
constexpr int kFrameMargin = 4;  // between a framed word and its frame, left and right

// Where each choice stands in a row's text as drawn: the runs between full-width spaces, the
// ASCII spaces at their edges left out.
std::vector<std::pair<size_t, size_t>> ChoiceSpans(std::string_view drawn) {
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t at = 0; at < drawn.size();) {
    size_t gap = drawn.find(kChoiceGap, at);
    size_t a = at, b = gap == std::string_view::npos ? drawn.size() : gap;
    while (a < b && drawn[a] == ' ') ++a;
    while (b > a && drawn[b - 1] == ' ') --b;
    if (b > a) spans.emplace_back(a, b);
    at = gap == std::string_view::npos ? drawn.size() : gap + kChoiceGap.size();
  }
  return spans;
}

void FrameBetween(double left, double right, double y, int fontEntry) {
  DrawOutline(int(left) - kFrameMargin, int(y) - 2, int(right) + kFrameMargin, int(y) + Fonts[fontEntry].size + 5);
}

}  // namespace

std::pair<double, double> ChoiceBounds(double x, std::string_view choices, int chosen, int fontEntry) {
  if (fontEntry < 0 || fontEntry >= kFontCount) return {x, x};
  // Measured on the text as drawn: a translation's words are not where the original's are.
  std::string drawn(plat::LookUpText(choices));
  std::vector<std::pair<size_t, size_t>> spans = ChoiceSpans(drawn);
  if (chosen < 0 || chosen >= int(spans.size())) return {x, x};
  auto [from, to] = spans[size_t(chosen)];
  plat::Font font = Fonts[fontEntry].handle;
  std::string_view text(drawn);
  return {x + plat::StringWidth(text.substr(0, from), font), x + plat::StringWidth(text.substr(0, to), font)};
}

double WordEnd(double x, std::string_view word, int fontEntry) {
  if (fontEntry < 0 || fontEntry >= kFontCount) return x;
  return x + plat::StringWidth(word, Fonts[fontEntry].handle);
}

void DrawChoices(double x, double y, std::string_view choices, int chosen, int fontEntry) {
  DrawText(x, y, choices, fontEntry);
  auto [left, right] = ChoiceBounds(x, choices, chosen, fontEntry);
  if (right > left) FrameBetween(left, right, y, fontEntry);
}

void DrawWordFrame(double x, double y, std::string_view word, int fontEntry) {
  if (fontEntry >= 0 && fontEntry < kFontCount) FrameBetween(x, WordEnd(x, word, fontEntry), y, fontEntry);
}

int SlideOffset(int counter, int cap, int span) {
  // Halfway, with counter 15 and cap and span 30, t is 0.5 and the result 775; a cap below span
  // stops the slide short.
  double t = std::clamp(double(std::min(counter, cap)) / span, 0.0, 1.0);
  return int(800 * EaseOut5(t));
}

std::string Format(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  // Longer results are cut to 255 bytes plus the terminator.
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

std::string FormatDate(const std::array<int32_t, 6>& t) {
  return Format("%d年　%d月%d日　%d时%d分", t[0], t[1], t[2], t[3], t[4]);
}

std::string FormatBattleTime(int frames) {
  // At 60 frames a second, 3725 frames give 01分02秒08; the factor 1.65 keeps frame 59 at 97, within
  // two digits.
  return Format("%02d分%02d秒%02d", frames / 3600, frames % 3600 / 60, int((frames % 60) * 1.65));
}

void DrawRevealedRow(int n, double y, const std::vector<RowText>& texts) {
  int budget = 2 * n;
  for (size_t i = 0; budget > 0 && i < texts.size() && i < 4; ++i) {
    DrawText(texts[i].x, y, CodePagePrefix(lang::TranslateCopy(texts[i].text), budget), 1);
    budget -= CodePageLength(texts[i].text);
  }
}

}  // namespace qv
