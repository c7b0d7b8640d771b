// Screen pictures: splash, title marks, menu icons, backdrop petals, the HUD frame and its
// parts, the warning emblem, the title band, achievement icons and the window icon.
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {

// Paints the flat interface pictures, each scaled from its cell or fixed to a known layout, using
// cairo paths plus shared glow, star and text helpers. Style gives the text calls a common bold
// base that callers then adjust, and Padlock is shared by the two kinds of icon that can be
// locked. Painters with several cells choose their look from the cell's index, and texts come
// mostly from the row. AddScreenPainters registers the painters under the names that rows use.
TextStyle Style(double size, Rgb fill, Rgb outline, double edge, bool serif = true) {
  TextStyle s;
  s.size = size;
  s.bold = true;
  s.family = serif ? "Noto Serif CJK JP" : "Noto Sans CJK JP";
  s.fill = fill;
  s.outline = outline;
  s.outlineWidth = edge;
  return s;
}

// Fills from the current origin to w, h. The pattern can be released at the end because the
// context holds its own reference while it is the source.
void VerticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Splash(const Cell& c) {
  cairo_t* cr = c.cr;
  VerticalGradient(cr, c.w, c.h, {0.02, 0.02, 0.06}, {0.08, 0.04, 0.14});
  double x = c.w / 2.0, y = c.h * 0.42;
  RadialGlow(cr, x, y, 0, 170, {0.5, 0.35, 0.9}, 0.25);
  // Radii 90, 76 and 62 with alpha 0.7, 0.5 and 0.3, so the rings fade inwards to the star, which
  // is given the same 62.
  for (int k = 0; k < 3; ++k) {
    cairo_arc(cr, x, y, 90 - k * 14, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7 - k * 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  StarPath(cr, x, y, 62, 22, 6, 0);
  cairo_set_source_rgba(cr, 1, 0.8, 0.9, 0.9);
  cairo_fill(cr);
  DrawText(cr, c.row.Text(0), x, c.h * 0.72, Style(44, {1, 1, 1}, {0.3, 0.2, 0.5}, 1.5));
  TextStyle small = Style(18, {0.8, 0.8, 0.9}, {0, 0, 0}, 0, false);
  // Style turns bold on by default, so the thin second line has to switch it off.
  small.bold = false;
  small.spacing = 4;
  DrawText(cr, c.row.Text(1), x, c.h * 0.80, small);
}

// A line of text as a mark: the title logo, the circle name, the version.
void Mark(const Cell& c) {
  // Every parameter has a default, so a row can give just its text; the size then follows the
  // cell, 70 for a height of 100.
  TextStyle s = Style(c.row.Num("size", c.h * 0.7), Hex(c.row.Param("fill"), {0.25, 0.1, 0.4}),
                      Hex(c.row.Param("outline"), {1, 1, 1}), c.row.Num("edge", 2));
  // Limits the text to the cell's width less 6.
  s.maxLength = c.w - 6;
  s.spacing = c.row.Num("spacing", 0);
  DrawText(c.cr, c.row.Text(0), c.w / 2.0, c.h / 2.0, s);
}

// Draws around x, y with s as the scale: the body is 0.9 s wide and reaches from 0.2 s above y to
// 0.5 s below it.
void Padlock(cairo_t* cr, double x, double y, double s) {
  // Cairo's y axis points down, so pi to 2 pi is the upper half circle. Its centre lies on the
  // body's top edge, and the body, drawn next, covers the ends of the shackle.
  cairo_arc(cr, x, y - s * 0.2, s * 0.32, M_PI, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke(cr);
  RoundedRect(cr, x - s * 0.45, y - s * 0.2, s * 0.9, s * 0.7, s * 0.1);
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The keyhole is filled with the dark colour still set from the body's outline.
  cairo_arc(cr, x, y + s * 0.08, s * 0.09, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A diamond badge with one glyph: the main menu is a diamond of these.
void MenuIcon(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.44;
  std::string glyph = c.row.Text(size_t(c.index));
  // The text "lock" is a marker, not a glyph: it selects grey and a padlock, and the cell's own
  // hue parameter is not read.
  bool lock = glyph == "lock";
  // Each cell reads its own parameter, such as hue0 for the first, and falls back to violet.
  Rgb hue = lock ? Rgb{0.5, 0.5, 0.55} : Hex(c.row.Param("hue" + std::to_string(c.index)), {0.45, 0.3, 0.75});
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x + r, y);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x - r, y);
  cairo_close_path(cr);
  // The light spot sits 0.3 r above the middle, while the outer circle passes through the
  // diamond's corners, so the corners reach the plain hue.
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y - r * 0.3, 2, x, y, r);
  cairo_pattern_add_color_stop_rgb(g, 0, Mix(hue, {1, 1, 1}, 0.75).r, Mix(hue, {1, 1, 1}, 0.75).g, Mix(hue, {1, 1, 1}, 0.75).b);
  cairo_pattern_add_color_stop_rgb(g, 1, hue.r, hue.g, hue.b);
  cairo_set_source(cr, g);
  // Keeps the diamond's path alive for the outline stroke below; a plain fill would clear it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, Mix(hue, {0, 0, 0}, 0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  if (lock) {
    Padlock(cr, x, y, c.w * 0.42);
    return;
  }
  DrawText(cr, glyph, x, y + 1, Style(c.w * 0.36, {1, 1, 1}, Mix(hue, {0, 0, 0}, 0.55), 2));
}

// Backdrop petals: dark shapes multiplied onto white, laid out from the picture's left edge.
void Petal(const Cell& c) {
  cairo_t* cr = c.cr;
  std::string shape = c.row.Param("shape", "leaf");
  Rgb col = Hex(c.row.Param("colour"), {0.75, 0.7, 0.85});
  double w = c.w, h = c.h, mid = h / 2.0;
  if (shape == "leaf") {
    cairo_move_to(cr, 1, mid);
    // The curves don't reach their control points: at height 40 the upper edge peaks at y 5 and
    // the lower at 35, so the leaf fills three quarters of the height.
    cairo_curve_to(cr, w * 0.3, 0, w * 0.7, 0, w - 1, mid);
    cairo_curve_to(cr, w * 0.7, h, w * 0.3, h, 1, mid);
    SetRgb(cr, col, 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, 4, mid);
    cairo_line_to(cr, w - 6, mid);
    SetRgb(cr, Mix(col, {0, 0, 0}, 0.3), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else if (shape == "ray") {
    cairo_move_to(cr, 0, mid);
    cairo_line_to(cr, w, mid);
    SetRgb(cr, col, 0.8);
    cairo_set_line_width(cr, h * 0.25);
    cairo_stroke(cr);
    // Beads at 0.15, 0.35, 0.55, 0.75 and 0.95 of the width, laid over the line.
    for (double x = w * 0.15; x < w; x += w * 0.2) {
      cairo_arc(cr, x, mid, h * 0.3, 0, 2 * M_PI);
      SetRgb(cr, col, 0.9);
      cairo_fill(cr);
    }
  } else if (shape == "diamond") {
    cairo_move_to(cr, 1, mid);
    cairo_line_to(cr, w * 0.5, 1);
    cairo_line_to(cr, w - 1, mid);
    cairo_line_to(cr, w * 0.5, h - 1);
    cairo_close_path(cr);
    SetRgb(cr, col, 0.75);
    cairo_fill(cr);
  } else if (shape == "dots") {
    // Places a dot only while 0.4 h still fits to its right, a little more than its radius of 0.35
    // h. For 40 by 10 the centres are 5, 17 and 29; 41 is past the edge.
    for (double x = h * 0.5; x + h * 0.4 < w; x += h * 1.2) {
      cairo_arc(cr, x, mid, h * 0.35, 0, 2 * M_PI);
      SetRgb(cr, col, 0.85);
      cairo_fill(cr);
    }
  } else {  // ring
    cairo_arc(cr, w / 2, mid, std::min(w, h) * 0.42, 0, 2 * M_PI);
    SetRgb(cr, col, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The frame around the play field: dark panels, a gold edge, the field left clear.
// Three sides of a rectangle: the score line sits right on the field's top edge, where a
// line would run through its text.
void OpenTopFrame(cairo_t* cr, double x0, double y0, double x1, double y1) {
  // Adds only the path, and the caller strokes it. It must stay open, since closing it would draw
  // the missing top side.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0, y1);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1, y0);
}

void HudFrame(const Cell& c) {
  cairo_t* cr = c.cr;
  // The field's rectangle in picture pixels, 420 by 560. It has to agree with where the game draws
  // the field.
  const double fx0 = 190, fy0 = 20, fx1 = 610, fy1 = 580;
  VerticalGradient(cr, c.w, c.h, {0.10, 0.07, 0.20}, {0.05, 0.03, 0.10});
  // A faint lattice on the panels.
  for (double x = -600; x < c.w; x += 24) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 600, c.h);
    cairo_move_to(cr, x + 600, 0);
    cairo_line_to(cr, x, c.h);
  }
  cairo_set_source_rgba(cr, 0.6, 0.5, 0.9, 0.06);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
  // CLEAR erases to transparent, so this must come after the gradient and lattice, and OVER must
  // be set again or the gold lines would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // At 3 pixels out and 2 wide, the line covers 2 to 4 pixels outside the field and leaves its
  // inside untouched.
  OpenTopFrame(cr, fx0 - 3, fy0 - 3, fx1 + 3, fy1 + 3);
  cairo_set_source_rgba(cr, 0.95, 0.78, 0.4, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  OpenTopFrame(cr, fx0 - 7, fy0 - 7, fx1 + 7, fy1 + 7);
  cairo_set_source_rgba(cr, 0.95, 0.78, 0.4, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // In a picture 800 wide, 705 is the middle of the right panel, which runs from 610 to 800.
  DrawText(cr, c.row.Text(0), 705, 560, Style(22, {0.92, 0.86, 1.0}, {0.2, 0.1, 0.35}, 1.5));
}

// One dial segment: an arc above the rotation centre (16, 32), tinted by the HUD.
void DialSegment(const Cell& c) {
  cairo_t* cr = c.cr;
  double cx = 16, cy = 32;
  // Minus pi / 2 points straight up. The outer arc has radius 31, so it tops out at y 1, and the
  // inner one at 32 - 22 = 10.
  cairo_arc(cr, cx, cy, 31, -M_PI / 2 - 0.24, -M_PI / 2 + 0.24);
  // Runs backwards so the outline goes round the segment without crossing itself; cairo adds the
  // first side and close_path the second. The slightly wider angle makes the sides differ a little
  // from true radii.
  cairo_arc_negative(cr, cx, cy, 22, -M_PI / 2 + 0.26, -M_PI / 2 - 0.26);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void LifeIcon(const Cell& c) {
  // One index picks both the palette for glow and rim and, below, a white or near-black body.
  Palette p = PolarityPalette(c.index);
  double x = c.w / 2.0, y = c.h / 2.0;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, 4, 15, p.glow, 0.5);
  StarPath(cr, x, y, 12, 5, 4, 0);
  SetRgb(cr, c.index == 0 ? Rgb{1, 1, 1} : Rgb{0.15, 0.05, 0.1});
  cairo_fill_preserve(cr);
  SetRgb(cr, p.rim);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

void GaugePlate(const Cell& c) {
  cairo_t* cr = c.cr;
  RoundedRect(cr, 1, 1, c.w - 2, c.h - 2, 8);
  cairo_set_source_rgba(cr, 0.02, 0.01, 0.06, 0.7);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.95, 0.78, 0.4, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The rule starts at 44 and ends 10 short of the right edge, so the plate must be wider than 54.
  // It reuses the 1.2 line width set for the border.
  cairo_move_to(cr, 44, c.h - 10);
  cairo_line_to(cr, c.w - 10, c.h - 10);
  cairo_set_source_rgba(cr, 0.7, 0.6, 1.0, 0.5);
  cairo_stroke(cr);
}

// Counter icons: absorbed bullets, spring petals, kills, releases, the spring rate.
void ScoreIcon(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0;
  switch (c.index) {
    case 0:
      cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.4, 0.8, 1.0);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      RadialGlow(cr, x, y, 2, 6, {1, 1, 1}, 1);
      break;
    case 1:
      cairo_move_to(cr, x, y + 11);
      // Two mirrored curves from the tip at the bottom; their upper controls lie above the meeting
      // point at y - 9, which leaves a small notch in the petal's top.
      cairo_curve_to(cr, x - 13, y + 2, x - 8, y - 11, x, y - 9);
      cairo_curve_to(cr, x + 8, y - 11, x + 13, y + 2, x, y + 11);
      cairo_set_source_rgb(cr, 1, 0.7, 0.85);
      cairo_fill(cr);
      break;
    case 2:
      StarPath(cr, x, y, 12, 4, 4, M_PI / 4);
      cairo_set_source_rgb(cr, 1, 0.45, 0.35);
      cairo_fill(cr);
      break;
    case 3:
      StarPath(cr, x, y, 12, 6, 8, 0);
      cairo_set_source_rgb(cr, 0.85, 0.5, 1.0);
      cairo_fill(cr);
      break;
    // Index 4 and anything higher gives the five-petal flower.
    default:
      for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, and minus pi / 2 puts the first at the top.
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        cairo_arc(cr, x + std::cos(a) * 6, y + std::sin(a) * 6, 5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 0.75, 0.85);
        cairo_fill(cr);
      }
      cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 1, 0.9, 0.3);
      cairo_fill(cr);
      break;
  }
}

void Hexagon(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.45;
  for (int i = 0; i < 6; ++i) {
    // The 30 degree offset puts corners at the top and bottom and upright sides left and right. At
    // width 100 the radius is 45, so the shape is 90 tall but only about 78 wide.
    double a = i * M_PI / 3 + M_PI / 6;
    if (i == 0) cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.06, 0.03, 0.14, 0.92);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.95, 0.78, 0.4, 1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The boss warning: a turning emblem drawn additively and tinted, so white on clear.
void Warning(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.46;
  for (double k : {1.0, 0.9, 0.55}) {
    cairo_arc(cr, x, y, r * k, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, k == 1.0 ? 5 : 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 2 * M_PI / 3);
    TextStyle s = Style(30, {1, 1, 1}, {0, 0, 0}, 0, false);
    s.spacing = 10;
    DrawText(cr, c.row.Text(0), 0, -r * 0.73, s);
    cairo_restore(cr);
  }
  TextStyle big = Style(54, {1, 1, 1}, {0, 0, 0}, 0);
  big.maxLength = c.row.wrapsWords ? r * 1.05 : r * 1.4;  // inside the inner ring
  if (c.row.wrapsWords) big.wrapAcross = r * 0.9;
  DrawText(cr, c.row.Text(1), x, y, big);
}

// A strip over the middle 60% with a row of dashes above and below. At height 40 the strip covers
// 8 to 32, and the dashes are 12 wide, repeating every 20.
void Band(const Cell& c) {
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, c.h * 0.2, c.w, c.h * 0.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  for (double x = 0; x < c.w; x += c.h * 0.5) {
    cairo_rectangle(cr, x + 2, 1, c.h * 0.3, c.h * 0.12);
    cairo_rectangle(cr, x + 2, c.h - 1 - c.h * 0.12, c.h * 0.3, c.h * 0.12);
  }
  // One fill paints all the dashes in the white still set from the strip.
  cairo_fill(cr);
}

void WindowIcon(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0;
  cairo_arc(cr, x, y, c.w * 0.47, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.12, 0.06, 0.25);
  cairo_fill(cr);
  Palette w = PolarityPalette(0), b = PolarityPalette(1);
  // From minus pi / 2 to pi / 2 is the right half; cairo_fill closes the arc along the upright
  // diameter, and the next arc fills the left half.
  cairo_arc(cr, x, y, c.w * 0.36, -M_PI / 2, M_PI / 2);
  SetRgb(cr, w.core);
  cairo_fill(cr);
  cairo_arc(cr, x, y, c.w * 0.36, M_PI / 2, 3 * M_PI / 2);
  SetRgb(cr, b.rim);
  cairo_fill(cr);
  DrawText(cr, "Q", x, y, Style(c.w * 0.5, {0.3, 0.15, 0.55}, {1, 1, 1}, 2, false));
}

// An achievement: a round badge with its two-character title; cell 30 is the lock.
void AchievementIcon(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.44;
  if (c.index >= 30) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.35);
    cairo_fill(cr);
    Padlock(cr, x, y, c.w * 0.5);
    return;
  }
  double hue = std::fmod(c.index * 0.137, 1.0);
  Rgb col{0.5 + 0.5 * std::cos(6.28 * hue), 0.5 + 0.5 * std::cos(6.28 * (hue + 0.33)),
          0.5 + 0.5 * std::cos(6.28 * (hue + 0.67))};
  col = Mix(col, {0.3, 0.2, 0.5}, 0.35);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
  Rgb light = Mix(col, {1, 1, 1}, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, col.r, col.g, col.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, 0.95, 0.8, 0.4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  TextStyle s = Style(20, {1, 1, 1}, Mix(col, {0, 0, 0}, 0.6), 2);
  s.maxLength = r * 1.6;
  if (c.row.wrapsWords) s.wrapAcross = r * 1.3;
  DrawText(cr, c.row.Text(size_t(c.index)), x, y, s);
}

// A title picture: a ring with a large title and a line under it.
void TitleCard(const Cell& c) {
  cairo_t* cr = c.cr;
  double x = c.w / 2.0, y = c.h / 2.0;
  RadialGlow(cr, x, y, 0, c.h * 0.6, {0.6, 0.3, 0.9}, 0.35);
  // The line falls between the two texts: at height 200 the title is placed at y 92, the line at
  // 144 and the subtitle at 170.
  cairo_move_to(cr, 20, y + c.h * 0.22);
  cairo_line_to(cr, c.w - 20, y + c.h * 0.22);
  cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  TextStyle s = Style(c.h * 0.38, {1, 1, 1}, {0.15, 0.05, 0.3}, 3);
  s.maxLength = c.w - 20;
  s.spacing = 6;
  DrawText(cr, c.row.Text(0), x, y - c.h * 0.04, s);
  TextStyle sub = Style(c.h * 0.13, {0.95, 0.9, 1}, {0.15, 0.05, 0.3}, 1.5, false);
  sub.maxLength = c.w - 20;
  DrawText(cr, c.row.Text(1), x, y + c.h * 0.35, sub);
}

}  // namespace

// The painters above are local to this namespace, so these entries are how the rest of the program
// reaches them. A name changed here must change in the rows too.
void AddScreenPainters(Painters& p) {
  p.pictures["splash"] = Splash;
  p.pictures["mark"] = Mark;
  p.pictures["menu_icon"] = MenuIcon;
  p.pictures["petal"] = Petal;
  p.pictures["hud_frame"] = HudFrame;
  p.pictures["dial_segment"] = DialSegment;
  p.pictures["life_icon"] = LifeIcon;
  p.pictures["gauge_plate"] = GaugePlate;
  p.pictures["score_icon"] = ScoreIcon;
  p.pictures["hexagon"] = Hexagon;
  p.pictures["warning"] = Warning;
  p.pictures["band"] = Band;
  p.pictures["window_icon"] = WindowIcon;
  p.pictures["achievement_icon"] = AchievementIcon;
  p.pictures["title_card"] = TitleCard;
}

}  // namespace assetgen
