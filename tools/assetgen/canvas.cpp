#include "canvas.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>

namespace assetgen {

// The string must be seven characters long and start with '#', otherwise the fallback comes back.
// "#ff8000" gives r 1.0, g 128/255 = 0.50 and b 0.
Rgb Hex(const std::string& hex, Rgb fallback) {
  unsigned v = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%6x", &v) != 1) return fallback;
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Each initialiser lists core, body, rim and glow in that order. Every number other than 0 and 1
// gets the violet set.
Palette PolarityPalette(int colour) {
  switch (colour) {
    case 0:
      return {{1.0, 1.0, 1.0}, {0.82, 0.94, 1.0}, {0.10, 0.38, 0.92}, {0.30, 0.72, 1.0}};
    case 1:
      return {{0.07, 0.03, 0.06}, {0.28, 0.10, 0.10}, {1.0, 0.42, 0.08}, {1.0, 0.50, 0.12}};
    default:
      return {{1.0, 0.95, 1.0}, {0.95, 0.62, 1.0}, {0.55, 0.10, 0.80}, {0.85, 0.30, 1.0}};
  }
}

void RadialGlow(cairo_t* cr, double x, double y, double r0, double r1, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r0, x, y, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  // The middle stop makes the light drop faster than a straight ramp: with alpha 0.8 it is down to
  // 0.28 halfway out.
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r1, 0, 2 * M_PI);
  cairo_fill(cr);
  if (r0 > 0) {
    SetRgb(cr, c, alpha);
    cairo_arc(cr, x, y, r0, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(p);
}

// The passes overlap at the centre of the line, so the strength builds up there. With width 10,
// alpha 1 and 5 steps the widths are 10, 8, 6, 4 and 2 at alpha 0.32 each, which adds up to about
// 0.85 in the middle. The path survives, so the caller has to use or clear it before starting
// another shape.
void GlowStroke(cairo_t* cr, Rgb c, double width, double alpha, int steps) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = steps; i >= 1; --i) {
    SetRgb(cr, c, alpha / steps * 1.6);
    cairo_set_line_width(cr, width * i / steps);
    cairo_stroke_preserve(cr);
  }
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a fresh sub-path, cairo would draw a line from the current point to the first corner.
  // The straight sides come from cairo joining each arc to the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// Corners alternate between rOut and rIn, half a point's angle apart. With turn 0 the first tip
// points straight up, because y grows downwards.
void StarPath(cairo_t* cr, double x, double y, double rOut, double rIn, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    double a = turn - M_PI / 2 + i * M_PI / points;
    double r = i % 2 ? rIn : rOut;
    if (i == 0) cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace {

PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const TextStyle& s, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  if (s.vertical && !s.sideways) {
    PangoContext* ctx = pango_layout_get_context(layout);
    pango_context_set_base_gravity(ctx, PANGO_GRAVITY_EAST);
    pango_context_set_gravity_hint(ctx, PANGO_GRAVITY_HINT_STRONG);
    pango_layout_context_changed(layout);
  }
  PangoFontDescription* fd = pango_font_description_from_string(s.family.c_str());
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_font_description_set_weight(fd, s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  if (s.spacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(s.spacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

// Whether every line of a wrapped layout begins after a space or a line break, so that no
// word was split to fit.
bool BreaksBetweenWords(PangoLayout* layout, const std::string& text) {
  for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
    int start = static_cast<PangoLayoutLine*>(l->data)->start_index;
    if (start > 0 && text[size_t(start) - 1] != ' ' && text[size_t(start) - 1] != '\n') return false;
  }
  return true;
}

bool FitsWrapped(PangoLayout* layout, const std::string& text, const TextStyle& s) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  return logical.width <= s.maxLength && logical.height <= s.wrapAcross && BreaksBetweenWords(layout, text);
}

// The largest size, from `size` down, at which the text broken between words fits the box
// of maxLength by wrapAcross (and `size` set to it); null when none does.
PangoLayout* WrappedLayout(cairo_t* cr, const std::string& text, const TextStyle& s, double& size) {
  constexpr double kStep = 0.5, kSmallest = 6;
  for (double tried = size; tried >= kSmallest; tried -= kStep) {
    PangoLayout* layout = MakeLayout(cr, text, s, tried);
    pango_layout_set_width(layout, int(s.maxLength * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    if (FitsWrapped(layout, text, s)) {
      size = tried;
      return layout;
    }
    g_object_unref(layout);
  }
  return nullptr;
}

}  // namespace

double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& s) {
  if (text.empty()) return 0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (s.vertical) cairo_rotate(cr, M_PI / 2);
  double size = s.size;
  PangoLayout* layout = MakeLayout(cr, text, s, size);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  PangoLayout* wrapped = nullptr;
  if (s.maxLength > 0 && logical.width > s.maxLength && s.wrapAcross > 0)
    wrapped = WrappedLayout(cr, text, s, size);
  if (wrapped) {
    g_object_unref(layout);
    layout = wrapped;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
  } else if (s.maxLength > 0 && logical.width > s.maxLength) {
    size *= s.maxLength / logical.width;
    g_object_unref(layout);
    layout = MakeLayout(cr, text, s, size);
    pango_layout_get_pixel_extents(layout, &ink, &logical);
  }
  double along = s.fromStart ? -logical.x : -logical.x - logical.width / 2.0;
  cairo_move_to(cr, along, -logical.y - logical.height / 2.0);
  pango_cairo_layout_path(cr, layout);
  if (s.outlineWidth > 0) {
    SetRgb(cr, s.outline, s.outlineAlpha);
    cairo_set_line_width(cr, s.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetRgb(cr, s.fill, s.fillAlpha);
  cairo_fill(cr);
  double length = logical.width;
  g_object_unref(layout);
  cairo_restore(cr);
  return length;
}

void YinYang(cairo_t* cr, double x, double y, double r, Rgb light, Rgb dark, double dotScale) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillWith(cr, light);
  // The dark half: a half disc plus a small disc, minus the other small disc.
  cairo_arc(cr, x, y, r, -M_PI / 2, M_PI / 2);
  // Run backwards, this arc bites the lower small disc out of the dark half; the next one adds the
  // upper small disc and returns to the top.
  cairo_arc_negative(cr, x, y + r / 2, r / 2, M_PI / 2, -M_PI / 2);
  cairo_arc(cr, x, y - r / 2, r / 2, M_PI / 2, 3 * M_PI / 2);
  FillWith(cr, dark);
  cairo_arc(cr, x, y - r / 2, r * dotScale, 0, 2 * M_PI);
  FillWith(cr, dark);
  cairo_arc(cr, x, y + r / 2, r * dotScale, 0, 2 * M_PI);
  FillWith(cr, light);
}

void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its shape after the restore, so a later stroke has an even width rather than
  // one stretched by rx and ry. Both radii must be non-zero, as cairo rejects a scale of 0.
  cairo_restore(cr);
}

void FillWith(cairo_t* cr, Rgb c, double alpha) {
  SetRgb(cr, c, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen
