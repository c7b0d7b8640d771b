// Painting helpers shared by the painters: colours, polarity palettes, glows, text.
#pragma once
#include <cairo.h>

#include <string>

#include "table.h"

namespace assetgen {

struct Rgb {
  double r = 1, g = 1, b = 1;
};
Rgb Hex(const std::string& hex, Rgb fallback = {});
Rgb Mix(Rgb a, Rgb b, double t);  // t 0 gives a
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// Readability on the white field and on dark scenery: White things are bright with a cool
// glow and a blue rim, Black things dark with a warm glow and rim. Row 2 (the laser's third
// colour) is violet.
struct Palette {
  Rgb core, body, rim, glow;
};
Palette PolarityPalette(int colour);

// One cell being painted: the origin is the cell's top-left, the cell is clipped.
struct Cell {
  cairo_t* cr;
  const Row& row;
  int index;  // row-major cell number
  int w, h;
};

// A soft disc: full `alpha` inside r0, fading to nothing at r1.
void RadialGlow(cairo_t* cr, double x, double y, double r0, double r1, Rgb c, double alpha);
// Strokes the current path (kept) several times, wide and faint to narrow and strong.
void GlowStroke(cairo_t* cr, Rgb c, double width, double alpha, int steps = 5);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double x, double y, double rOut, double rIn, int points, double turn);
// A yin-yang disc of radius r: `light` with the `dark` half on the right, dots of dotScale r.
void YinYang(cairo_t* cr, double x, double y, double r, Rgb light, Rgb dark, double dotScale);
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry);
void FillWith(cairo_t* cr, Rgb c, double alpha = 1);

struct TextStyle {
  std::string family = "Noto Sans CJK JP";
  double size = 20;
  bool bold = false;
  Rgb fill{1, 1, 1};
  double fillAlpha = 1;
  Rgb outline{0, 0, 0};
  double outlineWidth = 0;  // 0: none
  double outlineAlpha = 1;
  bool vertical = false;  // a column read top to bottom, CJK glyphs upright
  bool sideways = false;  // with vertical: Latin letters turned with the line, as a spine reads
  double maxLength = 0;   // shrink to fit this many pixels along the line (0: no limit)
  double spacing = 0;     // extra pixels between letters
  bool fromStart = false; // the line starts at (x, y) instead of being centred on it
  // With maxLength: the text may also break between words into lines that stack to at most
  // this many pixels across the line, at the largest size that fits; a word is never cut.
  double wrapAcross = 0;
};
// Centred on (x, y) (or starting there); returns the length of the drawn line in pixels.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);

}  // namespace assetgen
