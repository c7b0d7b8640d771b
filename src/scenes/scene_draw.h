// Drawing and formatting the screens share: white text in one of the four fonts, outlines,
// the right-to-left slide, dates and battle times, and the row reveal of the tables.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx.h"

namespace qv {

inline constexpr uint32_t kWhite = plat::Rgb(255, 255, 255);
inline constexpr uint32_t kBlack = plat::Rgb(0, 0, 0);

void DrawText(double x, double y, std::string_view text, int fontEntry, uint32_t colour = kWhite);
// A white rectangle outline one pixel thick, (x1, y1) to (x2, y2).
void DrawOutline(int x1, int y1, int x2, int y2);
void DrawWhiteLine(int x1, int y1, int x2, int y2);

// A row of choices drawn as one text, the choices apart by full-width spaces, with a frame
// around the chosen one measured on the words as drawn, so it fits them in every language.
void DrawChoices(double x, double y, std::string_view choices, int chosen, int fontEntry);
// Where the chosen choice of such a row, drawn at x, begins and ends as drawn (x, x when
// there is no such choice).
std::pair<double, double> ChoiceBounds(double x, std::string_view choices, int chosen, int fontEntry);
// Where a word drawn at x ends as drawn.
double WordEnd(double x, std::string_view word, int fontEntry);
// The frame around a word drawn at (x, y).
void DrawWordFrame(double x, double y, std::string_view word, int fontEntry);

// A screen's own clock, which types its texts and slides its labels in, stops counting here.
constexpr int kScreenClockCap = 99;

// 1 - (1 - t)^5 of t = min(counter, cap) / span clamped to 0..1, times 800, truncated: how
// far a slide has come.
int SlideOffset(int counter, int cap, int span);

// printf into a string; callers pass only their own format texts.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "%d年　%d月%d日　%d时%d分" of a saved time (year, month, day, hour, minute, second).
std::string FormatDate(const std::array<int32_t, 6>& t);
// The release battle's alive time: "%02d分%02d秒%02d" with hundredths from the frame count.
std::string FormatBattleTime(int frames);

// One text of a revealed row, at its x.
struct RowText {
  double x;
  std::string text;
};
// The tables' reveal: a budget of 2n code page bytes spent on the texts in order, at most
// four of them; a text starts only when the ones before it are complete.
void DrawRevealedRow(int n, double y, const std::vector<RowText>& texts);

}  // namespace qv
