// Effect pictures. Most are drawn additively or tinted by the game, so they are white or
// near-white shapes whose alpha carries the form.
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {

// Gives rows a valid painter name for a picture that has to stay blank.
void Empty(const Cell&) {}

void Ripple(const Cell& c) {
  // The smallest of the eight radii is 10.5 less than r, so a cell must be wider than 29 to keep
  // it positive.
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 4;
  cairo_t* cr = c.cr;
  for (int i = 0; i < 8; ++i) {
    // Rings 2 wide at steps of 1.5 overlap, which leaves no gaps. Alpha falls from 0.9 at the rim
    // to 0.13 inside, so the outer edge is crisp and the inner one soft.
    cairo_arc(cr, x, y, r - i * 1.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 - i * 0.11);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void ColourBall(const Cell& c) {
  static const Rgb kColours[] = {{1, 0.2, 0.2},   {1, 0.6, 0.1},  {1, 0.95, 0.2}, {0.3, 1, 0.3},
                                 {0.2, 0.9, 1.0}, {0.3, 0.4, 1.0}, {0.8, 0.3, 1.0}};
  // The index wraps after seven colours, so cell 7 is red again.
  Rgb col = kColours[c.index % 7];
  double x = c.w / 2.0, y = c.h / 2.0;
  RadialGlow(c.cr, x, y, c.w * 0.12, c.w * 0.48, col, 0.8);
  // The white centre goes over the coloured glow, so the ball looks lit from within.
  RadialGlow(c.cr, x, y, c.w * 0.05, c.w * 0.18, {1, 1, 1}, 0.95);
}

// A five-petalled blossom.
void Blossom(cairo_t* cr, double x, double y, double r, Rgb fill, double fillAlpha, Rgb edge, double edgeAlpha) {
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The petal is written once, pointing up, and turned by 72 degrees for each of the five.
    cairo_rotate(cr, i * 2 * M_PI / 5);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -r * 0.55, -r * 0.35, -r * 0.45, -r * 0.95, -r * 0.12, -r);
    // The dip to 0.85 r between two tips at full length cuts the notch of a cherry petal.
    cairo_line_to(cr, 0, -r * 0.85);
    cairo_line_to(cr, r * 0.12, -r);
    cairo_curve_to(cr, r * 0.45, -r * 0.95, r * 0.55, -r * 0.35, 0, 0);
    cairo_restore(cr);
    // Colours are set after the restore, since that would undo them. With a translucent fill,
    // petals that overlap near the middle build up there.
    SetRgb(cr, fill, fillAlpha);
    cairo_fill_preserve(cr);
    SetRgb(cr, edge, edgeAlpha);
    // The edge scales with the blossom but never gets thinner than 1, so small ones keep their
    // outline.
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
  }
  // Covers the point where the five petals meet.
  cairo_arc(cr, x, y, r * 0.18, 0, 2 * M_PI);
  SetRgb(cr, edge, edgeAlpha);
  cairo_fill(cr);
}

// Drawn additively and tinted, many at once around a kill: a bright rim on a light fill, no
// glow around it, so a burst reads as petals and never as a cloud over the bullets.
void SakuraBurst(const Cell& c) {
  Blossom(c.cr, c.w / 2.0, c.h / 2.0, c.w * 0.42, {1, 1, 1}, 0.3, {1, 0.85, 0.9}, 0.9);
}

// The spring item: a petal that stays pink and outlined on white and on dark ground.
void SpringPetal(const Cell& c) {
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.42;
  cairo_t* cr = c.cr;
  // Drawn first so that the solid petal lies over the glow, which then shows only around it.
  RadialGlow(cr, x, y, 0, c.w / 2.0, {1, 0.6, 0.8}, 0.45);
  cairo_move_to(cr, x, y + r);
  cairo_curve_to(cr, x - r * 1.1, y + r * 0.2, x - r * 0.7, y - r * 0.9, x - r * 0.15, y - r);
  cairo_line_to(cr, x, y - r * 0.75);
  cairo_line_to(cr, x + r * 0.15, y - r);
  cairo_curve_to(cr, x + r * 0.7, y - r * 0.9, x + r * 1.1, y + r * 0.2, x, y + r);
  cairo_close_path(cr);
  SetRgb(cr, {1, 0.72, 0.84});
  // Keeps the path so that the outline follows exactly the shape just filled.
  cairo_fill_preserve(cr);
  SetRgb(cr, {0.75, 0.15, 0.4});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The crease stops short of both the lower tip and the notch, so it stays inside the outline.
  cairo_move_to(cr, x, y + r * 0.7);
  cairo_line_to(cr, x, y - r * 0.4);
  SetRgb(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Ring(const Cell& c) {
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 8;
  cairo_arc(c.cr, x, y, r, 0, 2 * M_PI);
  // The final stroke below adds no arc of its own, so it depends on the path still being there
  // after this call. The sharp line lies on top of the glow.
  GlowStroke(c.cr, {1, 1, 1}, 14, 0.5);
  cairo_set_line_width(c.cr, 3);
  cairo_set_source_rgba(c.cr, 1, 1, 1, 1);
  cairo_stroke(c.cr);
}

void TargetMark(const Cell& c) {
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.36;
  cairo_t* cr = c.cr;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 + M_PI / 4;
    // Each move starts a separate piece of the path, so a single stroke draws all four ticks. They
    // cross the circle on the diagonals, from 6 inside to 8 outside.
    cairo_move_to(cr, x + std::cos(a) * (r - 6), y + std::sin(a) * (r - 6));
    cairo_line_to(cr, x + std::cos(a) * (r + 8), y + std::sin(a) * (r + 8));
  }
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  StarPath(cr, x, y, 5, 2, 4, 0);
  cairo_fill(cr);
}

// The spell background: a large magic circle, pale lines for White, dark ones for Black.
void SpellCircle(const Cell& c) {
  // Only cell 0 is pale; every later cell takes the dark colours.
  bool white = c.index == 0;
  Rgb line = white ? Rgb{0.35, 0.6, 1.0} : Rgb{0.35, 0.05, 0.12};
  Rgb glow = white ? Rgb{0.6, 0.85, 1.0} : Rgb{0.9, 0.35, 0.1};
  double x = c.w / 2.0, y = c.h / 2.0, R = c.w * 0.47;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, R * 0.2, R, glow, 0.12);
  const double rings[] = {1.0, 0.96, 0.78, 0.74, 0.45, 0.2};
  for (double k : rings) {
    cairo_arc(cr, x, y, R * k, 0, 2 * M_PI);
    SetRgb(cr, line, 0.55);
    // The two outermost rings, 1.0 and 0.96, are twice as thick as the rest.
    cairo_set_line_width(cr, k > 0.9 ? 6 : 3);
    cairo_stroke(cr);
  }
  for (int star = 0; star < 2; ++star) {
    // The second star is turned by 30 degrees, half the spacing of six points, so its tips fall
    // between those of the first. Both reach the ring at 0.74.
    StarPath(cr, x, y, R * 0.74, R * 0.74 * 0.38, 6, star * M_PI / 6);
    SetRgb(cr, line, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 48; ++i) {
    double a = i * M_PI / 24;
    // Ticks stand 7.5 degrees apart, alternately long and short, and stay between the rings at
    // 0.78 and 0.96.
    double r0 = R * 0.8, r1 = R * (i % 2 ? 0.9 : 0.94);
    cairo_move_to(cr, x + std::cos(a) * r0, y + std::sin(a) * r0);
    cairo_line_to(cr, x + std::cos(a) * r1, y + std::sin(a) * r1);
  }
  SetRgb(cr, line, 0.5);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6 + M_PI / 12;
    // The small circles cover 0.52 to 0.68 of R, clear of the rings at 0.45 and 0.74.
    cairo_arc(cr, x + std::cos(a) * R * 0.6, y + std::sin(a) * R * 0.6, R * 0.08, 0, 2 * M_PI);
    SetRgb(cr, line, 0.4);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

// Adds to the map it is given, so its keys must differ from those of the other painter groups that
// fill `pictures`.
void AddEffectPainters(Painters& p) {
  p.pictures["empty"] = Empty;
  p.pictures["ripple"] = Ripple;
  p.pictures["colour_ball"] = ColourBall;
  p.pictures["sakura_burst"] = SakuraBurst;
  p.pictures["spring_petal"] = SpringPetal;
  p.pictures["ring"] = Ring;
  p.pictures["target"] = TargetMark;
  p.pictures["spell_circle"] = SpellCircle;
}

}  // namespace assetgen
