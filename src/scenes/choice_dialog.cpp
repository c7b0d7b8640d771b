#include "scenes/choice_dialog.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/text.h"
#include "platform/gfx.h"
#include "scenes/scene_draw.h"

namespace qv {
namespace {

constexpr int kChoicesDx = 50;
constexpr int kChoiceFont = 2;
constexpr int kLineFont = 1;

// A line that stands beside the choices starts clear of the widest choice as drawn, a space
// or so after it: a translation's choice may be longer than the room the original's left.
// Lines above or below the choices keep their places.
int LineX(const DialogLayout& layout, const DialogLine& line) {
  const FontEntry& choiceFont = Fonts[kChoiceFont];
  int widest = 0;
  bool beside = false;
  for (const DialogLine& c : layout.choices) {
    widest = std::max(widest, plat::StringWidth(c.text, choiceFont.handle));
    beside = beside || (line.y < c.y + choiceFont.size && c.y < line.y + Fonts[kLineFont].size);
  }
  return beside ? std::max(line.dx, kChoicesDx + widest + choiceFont.size) : line.dx;
}

}  // namespace

int DialogEdge(const DialogLayout& layout, int ch, bool leaving) {
  int offset = SlideOffset(ch, 60, 60);
  return (leaving ? 200 : layout.slideFrom) - offset;
}

void DrawChoiceDialog(const DialogLayout& layout, std::string_view title, int ch, bool leaving, int choice) {
  int x = DialogEdge(layout, ch, leaving);
  plat::SetBlend(plat::kBlendAlpha, 255);
  DrawText(x, 50, title, 2);
  for (const DialogLine& l : layout.lines) DrawText(x + LineX(layout, l), l.y, l.text, kLineFont);
  for (const DialogLine& c : layout.choices) DrawText(x + kChoicesDx, c.y, c.text, kChoiceFont);
  int a = leaving ? 255 - std::min(20 * ch, 255) : std::min(10 * ch, 255);
  plat::SetBlend(plat::kBlendAlpha, a);
  DrawKeyHelp("确认", "", "↑↓：选择");
  int y = layout.markerY + 50 * choice;
  DrawWhiteLine(layout.markerX1, y, layout.markerX2, y);
  DrawWhiteLine(layout.markerX1, y + 30, layout.markerX2, y + 30);
}

}  // namespace qv
