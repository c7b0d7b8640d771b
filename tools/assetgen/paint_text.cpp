// Pictures of text: letters, captions, vertical columns, spell strips and name cards. Text is
// light with a dark outline and a soft glow, so it reads on the white field, on dark
// scenery and over the inverted bands of the events.
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {

TextStyle BaseStyle(const Cell& c, double size) {
  TextStyle s;
  s.size = c.row.Num("size", size);
  s.bold = c.row.Param("bold", "1") == "1";
  s.family = c.row.Param("font", "serif") == "sans" ? "Noto Sans CJK JP" : "Noto Serif CJK JP";
  s.fill = Hex(c.row.Param("fill"), {1, 1, 1});
  s.outline = Hex(c.row.Param("outline"), {0.08, 0.05, 0.15});
  s.outlineWidth = c.row.Num("edge", std::max(1.5, s.size / 11));
  s.sideways = c.row.wrapsWords;  // a translation's words read along a column, not a letter a line
  return s;
}

// A soft dark halo under the letters, for the busiest backgrounds.
void Halo(const Cell& c, const std::string& text, double x, double y, TextStyle s) {
  s.fill = s.outline;
  s.fillAlpha = 0.25;
  s.outlineAlpha = 0.25;
  s.outlineWidth *= 2;
  DrawText(c.cr, text, x, y, s);
}

void Say(const Cell& c, const std::string& text, double x, double y, const TextStyle& s) {
  Halo(c, text, x, y, s);
  DrawText(c.cr, text, x, y, s);
}

// One letter (or mark) per cell; a translation's word per cell, shrunk to fit it.
void Glyphs(const Cell& c) {
  TextStyle s = BaseStyle(c, c.h * 0.8);
  s.maxLength = c.w - 2;
  Say(c, c.row.Text(size_t(c.index)), c.w / 2.0, c.h / 2.0, s);
}

// One line (or several, split by "\n") per cell, centred.
void Caption(const Cell& c) {
  TextStyle s = BaseStyle(c, c.h * 0.6);
  s.maxLength = c.w - 8;
  s.vertical = false;
  if (c.row.wrapsWords) s.wrapAcross = c.h - 4;
  std::string text = c.row.Text(size_t(c.index));
  Say(c, text, c.w / 2.0, c.h / 2.0, s);
}

// Vertical columns read top to bottom from the top of the cell, like a page; "\n" in a
// cell's text starts a second column to the left of the first, as vertical writing runs.
// "wrapped_length=N": a translation's lines break between words within N pixels of the top.
void Columns(const Cell& c) {
  TextStyle s = BaseStyle(c, std::min(c.w * 0.72, 24.0));
  s.vertical = true;
  s.maxLength = c.h - 16;
  std::string text = c.row.Text(size_t(c.index));
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  double colW = c.w / double(lines.size());
  s.size = std::min(s.size, colW * 0.72);
  s.outlineWidth = std::max(1.5, s.size / 11);
  // The field's edge may hide the foot of a column; a translation keeps its words above it.
  if (c.row.wrapsWords) {
    s.wrapAcross = colW - 2;
    s.maxLength = c.row.Num("wrapped_length", s.maxLength);
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    double x = c.w - colW * (k + 0.5);
    s.fromStart = true;
    Say(c, lines[k], x, 8, s);
  }
}

// A spell name: a dark vertical strip with a gold edge and the name in a column.
void SpellStrip(const Cell& c) {
  cairo_t* cr = c.cr;
  double w = c.w, h = c.h;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.02, 0.12, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.2, 0.05, 0.02, 0.12, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.05, 0.02, 0.12, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.02, 0.12, 0.0);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 20, w, h - 40);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double x : {w * 0.2, w * 0.8}) {
    cairo_move_to(cr, x, 24);
    cairo_line_to(cr, x, h - 24);
    cairo_set_source_rgba(cr, 1.0, 0.82, 0.4, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  TextStyle s = BaseStyle(c, 30);
  s.vertical = true;
  s.maxLength = h - 70;
  if (c.row.wrapsWords) s.wrapAcross = w * 0.58;
  Say(c, c.row.Text(size_t(c.index)), w / 2.0, h / 2.0 + 10, s);
  StarPath(cr, w / 2.0, 34, 9, 4, 4, 0);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.45, 1);
  cairo_fill(cr);
}

// The overlay tinted by the boss's polarity: glowing edges and motes, clear in the middle
// so the name stays readable.
void SpellOverlay(const Cell& c) {
  cairo_t* cr = c.cr;
  double w = c.w, h = c.h;
  for (double x : {w * 0.12, w * 0.88}) {
    cairo_move_to(cr, x, 18);
    cairo_line_to(cr, x, h - 18);
    GlowStroke(cr, {1, 1, 1}, 7, 0.5);
    cairo_new_path(cr);
  }
  for (int k = 0; k < 14; ++k) {
    double y = 40 + std::fmod(k * 97.0 + c.index * 31.0, h - 80);
    double x = k % 2 ? w * 0.12 : w * 0.88;
    RadialGlow(cr, x, y, 1.5, 6, {1, 1, 1}, 0.9);
  }
  StarPath(cr, w / 2.0, h - 34, 8, 3, 4, M_PI / 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
}

// A boss's name card: a small title line above the name.
void NameCard(const Cell& c) {
  TextStyle title = BaseStyle(c, c.h * 0.26);
  title.maxLength = c.w - 12;
  if (c.row.wrapsWords) title.wrapAcross = c.h * 0.4;
  Say(c, c.row.Text(0), c.w / 2.0, c.h * 0.24, title);
  TextStyle name = BaseStyle(c, c.h * 0.5);
  name.family = "Noto Serif CJK JP";
  name.maxLength = c.w - 12;
  name.spacing = 2;
  Say(c, c.row.Text(1), c.w / 2.0, c.h * 0.66, name);
}

}  // namespace

void AddTextPainters(Painters& p) {
  p.pictures["glyphs"] = Glyphs;
  p.pictures["caption"] = Caption;
  p.pictures["columns"] = Columns;
  p.pictures["spell_strip"] = SpellStrip;
  p.pictures["spell_overlay"] = SpellOverlay;
  p.pictures["name_card"] = NameCard;
}

}  // namespace assetgen
