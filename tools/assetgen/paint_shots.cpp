// Bullets, lasers and the player's shots. Each bullet kind has its own silhouette, sized to
// its hit radius `r`; moving shapes point right (angle 0), the direction they are drawn along.
#include <algorithm>
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {

// Colour row and animation frame of a cell, for sheets of `frames` frames per row.
int Colour(const Cell& c) { return c.index / int(c.row.Num("frames", 1)); }
int Frame(const Cell& c) { return c.index % int(c.row.Num("frames", 1)); }
double Radius(const Cell& c) { return c.row.Num("r", 8); }
// A slow pulse over the animation frames, 0..1.
double Pulse(const Cell& c) {
  int n = int(c.row.Num("frames", 1));
  return n > 1 ? 0.5 + 0.5 * std::sin(2 * M_PI * Frame(c) / n) : 0.5;
}

// Glow behind, body with a rim on top, a bright (or dark) core: the common bullet look.
void FillBodyAndRim(cairo_t* cr, const Palette& p, double rimWidth) {
  SetRgb(cr, p.body);
  cairo_fill_preserve(cr);
  SetRgb(cr, p.rim);
  cairo_set_line_width(cr, rimWidth);
  cairo_stroke(cr);
}

void Ball(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0;
  RadialGlow(c.cr, x, y, r, std::min(r * 1.75, c.w / 2.0), p.glow, 0.55);
  cairo_arc(c.cr, x, y, r, 0, 2 * M_PI);
  FillBodyAndRim(c.cr, p, std::max(1.5, r * 0.22));
  RadialGlow(c.cr, x, y, r * 0.25, r * 0.7, p.core, 0.95);
}

void Ellipse(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0, stretch = c.row.Num("stretch", 1.8);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, stretch, 1.0);
  RadialGlow(cr, 0, 0, r, r * (1.45 + 0.25 * Pulse(c)), p.glow, 0.5);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  FillBodyAndRim(cr, p, std::max(1.5, r * 0.2));
  cairo_translate(cr, x, y);
  cairo_scale(cr, stretch, 1.0);
  RadialGlow(cr, 0, 0, r * 0.2, r * 0.65, p.core, 0.9);
  cairo_restore(cr);
}

void Kome(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0, len = r * 2.1;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, r, r * (2.2 + 0.4 * Pulse(c)), p.glow, 0.4);
  // A grain: two arcs meeting in points front and back.
  cairo_move_to(cr, x - len, y);
  cairo_curve_to(cr, x - len * 0.4, y - r * 1.3, x + len * 0.4, y - r * 1.3, x + len, y);
  cairo_curve_to(cr, x + len * 0.4, y + r * 1.3, x - len * 0.4, y + r * 1.3, x - len, y);
  cairo_close_path(cr);
  FillBodyAndRim(cr, p, 1.5);
  RadialGlow(cr, x + 1, y, 0.8, r * 0.8, p.core, 0.9);
}

void Onmyou(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, r, std::min(r * 1.3, c.w / 2.0), p.glow, 0.5);
  Rgb light = Colour(c) == 0 ? Rgb{1, 1, 1} : Rgb{0.95, 0.55, 0.25};
  Rgb dark = Colour(c) == 0 ? Rgb{0.25, 0.55, 0.95} : Rgb{0.08, 0.03, 0.05};
  YinYang(cr, x, y, r, light, dark, 0.16);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetRgb(cr, p.rim);
  cairo_set_line_width(cr, std::max(1.5, r * 0.12));
  cairo_stroke(cr);
}

void Star(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0;
  RadialGlow(c.cr, x, y, r * 0.4, std::min(r * 1.5, c.w / 2.0), p.glow, 0.5);
  StarPath(c.cr, x, y, r, r * 0.45, 5, 0);
  FillBodyAndRim(c.cr, p, 1.6);
  RadialGlow(c.cr, x, y, r * 0.12, r * 0.4, p.core, 0.9);
}

void Wave(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0 - r * 0.6, y = c.h / 2.0, bend = r * 1.6;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x + bend * 0.8, y, r * 0.5, r * 2.2, p.glow, 0.35);
  // A crescent bulging forwards.
  cairo_arc(cr, x, y, bend + r * 0.5, -1.1, 1.1);
  cairo_arc_negative(cr, x - r * 0.2, y, bend - r * 0.3, 1.15, -1.15);
  cairo_close_path(cr);
  FillBodyAndRim(cr, p, 1.8);
  cairo_arc(cr, x, y, bend + r * 0.1, -0.8, 0.8);
  SetRgb(cr, p.core, 0.9);
  cairo_set_line_width(cr, r * 0.25);
  cairo_stroke(cr);
}

void Talisman(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0, hw = r * 1.5, hh = r * 0.85;
  cairo_t* cr = c.cr;
  RoundedRect(cr, x - hw, y - hh, hw * 2, hh * 2, 1.5);
  GlowStroke(cr, p.glow, 6, 0.35);
  FillBodyAndRim(cr, p, 1.5);
  // The written seal: a red mark across the paper.
  Rgb ink = Colour(c) == 0 ? Rgb{0.85, 0.1, 0.15} : Rgb{1.0, 0.55, 0.2};
  RoundedRect(cr, x - hw * 0.45, y - hh * 0.45, hw * 0.9, hh * 0.9, 1);
  SetRgb(cr, ink);
  cairo_fill(cr);
  cairo_rectangle(cr, x - hw + 1.5, y - 0.6, hw * 2 - 3, 1.2);
  SetRgb(cr, ink, 0.7);
  cairo_fill(cr);
}

void Knife(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0, len = r * 2.0;
  cairo_t* cr = c.cr;
  cairo_move_to(cr, x + len, y);
  cairo_line_to(cr, x - len * 0.3, y - r * 0.45);
  cairo_line_to(cr, x - len * 0.3, y + r * 0.45);
  cairo_close_path(cr);
  GlowStroke(cr, p.glow, 8, 0.35);
  FillBodyAndRim(cr, p, 1.4);
  cairo_move_to(cr, x + len * 0.9, y);
  cairo_line_to(cr, x - len * 0.25, y);
  SetRgb(cr, p.core, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Guard and grip in the rim colour.
  cairo_rectangle(cr, x - len * 0.36, y - r * 0.7, 3, r * 1.4);
  cairo_rectangle(cr, x - len * 0.95, y - r * 0.2, len * 0.6, r * 0.4);
  SetRgb(cr, p.rim);
  cairo_fill(cr);
}

void Butterfly(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), x = c.w / 2.0, y = c.h / 2.0, wing = r * 1.7;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, r * 0.5, wing * 1.6, p.glow, 0.35);
  for (int side = -1; side <= 1; side += 2) {
    for (int pair = 0; pair < 2; ++pair) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, side * (pair == 0 ? 0.55 : 2.3));
      cairo_translate(cr, wing * (pair == 0 ? 1.0 : 0.75), 0);
      cairo_scale(cr, 1.0, 0.62);
      cairo_arc(cr, 0, 0, wing * (pair == 0 ? 0.95 : 0.7), 0, 2 * M_PI);
      cairo_restore(cr);
      FillBodyAndRim(cr, p, 1.4);
    }
  }
  cairo_move_to(cr, x - r * 1.1, y);
  cairo_line_to(cr, x + r * 1.3, y);
  SetRgb(cr, p.rim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RadialGlow(cr, x, y, 1, r * 0.7, p.core, 0.8);
}

// A capsule: overlapping copies along a path join into one beam.
void LaserPiece(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  double r = Radius(c), y = c.h / 2.0, x0 = r, x1 = c.w - r;
  cairo_t* cr = c.cr;
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 6; i >= 1; --i) {
    SetRgb(cr, p.glow, 0.12);
    cairo_set_line_width(cr, r * 2.0 * i / 6 + r * 0.6);
    cairo_stroke_preserve(cr);
  }
  SetRgb(cr, p.rim);
  cairo_set_line_width(cr, r * 1.25);
  cairo_stroke_preserve(cr);
  SetRgb(cr, p.body);
  cairo_set_line_width(cr, r * 0.9);
  cairo_stroke_preserve(cr);
  SetRgb(cr, p.core);
  cairo_set_line_width(cr, r * 0.4);
  cairo_stroke(cr);
}

// The player's needle: long, thin and fast-looking, and faint and cool beside the enemy
// bullets (pale teal for White, violet for Black, never the bullets' white, blue or orange),
// so that what can hurt stays the brightest thing on the field.
void PlayerShot(const Cell& c) {
  bool white = Colour(c) == 0;
  Rgb body = white ? Rgb{0.62, 0.86, 0.88} : Rgb{0.42, 0.28, 0.62};
  Rgb rim = white ? Rgb{0.30, 0.62, 0.70} : Rgb{0.58, 0.40, 0.86};
  Rgb core = white ? Rgb{0.86, 0.96, 0.96} : Rgb{0.72, 0.60, 0.92};
  constexpr double kOpacity = 0.55;
  double y = c.h / 2.0, hw = c.row.Num("r", 15) * 0.28;
  cairo_t* cr = c.cr;
  cairo_move_to(cr, c.w - 4, y);
  cairo_line_to(cr, c.w * 0.45, y - hw);
  cairo_line_to(cr, 6, y);
  cairo_line_to(cr, c.w * 0.45, y + hw);
  cairo_close_path(cr);
  GlowStroke(cr, rim, 6, 0.15);
  SetRgb(cr, body, kOpacity);
  cairo_fill_preserve(cr);
  SetRgb(cr, rim, kOpacity);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, c.w - 12, y);
  cairo_line_to(cr, 16, y);
  SetRgb(cr, core, kOpacity);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The release beam: a band of rising energy, strongest along its middle.
void KaihouBeam(const Cell& c) {
  Palette p = PolarityPalette(Colour(c));
  cairo_t* cr = c.cr;
  double y = c.h / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.h);
  cairo_pattern_add_color_stop_rgba(g, 0.0, p.glow.r, p.glow.g, p.glow.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.25, p.glow.r, p.glow.g, p.glow.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.4, p.rim.r, p.rim.g, p.rim.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.5, p.core.r, p.core.g, p.core.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, p.rim.r, p.rim.g, p.rim.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.75, p.glow.r, p.glow.g, p.glow.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1.0, p.glow.r, p.glow.g, p.glow.b, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= c.w; x += 4)
      cairo_line_to(cr, x, y + std::sin(x / c.w * 2 * M_PI * (k + 1) + k) * (c.h * 0.3));
    SetRgb(cr, p.core, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// Three comets chasing round the barrier's edge over a faint disc: ten copies turning over
// each other become a swirl, which no enemy's ringed and starred magic circle looks like.
void Barrier(const Cell& c) {
  bool white = Colour(c) == 0;
  Rgb trail = white ? Rgb{0.55, 1.0, 0.88} : Rgb{1.0, 0.72, 0.25};
  Rgb head = white ? Rgb{0.92, 1.0, 0.97} : Rgb{1.0, 0.92, 0.70};
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 35);
  constexpr int kComets = 3;
  constexpr double kTail = 0.9;  // radians of tail behind each head
  constexpr int kTailSteps = 8;
  double back = white ? 1 : -1;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, 0, r, trail, 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < kComets; ++k) {
    double a = k * 2 * M_PI / kComets;
    // The tail thins and fades away from the head, piece by piece, behind it as the barrier
    // turns: clockwise in White, the other way in Black.
    for (int s = 0; s < kTailSteps; ++s) {
      double f0 = double(s) / kTailSteps, f1 = double(s + 1) / kTailSteps;
      double near = a - back * kTail * f0, far = a - back * kTail * f1;
      cairo_arc(cr, x, y, r, std::min(near, far), std::max(near, far));
      SetRgb(cr, trail, 0.8 * (1 - f0));
      cairo_set_line_width(cr, 3.5 * (1 - f0) + 0.5);
      cairo_stroke(cr);
    }
    double hx = x + std::cos(a) * r, hy = y + std::sin(a) * r;
    RadialGlow(cr, hx, hy, 1.5, 6, trail, 0.7);
    cairo_arc(cr, hx, hy, 2.2, 0, 2 * M_PI);
    SetRgb(cr, head);
    cairo_fill(cr);
  }
}

}  // namespace

void AddShotPainters(Painters& p) {
  p.pictures["ball"] = Ball;
  p.pictures["ellipse"] = Ellipse;
  p.pictures["kome"] = Kome;
  p.pictures["onmyou"] = Onmyou;
  p.pictures["star"] = Star;
  p.pictures["wave"] = Wave;
  p.pictures["talisman"] = Talisman;
  p.pictures["knife"] = Knife;
  p.pictures["butterfly"] = Butterfly;
  p.pictures["laser"] = LaserPiece;
  p.pictures["player_shot"] = PlayerShot;
  p.pictures["kaihou_beam"] = KaihouBeam;
  p.pictures["barrier"] = Barrier;
}

}  // namespace assetgen
