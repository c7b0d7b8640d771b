// The sprite figure, drawn in a 64-unit box centred on the origin: head above, dress below,
// wings and tails behind, hats and ears on top. Seen from behind the face gives way to hair.
#include "figure.h"

#include <cmath>

namespace assetgen {

// Turns a table row into a character sprite. ReadFigure collects colours and accessories,
// MakeVariant derives the tinted colours, and DrawFigure runs the part painters in layers inside
// Outlined, which adds the rim and glow. The part painters work in the 64-unit box and ask Has
// which accessories to draw; it wraps both list and name in commas so that only a whole entry
// matches, and "cap" is not found in "cape". DrawWings and DrawHeadwear give out two of the parts
// bare, so their caller supplies the transform and any outline.
bool Figure::Has(const std::string& a) const { return ("," + acc + ",").find("," + a + ",") != std::string::npos; }

// Each colour passes its own default as the fallback, so a value Hex rejects leaves the default in
// place.
Figure ReadFigure(const Row& row) {
  Figure f;
  f.hair = Hex(row.Param("hair"), f.hair);
  f.dress = Hex(row.Param("dress"), f.dress);
  f.eyes = Hex(row.Param("eyes"), f.eyes);
  f.skin = Hex(row.Param("skin"), f.skin);
  f.acc = row.Param("acc");
  f.scale = row.Num("scale", 1.0);
  return f;
}

// A name that is not "black" or "violet" gets the White look, and "damage" differs from it only by
// the flash flag. Black pulls the dress further towards near-black than the hair: a dress red of
// 0.6 becomes 0.6 - 0.55 * 0.72 = 0.204.
Variant MakeVariant(const Figure& f, const std::string& name) {
  Variant v;
  if (name == "black") {
    v.pal = PolarityPalette(1);
    v.hair = Mix(f.hair, {0.05, 0.02, 0.04}, 0.45);
    v.dress = Mix(f.dress, {0.05, 0.02, 0.04}, 0.72);
    v.trim = {1.0, 0.5, 0.15};
  } else if (name == "violet") {
    v.pal = PolarityPalette(2);
    v.hair = f.hair;
    v.dress = Mix(f.dress, {0.45, 0.2, 0.6}, 0.35);
    v.trim = {0.95, 0.75, 1.0};
  } else {
    v.pal = PolarityPalette(0);
    v.hair = f.hair;
    v.dress = Mix(f.dress, {1, 1, 1}, 0.55);
    v.trim = {0.2, 0.5, 0.95};
    v.flash = name == "damage";
  }
  return v;
}

// The callback must draw on the same context and balance its saves and restores, because the group
// is pushed and popped around it. Colours and line widths it sets do not leak out, as popping the
// group restores the earlier state.
void Outlined(cairo_t* cr, const Variant& v, double rim, const std::function<void()>& draw) {
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* shape = cairo_pop_group(cr);
  // The glow, then the rim: the shape's own alpha shifted around it.
  for (int ring = 2; ring >= 1; --ring) {
    // Each ring stamps twelve copies of the silhouette, 30 degrees apart, at distance d. With rim
    // 2 the glow sits 5.2 out and the rim 2 out; the glow goes first so that the rim covers it.
    double d = rim * (ring == 2 ? 2.6 : 1.0);
    Rgb col = ring == 2 ? v.pal.glow : (v.flash ? Rgb{1, 0.15, 0.2} : v.pal.rim);
    // The faint glow copies add up where they overlap: all twelve together reach about 0.95, while
    // the outer fringe stays near 0.22.
    double alpha = ring == 2 ? 0.22 : 1.0;
    for (int k = 0; k < 12; ++k) {
      double a = k * M_PI / 6;
      cairo_save(cr);
      cairo_translate(cr, std::cos(a) * d, std::sin(a) * d);
      SetRgb(cr, col, alpha);
      // The mask uses only the shape's alpha, so the copy takes the ring's flat colour, and the
      // translation above is what shifts it.
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
  }
  // The real drawing goes on last and hides the copies beneath it, leaving only what sticks out
  // past its edge.
  cairo_set_source(cr, shape);
  cairo_paint(cr);
  if (v.flash) {
    // A pale wash over the shape alone, so the red rim chosen above still shows around it.
    cairo_set_source_rgba(cr, 1, 0.93, 0.93, 0.72);
    cairo_mask(cr, shape);
  }
  cairo_pattern_destroy(shape);
}

namespace {

// Strokes and clears the current path, so the next part starts from an empty one.
void Line(cairo_t* cr, Rgb c, double w, double a = 1) {
  SetRgb(cr, c, a);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void Wings(cairo_t* cr, const Figure& f, const Variant& v, const Pose& p) {
  double beat = std::sin(p.phase * 2 * M_PI);
  // The angle is in radians. With spread 0 the beat swings it between 0.10 and 0.60; with spread 1
  // between 0.60 and 1.10.
  double open = 0.35 + 0.25 * beat + 0.5 * p.spread;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, side * 4, -2);
    // The mirror comes before the rotation, so one right-hand wing description serves both sides
    // and both tips rise together.
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, -open);
    // The wing kinds exclude each other: fairy wins over bat, and bat over the feathered pair.
    if (f.Has("wings_fairy")) {
      EllipsePath(cr, 12, -6, 11, 6);
      FillWith(cr, Mix(v.pal.glow, {1, 1, 1}, 0.5), 0.55);
      EllipsePath(cr, 10, 3, 7, 4);
      FillWith(cr, Mix(v.pal.glow, {1, 1, 1}, 0.5), 0.45);
    } else if (f.Has("wings_bat")) {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 20, -12);
      cairo_line_to(cr, 18, -2);
      cairo_line_to(cr, 24, 2);
      cairo_line_to(cr, 14, 4);
      cairo_line_to(cr, 12, 10);
      cairo_close_path(cr);
      FillWith(cr, Mix(v.dress, {0, 0, 0}, 0.4));
    } else if (f.Has("wings_crow") || f.Has("wings_big")) {
      double len = f.Has("wings_big") ? 28 : 22;
      for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        // Four feathers fan out at -0.35, -0.07, 0.21 and 0.49 radians. Each ellipse starts at the
        // root and reaches 1.1 times len, so 24.2 units for crow wings and 30.8 for big ones.
        cairo_rotate(cr, -0.35 + k * 0.28);
        EllipsePath(cr, len * 0.55, 0, len * 0.55, 3.6);
        cairo_restore(cr);
        FillWith(cr, f.Has("wings_big") ? Mix(v.trim, {1, 1, 1}, 0.3) : Mix(v.hair, {0, 0, 0}, 0.55), 0.95);
      }
    }
    cairo_restore(cr);
  }
}

void BackHair(cairo_t* cr, const Figure& f, const Variant& v) {
  // The length sets both the hem and the lower curve handles, so short and long hair share one
  // outline.
  double len = f.Has("long_hair") ? 22 : 6;
  // Wide at the head, tapering down the back.
  cairo_move_to(cr, -11, -13);
  cairo_curve_to(cr, -12, -2, -9, len - 6, -6, len);
  cairo_line_to(cr, 6, len);
  cairo_curve_to(cr, 9, len - 6, 12, -2, 11, -13);
  cairo_close_path(cr);
  SetRgb(cr, v.hair);
  cairo_fill_preserve(cr);
  SetRgb(cr, Mix(v.hair, {0, 0, 0}, 0.45));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (f.Has("tail_wolf")) {
    cairo_move_to(cr, 6, 14);
    cairo_curve_to(cr, 22, 14, 22, 0, 16, -4);
    cairo_curve_to(cr, 18, 6, 12, 10, 6, 10);
    // The tail's outline is left open; cairo closes it when filling.
    FillWith(cr, Mix(v.hair, {1, 1, 1}, 0.3));
  }
}

void Body(cairo_t* cr, const Figure& f, const Variant& v, const Pose& p) {
  // Dress: a bell from the shoulders down.
  cairo_move_to(cr, -6, -2);
  cairo_line_to(cr, 6, -2);
  cairo_curve_to(cr, 10, 8, 14, 16, 15, 22);
  cairo_line_to(cr, -15, 22);
  cairo_curve_to(cr, -14, 16, -10, 8, -6, -2);
  cairo_close_path(cr);
  SetRgb(cr, v.dress);
  // The path is kept so that the darker outline follows exactly the same edge.
  cairo_fill_preserve(cr);
  SetRgb(cr, Mix(v.dress, {0, 0, 0}, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, -15, 21);
  cairo_line_to(cr, 15, 21);
  Line(cr, v.trim, 2.2);
  if (f.Has("maid") || f.Has("apron")) {
    RoundedRect(cr, -5, 4, 10, 15, 2);
    FillWith(cr, {1, 1, 1}, 0.9);
  }
  if (f.Has("shrine")) {
    cairo_move_to(cr, -6, 0);
    cairo_line_to(cr, 6, 12);
    cairo_move_to(cr, 6, 0);
    cairo_line_to(cr, -6, 12);
    Line(cr, {0.9, 0.15, 0.2}, 2);
  }
  // Arms: lowered at rest, raised when casting.
  double lift = p.cast * 14;
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 6, 0);
    // The hand moves from (11, 11) at rest to (14, -3) at full cast, mirrored for the other side.
    // The sleeve ends one unit above the hand's centre, so the hand overlaps its end.
    cairo_line_to(cr, side * (11 + p.cast * 3), 10 - lift);
    Line(cr, v.dress, 4.2);
    EllipsePath(cr, side * (11 + p.cast * 3), 11 - lift, 2, 2);
    FillWith(cr, f.skin);
  }
  if (f.Has("staff")) {
    // The staff rises by the same lift as the hands, and being drawn after the arms it lies over
    // the hand.
    cairo_move_to(cr, 13, 14 - lift);
    cairo_line_to(cr, 17, -18 - lift);
    Line(cr, Mix(v.trim, {0.4, 0.25, 0.1}, 0.5), 2);
    StarPath(cr, 17, -19 - lift, 4, 1.8, 4, 0);
    FillWith(cr, v.pal.core);
  }
}

void Face(cairo_t* cr, const Figure& f, const Variant& v, bool back) {
  EllipsePath(cr, 0, -12, 10, 9.5);
  SetRgb(cr, back ? v.hair : f.skin);
  cairo_fill_preserve(cr);
  SetRgb(cr, Mix(back ? v.hair : f.skin, {0, 0, 0}, 0.45));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // From behind, the hair-coloured head is enough; the bangs and eyes belong to the front.
  if (back) return;
  // Bangs and side locks.
  cairo_move_to(cr, -10.5, -11);
  // The curve arches over the top of the head, and the zigzag back across the brow cuts the
  // fringe.
  cairo_curve_to(cr, -11, -24, 11, -24, 10.5, -11);
  cairo_line_to(cr, 6, -15);
  cairo_line_to(cr, 3, -12);
  cairo_line_to(cr, 0, -15);
  cairo_line_to(cr, -3, -12);
  cairo_line_to(cr, -6, -15);
  cairo_close_path(cr);
  SetRgb(cr, v.hair);
  cairo_fill_preserve(cr);
  SetRgb(cr, Mix(v.hair, {0, 0, 0}, 0.45));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, side * 4, -9.2, 2.3, 3.1);
    FillWith(cr, Mix(f.eyes, {0, 0, 0}, 0.2));
    // The highlight is shifted left on both eyes rather than mirrored, so the light seems to come
    // from one side.
    EllipsePath(cr, side * 4 - 0.7, -10.3, 0.8, 1.0);
    FillWith(cr, {1, 1, 1});
  }
}

// Unlike the wings, these tests are independent: a figure can wear several items, and later ones
// are painted over earlier ones. "shrine" and "maid" also add parts in Body.
void Headwear(cairo_t* cr, const Figure& f, const Variant& v) {
  if (f.Has("hat_witch")) {
    EllipsePath(cr, 0, -19, 15, 3.5);
    FillWith(cr, v.dress);
    cairo_move_to(cr, -8, -20);
    cairo_line_to(cr, 4, -36);
    cairo_line_to(cr, 8, -20);
    FillWith(cr, v.dress);
    cairo_move_to(cr, -8, -21);
    cairo_line_to(cr, 8, -21);
    Line(cr, v.trim, 2);
  }
  if (f.Has("tokin")) {
    RoundedRect(cr, -3, -27, 6, 6, 1.5);
    FillWith(cr, {0.85, 0.1, 0.15});
  }
  if (f.Has("cap")) {
    cairo_arc(cr, 0, -17, 10.5, M_PI, 2 * M_PI);
    FillWith(cr, Mix(v.trim, v.dress, 0.5));
    EllipsePath(cr, 0, -17, 12, 2);
    FillWith(cr, Mix(v.trim, v.dress, 0.3));
  }
  if (f.Has("ribbon") || f.Has("shrine")) {
    // A figure listing both "ribbon" and "shrine" gets one bow, in the shrine red.
    Rgb red = f.Has("shrine") ? Rgb{0.9, 0.1, 0.15} : v.trim;
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 0, -21);
      cairo_line_to(cr, side * 9, -27);
      cairo_line_to(cr, side * 8, -17);
      cairo_close_path(cr);
      FillWith(cr, red);
    }
  }
  if (f.Has("ears_wolf")) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, side * 4, -19);
      cairo_line_to(cr, side * 9, -29);
      cairo_line_to(cr, side * 10, -16);
      FillWith(cr, Mix(v.hair, {1, 1, 1}, 0.3));
    }
  }
  if (f.Has("horns")) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, side * 5, -19);
      cairo_curve_to(cr, side * 8, -26, side * 13, -27, side * 15, -24);
      cairo_curve_to(cr, side * 11, -24, side * 9, -21, side * 8, -17);
      FillWith(cr, {0.85, 0.75, 0.55});
    }
  }
  if (f.Has("halo")) {
    EllipsePath(cr, 0, -26, 9, 2.5);
    Line(cr, v.pal.glow, 2);
  }
  if (f.Has("maid")) {
    RoundedRect(cr, -7, -22, 14, 3.5, 1.5);
    FillWith(cr, {1, 1, 1});
  }
}

}  // namespace

void DrawWings(cairo_t* cr, const Figure& f, const Variant& v, const Pose& pose) { Wings(cr, f, v, pose); }
void DrawHeadwear(cairo_t* cr, const Figure& f, const Variant& v) { Headwear(cr, f, v); }

void DrawFigure(cairo_t* cr, double x, double y, double size, const Figure& f, const Variant& v, const Pose& p) {
  double bob = std::sin(p.phase * 2 * M_PI) * 1.4;
  bool back = std::cos(p.turn * 2 * M_PI) < 0;
  // Turning narrows the figure by the cosine: a turn of 0.125 gives about 0.71. The floor of 0.08
  // keeps a sliver visible edge-on, at 0.25, where the width would otherwise shrink to almost
  // nothing.
  double squash = std::max(0.08, std::abs(std::cos(p.turn * 2 * M_PI)));
  // The rim grows with the sprite but stays at least one unit thick: size 96 gives 2, size 32
  // gives 1.
  Outlined(cr, v, std::max(1.0, size / 48), [&] {
    cairo_save(cr);
    // The bob is applied before the scaling, so it depends on size but not on the figure's own
    // scale: at size 128 it is at most 2.8 either way.
    cairo_translate(cr, x, y + bob * size / 64);
    cairo_scale(cr, size / 64 * f.scale * squash, size / 64 * f.scale);
    cairo_rotate(cr, p.lean * 0.2);
    // Wings go down first when the figure faces the viewer and last when it is seen from behind,
    // where they are nearer than the body.
    if (!back) Wings(cr, f, v, p);
    BackHair(cr, f, v);
    Body(cr, f, v, p);
    Face(cr, f, v, back);
    Headwear(cr, f, v);
    if (back) Wings(cr, f, v, p);
    cairo_restore(cr);
  });
  if (p.fade > 0) {
    // Dissolving: the body thins out into motes.
    cairo_save(cr);
    // This operator erases from whatever is already on the target, across the whole clip and not
    // just the figure, so the caller's clip must bound it. At fade 1 it leaves 15 percent. The
    // restore brings normal painting back for the motes.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, std::min(1.0, p.fade * 0.85));
    cairo_paint(cr);
    cairo_restore(cr);
    for (int k = 0; k < 10; ++k) {
      // The motes are placed by formula, so the same pose gives the same picture. They sit at
      // three distances and drift outwards as fade grows: at fade 1 and size 64 the farthest are
      // 32 from the centre.
      double a = k * 2.4 + p.fade * 3, d = size * (0.15 + p.fade * 0.35) * (0.5 + (k % 3) * 0.25);
      RadialGlow(cr, x + std::cos(a) * d, y + std::sin(a) * d, 0, size * 0.05, v.pal.glow, 0.8 * (1 - p.fade * 0.5));
    }
  }
}

}  // namespace assetgen
