// Scenery: the ending pictures and the models' textures. Textures tile seamlessly: their
// noise is a sum of waves with whole numbers of periods across the picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "painters.h"

namespace assetgen {
namespace {

// Paints pictures that are computed rather than drawn from a figure: textures pixel by pixel, and
// landscapes as stacked cairo shapes. Texture hands FillPixels a function from unit coordinates to
// a colour, and that function blends two row colours by Noise in a pattern chosen by name.
// Landscape goes from sky to foreground and switches parts on by row parameters. Both derive their
// randomness from the row's line value, so a given row gives the same picture on each run.
struct Rgba {
  double r, g, b, a;
};

// Seamless noise in 0..1 over the unit square; `seed` varies the waves.
double Noise(double u, double v, int seed, int octaves = 4) {
  // Each octave adds three sine waves of half the previous amplitude. Dividing by norm, the sum of
  // the amplitudes, keeps the result within 0..1 (four octaves give 5.625), so octaves must be at
  // least 1.
  double sum = 0, norm = 0;
  uint32_t s = uint32_t(seed) * 2654435761u + 12345u;
  for (int o = 0; o < octaves; ++o) {
    for (int k = 0; k < 3; ++k) {
      s = s * 1664525u + 1013904223u;
      // Whole-number frequencies make u = 0 and u = 1 give the same value, which is what hides the
      // seam; octave 0 gets 1 to 3 periods across. The shift drops the generator's low bits, which
      // repeat quickly.
      int fx = int((s >> 8) % 3) + (1 << o);
      s = s * 1664525u + 1013904223u;
      int fy = int((s >> 8) % 3) + (1 << o) - 1;
      s = s * 1664525u + 1013904223u;
      double phase = (s >> 8) / double(1 << 24) * 2 * M_PI;
      double amp = 1.0 / (1 << o);
      sum += amp * std::sin(2 * M_PI * (fx * u + fy * v) + phase);
      norm += amp;
    }
  }
  return 0.5 + 0.5 * sum / norm;
}

// Calls fn once per pixel and writes straight into the surface's memory, replacing what was there.
// It needs an image surface with 32-bit pixels, and a transform that only moves the cell, since
// one step in x or y is taken as one pixel.
void FillPixels(const Cell& c, const std::function<Rgba(double u, double v)>& fn) {
  cairo_surface_t* target = cairo_get_target(c.cr);
  // Cairo must finish pending drawing before its memory is touched, and must be told afterwards
  // through mark_dirty.
  cairo_surface_flush(target);
  double ox = 0, oy = 0;
  cairo_user_to_device(c.cr, &ox, &oy);
  unsigned char* data = cairo_image_surface_get_data(target);
  int stride = cairo_image_surface_get_stride(target);
  for (int y = 0; y < c.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + (int(oy) + y) * stride) + int(ox);
    for (int x = 0; x < c.w; ++x) {
      // Sampling at pixel centres keeps the step across a tile's seam equal to one pixel: at width
      // 256, u runs from 0.5/256 to 255.5/256.
      Rgba p = fn((x + 0.5) / c.w, (y + 0.5) / c.h);
      auto ch = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      double a = std::clamp(p.a, 0.0, 1.0);
      // Cairo's ARGB32 holds colour premultiplied by alpha, so full red at alpha 0.5 is stored as
      // alpha 128 and red 128.
      row[x] = ch(a) << 24 | ch(p.r * a) << 16 | ch(p.g * a) << 8 | ch(p.b * a);
    }
  }
  cairo_surface_mark_dirty(target);
}

// Clamps t because callers may overshoot; the sky blend can reach from -0.075 to 1.075.
Rgba Lerp(Rgb a, Rgb b, double t, double alpha = 1) {
  Rgb m = Mix(a, b, std::clamp(t, 0.0, 1.0));
  return {m.r, m.g, m.b, alpha};
}

// One parametrised texture: two colours mixed by noise, with the pattern the row names.
void Texture(const Cell& c) {
  Rgb a = Hex(c.row.Param("a"), {0.3, 0.3, 0.3}), b = Hex(c.row.Param("b"), {0.7, 0.7, 0.7});
  std::string kind = c.row.Param("kind", "noise");
  int seed = c.row.line;
  double alpha = c.row.Num("alpha", 1.0);
  FillPixels(c, [&](double u, double v) -> Rgba {
    double n = Noise(u, v, seed);
    if (kind == "cloud") {
      double d = Noise(u, v, seed, 5);
      // Cover is clear up to d = 0.42 and full from about 0.73; d = 0.5 gives 0.256. The steep
      // slope turns smooth noise into separate patches.
      double cover = std::clamp((d - 0.42) * 3.2, 0.0, 1.0);
      return Lerp(a, b, n, cover * alpha);
    }
    if (kind == "sky") return Lerp(a, b, v + (n - 0.5) * 0.15);
    if (kind == "stripes") {
      // Noise bends the bands by up to 0.6 of a period. A whole number of bands is needed for the
      // top and bottom edges to meet, and squaring s narrows the b-coloured part.
      double s = 0.5 + 0.5 * std::sin(2 * M_PI * (v * c.row.Num("bands", 8) + n * 0.6));
      return Lerp(a, b, s * s, alpha);
    }
    if (kind == "grid") {
      double gu = std::fmod(u * c.row.Num("tiles", 8), 1.0), gv = std::fmod(v * c.row.Num("tiles", 8), 1.0);
      double line = std::min({gu, 1 - gu, gv, 1 - gv}) < 0.06 ? 1.0 : 0.0;
      return Lerp(a, b, std::max(line, n * 0.35), alpha);
    }
    if (kind == "stones") {
      double cells = c.row.Num("tiles", 6);
      double su = u * cells, sv = v * cells;
      double fu = su - std::floor(su) - 0.5, fv = sv - std::floor(sv) - 0.5;
      // Sampled at the cell's index, not at the pixel, so one stone keeps one radius. It lies
      // between 0.32 and 0.44, below the half cell of 0.5, so neighbours never touch.
      double jitter = Noise(std::floor(su) / cells, std::floor(sv) / cells, seed + 7, 2);
      double r = std::sqrt(fu * fu + fv * fv);
      double stone = r < 0.32 + 0.12 * jitter ? 1.0 : 0.0;
      return Lerp(a, b, stone * (0.6 + 0.4 * n) + (1 - stone) * n * 0.3, alpha);
    }
    if (kind == "bark") {
      double s = 0.5 + 0.5 * std::sin(2 * M_PI * (u * 12 + n * 1.5));
      return Lerp(a, b, s, alpha);
    }
    if (kind == "leaves" || kind == "blossom") {
      double d = Noise(u, v, seed, 5);
      // Starts lower and rises faster than the clouds, so cover is denser: d = 0.5 gives 0.48, and
      // 0.63 is already full.
      double cover = std::clamp((d - 0.38) * 4.0, 0.0, 1.0);
      return Lerp(a, b, n, cover * alpha);
    }
    if (kind == "falls") {
      double s = Noise(u, v * 0.25, seed, 4);
      return Lerp(a, b, 0.5 + 0.5 * std::sin(2 * M_PI * (u * 16 + s * 2)), alpha);
    }
    if (kind == "mist") {
      double d = Noise(u, v, seed, 3);
      // Zero at the top and bottom and 1 halfway, so the mist fades out before either edge.
      double edge = std::sin(M_PI * v);
      return Lerp(a, b, n, d * edge * alpha);
    }
    // Plain noise, also used for a kind that matches none of the names above.
    return Lerp(a, b, n, alpha);
  });
}

// The ending pictures: a landscape composed from the row's parts (sky, moon, hills,
// water, cherry trees, the great tree, petals).
void Landscape(const Cell& c) {
  cairo_t* cr = c.cr;
  double w = c.w, h = c.h;
  Rgb top = Hex(c.row.Param("sky0"), {0.1, 0.1, 0.3}), bottom = Hex(c.row.Param("sky1"), {0.9, 0.6, 0.7});
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  uint32_t seed = uint32_t(c.row.line) * 747796405u;
  // One random stream serves all parts below, so the draws made by one part shift those after it:
  // one more star moves the hills, trees and petals too.
  auto rnd = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1 << 24);
  };
  if (c.row.Param("moon") == "1") {
    RadialGlow(cr, w * 0.75, h * 0.22, 36, 110, {1, 0.97, 0.85}, 0.35);
    cairo_arc(cr, w * 0.75, h * 0.22, 36, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 0.98, 0.9);
    cairo_fill(cr);
  }
  for (int k = 0; k < int(c.row.Num("stars", 0)); ++k) {
    cairo_arc(cr, rnd() * w, rnd() * h * 0.5, 0.8 + rnd(), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5 + 0.5 * rnd());
    cairo_fill(cr);
  }
  int hills = int(c.row.Num("hills", 2));
  Rgb hill = Hex(c.row.Param("hill"), {0.2, 0.15, 0.3});
  for (int k = 0; k < hills; ++k) {
    // Later hills stand lower and darker, in front of earlier ones: k = 0 sits at 0.62 of the
    // height, k = 1 at 0.72 and mixed 25% towards black.
    double base = h * (0.62 + 0.1 * k), amp = h * 0.06, ph = rnd() * 6;
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, base - amp * std::sin(x / w * 5 + ph) - amp * 0.5 * std::sin(x / w * 13 + ph));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetRgb(cr, Mix(hill, {0, 0, 0}, 0.25 * k));
    cairo_fill(cr);
  }
  if (c.row.Param("water") == "1") {
    cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
    cairo_set_source_rgba(cr, 0.4, 0.6, 0.9, 0.6);
    cairo_fill(cr);
    // The ripples gather in one path and are stroked once, so overlapping ones don't grow
    // brighter.
    for (int k = 0; k < 30; ++k) {
      double y = h * 0.82 + rnd() * h * 0.16, x = rnd() * w;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 20 + rnd() * 40, y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // x and base mark the foot of the trunk, and size scales the whole tree. The 26 blossom discs
  // scatter in a flattened ellipse around a point 0.8 of size above the foot.
  auto tree = [&](double x, double base, double size, Rgb bloom) {
    cairo_move_to(cr, x - size * 0.06, base);
    cairo_curve_to(cr, x - size * 0.04, base - size * 0.4, x - size * 0.1, base - size * 0.6, x - size * 0.25, base - size * 0.75);
    cairo_line_to(cr, x + size * 0.2, base - size * 0.8);
    cairo_curve_to(cr, x + size * 0.06, base - size * 0.55, x + size * 0.06, base - size * 0.4, x + size * 0.06, base);
    cairo_set_source_rgb(cr, 0.22, 0.12, 0.1);
    cairo_fill(cr);
    for (int k = 0; k < 26; ++k) {
      double a = rnd() * 2 * M_PI, d = rnd() * size * 0.42;
      cairo_arc(cr, x + std::cos(a) * d * 1.3, base - size * 0.8 + std::sin(a) * d * 0.7, size * (0.08 + rnd() * 0.1), 0, 2 * M_PI);
      SetRgb(cr, Mix(bloom, {1, 1, 1}, rnd() * 0.4), 0.85);
      cairo_fill(cr);
    }
  };
  Rgb bloom = Hex(c.row.Param("bloom"), {1, 0.72, 0.82});
  for (int k = 0; k < int(c.row.Num("sakura", 0)); ++k) tree(w * (0.1 + 0.8 * rnd()), h * (0.7 + 0.1 * rnd()), h * (0.3 + 0.15 * rnd()), bloom);
  // At height 600 the foot is at 570 and size is 630, so the crown centres on y 66 and runs off
  // the top.
  if (c.row.Param("bigtree") == "1") tree(w * 0.5, h * 0.95, h * 1.05, bloom);
  for (int k = 0; k < int(c.row.Num("petals", 0)); ++k) {
    double x = rnd() * w, y = rnd() * h, r = 2 + rnd() * 3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rnd() * 6);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // Restoring before the fill is fine because cairo keeps the path already transformed; the
    // petal stays turned and flattened.
    cairo_restore(cr);
    SetRgb(cr, bloom, 0.8);
    cairo_fill(cr);
  }
  if (c.row.Param("figure") == "1") {
    // The heroine's silhouette looking at the scene.
    double x = w * 0.3, base = h * 0.86;
    cairo_arc(cr, x, base - 62, 9, 0, 2 * M_PI);
    // The move starts a new subpath, so no line joins the head to the dress and one fill paints
    // both.
    cairo_move_to(cr, x - 7, base - 52);
    cairo_line_to(cr, x + 7, base - 52);
    cairo_line_to(cr, x + 15, base);
    cairo_line_to(cr, x - 15, base);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.08, 0.05, 0.12, 0.95);
    cairo_fill(cr);
  }
}

}  // namespace

void AddScenePainters(Painters& p) {
  p.pictures["texture"] = Texture;
  p.pictures["landscape"] = Landscape;
}

}  // namespace assetgen
