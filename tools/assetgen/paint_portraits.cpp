// Cut-in portraits: a bust per character, frame 0 in White and frame 1 in Black. The HUD
// shows the cell's middle (x 60..250) beside the field, so the face sits there.
#include <cmath>

#include "figure.h"
#include "painters.h"

namespace assetgen {
namespace {

// Paints a head-and-shoulders picture into one cell by layering shapes from back to front, so the
// order of the calls decides what covers what. Portrait picks the colour variant from the cell's
// index, lays down a glow, then draws wings, bust and headwear inside one Outlined call and writes
// the name last. Bust works in cell units around a face centre at y 190, while the wings and
// headwear use smaller figure units that are scaled up to meet that same face.
void Bust(cairo_t* cr, const Figure& f, const Variant& v, double cx) {
  double fy = 190;  // face centre
  // Hair behind the head and shoulders.
  RoundedRect(cr, cx - 80, fy - 80, 160, f.Has("long_hair") ? 300 : 170, 70);
  FillWith(cr, v.hair);
  // Shoulders and dress.
  cairo_move_to(cr, cx - 40, fy + 80);
  cairo_curve_to(cr, cx - 110, fy + 110, cx - 130, fy + 200, cx - 135, 500);
  cairo_line_to(cr, cx + 135, 500);
  cairo_curve_to(cr, cx + 130, fy + 200, cx + 110, fy + 110, cx + 40, fy + 80);
  cairo_close_path(cr);
  FillWith(cr, v.dress);
  cairo_move_to(cr, cx - 36, fy + 86);
  cairo_line_to(cr, cx, fy + 140);
  cairo_line_to(cr, cx + 36, fy + 86);
  SetRgb(cr, v.trim);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  RoundedRect(cr, cx - 18, fy + 40, 36, 50, 10);
  FillWith(cr, Mix(f.skin, {0.8, 0.6, 0.5}, 0.15));
  EllipsePath(cr, cx, fy, 62, 70);
  FillWith(cr, f.skin);
  // Eyes: large, with iris, pupil and two highlights.
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * 25, ey = fy + 8;
    EllipsePath(cr, ex, ey, 13, 17);
    FillWith(cr, {1, 1, 1});
    EllipsePath(cr, ex, ey + 2, 10, 14);
    FillWith(cr, f.eyes);
    EllipsePath(cr, ex, ey + 4, 5, 7);
    FillWith(cr, Mix(f.eyes, {0, 0, 0}, 0.6));
    EllipsePath(cr, ex - 4, ey - 4, 3.5, 4.5);
    FillWith(cr, {1, 1, 1});
    // The tilt changes sign with side, so the brows mirror each other: on the left eye the outer
    // end is at 177.5 and the inner end at 174.5, higher towards the nose.
    cairo_move_to(cr, ex - 14, ey - 22 - side * 1.5);
    cairo_line_to(cr, ex + 14, ey - 22 + side * 1.5);
    SetRgb(cr, Mix(v.hair, {0, 0, 0}, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, fy + 40, 9, 0.3, M_PI - 0.3);
  SetRgb(cr, {0.7, 0.3, 0.3});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Bangs.
  cairo_move_to(cr, cx - 66, fy + 5);
  cairo_curve_to(cr, cx - 75, fy - 100, cx + 75, fy - 100, cx + 66, fy + 5);
  // Zigzag fringe from right to left, carrying on from the curve's end: even k gives a tip at fy -
  // 18, odd k a notch at fy - 40.
  for (int k = 6; k >= 0; --k) cairo_line_to(cr, cx - 60 + k * 20, fy - 18 - (k % 2) * 22);
  cairo_close_path(cr);
  FillWith(cr, v.hair);
}

void Portrait(const Cell& c) {
  Figure f = ReadFigure(c.row);
  std::string variants = c.row.Param("variants", "white,black");
  // With no comma, find gives npos and npos + 1 wraps to 0, so both cells take the whole string as
  // their variant.
  std::string name = c.index == 0 ? variants.substr(0, variants.find(',')) : variants.substr(variants.find(',') + 1);
  Variant v = MakeVariant(f, name);
  double cx = c.w / 2.0;
  cairo_t* cr = c.cr;
  RadialGlow(cr, cx, 230, 60, 200, v.pal.glow, 0.25);
  Outlined(cr, v, 3.0, [&] {
    Pose wide;
    wide.spread = 0.6;
    cairo_save(cr);
    // Puts figure height -12 on the face centre: 190 + 12 * 6.5 = 268, and -12 * 6.5 brings it
    // back to 190. The headwear below needs the same transform.
    cairo_translate(cr, cx, 190 + 12 * 6.5);
    cairo_scale(cr, 6.5, 6.5);
    DrawWings(cr, f, v, wide);
    cairo_restore(cr);
    Bust(cr, f, v, cx);
    cairo_save(cr);
    cairo_translate(cr, cx, 190 + 12 * 6.5);
    cairo_scale(cr, 6.5, 6.5);
    DrawHeadwear(cr, f, v);
    cairo_restore(cr);
  });
  TextStyle name_style;
  name_style.size = 26;
  name_style.bold = true;
  name_style.fill = v.pal.core;
  name_style.outline = v.pal.rim;
  name_style.outlineWidth = 2.5;
  name_style.maxLength = c.w - 20;
  DrawText(cr, c.row.Text(0), cx, 470, name_style);
}

}  // namespace

void AddPortraitPainters(Painters& p) { p.pictures["portrait"] = Portrait; }

}  // namespace assetgen
