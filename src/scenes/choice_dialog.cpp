/*
 * Computes one left edge per frame and places the title, lines and choices from it, so they slide
 * as one block; the markers and key help stay put and only fade.
 */
#include "scenes/choice_dialog.h"

#include <algorithm>

#include "assets/text.h"
#include "platform/gfx.h"
#include "scenes/scene_draw.h"

namespace qv {

int DialogEdge(const DialogLayout& layout, int ch, bool leaving) {
  int offset = SlideOffset(ch, 60, 60);
  return (leaving ? 200 : layout.slideFrom) - offset;
}

void DrawChoiceDialog(const DialogLayout& layout, std::string_view title, int ch, bool leaving, int choice) {
  int x = DialogEdge(layout, ch, leaving);
  plat::SetBlend(plat::kBlendAlpha, 255);
  DrawText(x, 50, title, 2);
  for (const DialogLine& l : layout.lines) DrawText(x + l.dx, l.y, l.text, 1);
  for (const DialogLine& c : layout.choices) DrawText(x + 50, c.y, c.text, 2);
  // Coming in, the alpha is full at frame 26 (260 capped to 255); leaving, it falls twice as fast
  // and is 0 from frame 13.
  int a = leaving ? 255 - std::min(20 * ch, 255) : std::min(10 * ch, 255);
  plat::SetBlend(plat::kBlendAlpha, a);
  DrawKeyHelp("确认", "", "↑↓：选择");
  int y = layout.markerY + 50 * choice;
  DrawWhiteLine(layout.markerX1, y, layout.markerX2, y);
  DrawWhiteLine(layout.markerX1, y + 30, layout.markerX2, y + 30);
}

}  // namespace qv
