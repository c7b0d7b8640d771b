// Animation sets: the player, its option ghosts, enemies and bosses. Every frame of a sheet
// is the same figure in the pose its animation row names; `variant=` picks White, Black,
// violet or the damage flash.
#include <cmath>

#include "figure.h"
#include "painters.h"

namespace assetgen {
namespace {

// Reads the variant from the row and not from the cell, so all cells of a row share one colouring.
Variant CellVariant(const Cell& c) { return MakeVariant(ReadFigure(c.row), c.row.Param("variant", "white")); }

// Rows of a sheet are rest, moving right, moving left (every boss and fairy sheet).
Pose RowPose(const Cell& c) {
  Pose p;
  // With 4 columns, index 6 is row 1, frame 2: phase 0.5, leaning right. Rows beyond the third
  // stand upright like the first.
  int row = c.index / c.row.cols, frame = c.index % c.row.cols;
  p.phase = double(frame) / c.row.cols;
  p.lean = row == 1 ? 1 : row == 2 ? -1 : 0;
  return p;
}

// The player: 0-11 facing forwards (rest, right, left), 12-23 the same seen from behind
// (shooting downwards), 24-29 the turn of a polarity switch.
Pose PlayerPose(const Cell& c) {
  Pose p;
  int i = c.index;
  // The six turn frames go from 0 to 5/6 of a full turn and stop short of 1, which would repeat
  // the facing-forwards pose. Returning here keeps phase and lean at their defaults.
  if (i >= 24) {
    p.turn = (i - 24) / 6.0;
    p.cast = 0.3;
    return p;
  }
  // Each block of 12 splits into three groups of 4 frames. Index 17 is 5 within its block, so
  // group 1 and phase 0.25: leaning right, and seen from behind because it is past 11.
  int group = (i % 12) / 4;
  p.phase = (i % 4) / 4.0;
  p.lean = group == 1 ? 1 : group == 2 ? -1 : 0;
  if (i >= 12) p.turn = 0.5;
  return p;
}

// Orvane's 48 frames: 0-7 hovering, 8-15 raising her arms (12-15 held), 16-31 opening her
// wings (24-31 held), 32-47 dissolving.
Pose OrvanePose(const Cell& c) {
  Pose p;
  int i = c.index;
  // The hover cycle of 8 frames runs on under all the other movements, so the body does not freeze
  // while arms or wings move.
  p.phase = (i % 8) / 8.0;
  // Rises by a quarter per frame: 0.25 at index 8, 1 at index 11, and the cap holds it there up to
  // 15.
  if (i >= 8 && i < 16) p.cast = std::min(1.0, (i - 7) / 4.0);
  if (i >= 16 && i < 32) {
    // Counting from 15 gives 1/8 on the first wing frame and 1 at index 23. The arms meanwhile sit
    // at half height.
    p.spread = std::min(1.0, (i - 15) / 8.0);
    p.cast = 0.5;
  }
  // Goes from 1/16 at index 32 to exactly 1 at index 47. Arms and wings are back at their defaults
  // here.
  if (i >= 32) p.fade = (i - 31) / 16.0;
  return p;
}

Pose LoopPose(const Cell& c) {
  Pose p;
  // Phase stays below 1, so the first frame follows the last without a doubled pose. The lower
  // bound of 1 avoids dividing by zero for a row without cells.
  p.phase = double(c.index) / std::max(1, c.row.Cells());
  return p;
}

void FigureSheet(const Cell& c) {
  std::string layout = c.row.Param("layout", "rows");
  // A layout name that matches none of the three falls back to RowPose, as does the default
  // "rows".
  Pose p = layout == "player" ? PlayerPose(c) : layout == "orvane" ? OrvanePose(c) : layout == "loop" ? LoopPose(c) : RowPose(c);
  // A little larger than the 64-unit box, so bosses fill their hit circle.
  DrawFigure(c.cr, c.w / 2.0, c.h / 2.0 + 3 * c.h / 64.0, c.w * 1.22, ReadFigure(c.row), CellVariant(c), p);
}

// The option ghost: a small wisp with a tail that curls through five frames.
void Ghost(const Cell& c) {
  Variant v = CellVariant(c);
  // Five frames make one cycle of t; 6.28 below is close enough to two pi for the tail to close
  // its loop.
  double x = c.w / 2.0, y = c.h / 2.0, t = c.index / 5.0;
  Outlined(c.cr, v, 1.0, [&] {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, x - 7, y - 2);
    // The tail tip runs one radian ahead of the curve's control point, which makes the tail curl
    // instead of swinging stiffly.
    cairo_curve_to(cr, x - 8, y + 8, x + std::sin(t * 6.28) * 6, y + 10, x + std::sin(t * 6.28 + 1) * 4, y + 14);
    cairo_curve_to(cr, x + 6, y + 8, x + 8, y + 4, x + 7, y - 2);
    SetRgb(cr, v.dress, 0.9);
    cairo_fill(cr);
    // The head goes on after the tail and at full opacity, so it hides the tail's flat upper edge.
    cairo_arc(cr, x, y - 3, 7.5, 0, 2 * M_PI);
    SetRgb(cr, v.dress);
    cairo_fill(cr);
    RadialGlow(cr, x, y - 3, 1.5, 5, v.pal.core, 0.9);
  });
}

void Kedama(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 18);
  Outlined(c.cr, v, 1.2, [&] {
    cairo_t* cr = c.cr;
    // With r = 18 the spikes lie between radii 17 and 23, and the disc of radius 16 drawn over
    // them leaves the whole fringe showing.
    StarPath(cr, x, y, r + 5, r - 1, 18, 0);
    SetRgb(cr, Mix(v.dress, v.trim, 0.2));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r - 2, 0, 2 * M_PI);
    SetRgb(cr, v.dress);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, x + side * r * 0.35, y - r * 0.1, r * 0.16, 0, 2 * M_PI);
      SetRgb(cr, v.pal.rim);
      cairo_fill(cr);
    }
  });
}

void MagicCircleEnemy(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 60);
  Outlined(c.cr, v, 1.5, [&] {
    cairo_t* cr = c.cr;
    for (double k : {1.0, 0.8}) {
      // The line is 4 wide and centred on its path, so drawing at 2 less than the radius puts the
      // outer edge exactly on it: path 58 for r = 60.
      cairo_arc(cr, x, y, r * k - 2, 0, 2 * M_PI);
      SetRgb(cr, v.dress);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    // Uses the path radius of the inner ring, so the star's tips end on that ring.
    StarPath(cr, x, y, r * 0.8 - 2, r * 0.32, 5, 0);
    SetRgb(cr, v.dress);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RadialGlow(cr, x, y, r * 0.12, r * 0.3, v.pal.core, 0.9);
  });
}

void Orrery(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 20);
  Outlined(c.cr, v, 1.2, [&] {
    cairo_t* cr = c.cr;
    // The squash applies only while the path is built. Restoring before the stroke keeps the line
    // equally thick all round the ellipse.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.4);
    cairo_arc(cr, 0, 0, r * 1.35, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, v.trim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.7, 0, 2 * M_PI);
    SetRgb(cr, v.dress);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      double a = k * 2.1 + 0.4;
      // 0.54 is 1.35 times the 0.4 squash, so the dots sit on the ellipse. They are drawn last, so
      // one that falls over the globe stays visible.
      cairo_arc(cr, x + std::cos(a) * r * 1.35, y + std::sin(a) * r * 0.54, 3.5, 0, 2 * M_PI);
      SetRgb(cr, v.pal.core);
      cairo_fill(cr);
    }
  });
}

void OrbEnemy(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 24);
  // Any variant other than "black" takes the light colours here, while the outline still follows
  // v.
  bool white = c.row.Param("variant", "white") != "black";
  Rgb light = white ? Rgb{1, 1, 1} : Rgb{0.95, 0.5, 0.2}, dark = white ? Rgb{0.3, 0.55, 0.95} : Rgb{0.1, 0.03, 0.05};
  Outlined(c.cr, v, 1.4, [&] {
    YinYang(c.cr, x, y, r, light, dark, 0.15);
  });
}

void Phantom(const Cell& c) {
  Variant v = CellVariant(c);
  // Ten frames make one full wave of the hem.
  double x = c.w / 2.0, y = c.h / 2.0 - 4, t = c.index / 10.0;
  Outlined(c.cr, v, 1.2, [&] {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, x - 11, y);
    for (int k = 0; k <= 8; ++k) {
      // Nine points, 2.75 apart, span the 22 units between the sides. Each is one radian further
      // along the wave, and the hem moves between y + 13 and y + 19.
      double px = x - 11 + k * 2.75;
      cairo_line_to(cr, px, y + 16 + std::sin(t * 2 * M_PI + k) * 3);
    }
    cairo_line_to(cr, x + 11, y);
    // In cairo y points down and plain arcs go by increasing angle, which would take this one
    // underneath. The negative arc goes over the top and forms the head.
    cairo_arc_negative(cr, x, y, 11, 0, M_PI);
    SetRgb(cr, v.dress, 0.92);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, x + side * 4, y - 1, 2, 0, 2 * M_PI);
      SetRgb(cr, v.pal.rim);
      cairo_fill(cr);
    }
  });
}

void SakuraCore(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 25);
  Outlined(c.cr, v, 1.3, [&] {
    cairo_t* cr = c.cr;
    for (int i = 0; i < 5; ++i) {
      // Subtracting a quarter turn makes the first petal point straight up.
      double a = i * 2 * M_PI / 5 - M_PI / 2;
      // Distance 0.55 r plus petal radius 0.45 r puts the outer edge at exactly r. Neighbouring
      // petals overlap, so no gap opens between them.
      cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45, 0, 2 * M_PI);
      SetRgb(cr, Mix(v.dress, {1, 0.6, 0.75}, 0.35));
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
    SetRgb(cr, v.trim);
    cairo_fill(cr);
    RadialGlow(cr, x, y, r * 0.08, r * 0.25, v.pal.core, 0.9);
  });
}

void SakuraLeaf(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 17);
  Outlined(c.cr, v, 1.2, [&] {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, x - r * 1.2, y);
    cairo_curve_to(cr, x - r * 0.4, y - r, x + r * 0.6, y - r * 0.8, x + r * 1.2, y);
    // Returns with the same control points mirrored below the midline, so both halves match and
    // the outline closes at the left tip.
    cairo_curve_to(cr, x + r * 0.6, y + r * 0.8, x - r * 0.4, y + r, x - r * 1.2, y);
    SetRgb(cr, Mix(v.dress, {0.4, 0.8, 0.4}, 0.4));
    cairo_fill(cr);
    cairo_move_to(cr, x - r * 1.1, y);
    cairo_line_to(cr, x + r, y);
    SetRgb(cr, v.trim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

// Pibb and Lorn: paper familiars that spin as they fly.
void Familiar(const Cell& c) {
  Variant v = CellVariant(c);
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 15);
  Outlined(c.cr, v, 1.2, [&] {
    cairo_t* cr = c.cr;
    // The disc radius of 0.55 r stays within the star's inner 0.7 r, so it cannot cut into the
    // notches. The point count is read as a number and cut to a whole one.
    StarPath(cr, x, y, r * 1.45, r * 0.7, int(c.row.Num("points", 4)), 0);
    SetRgb(cr, v.dress);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    SetRgb(cr, v.trim);
    cairo_fill(cr);
    RadialGlow(cr, x, y, 1, r * 0.4, v.pal.core, 0.9);
  });
}

// Field obstacles seen from above: a tree crown and a rock.
void TreeTop(const Cell& c) {
  double x = c.w / 2.0, y = c.h / 2.0, r = c.row.Num("r", 20) * 1.15;
  cairo_t* cr = c.cr;
  // The shadow comes first and is shifted down and right, so the crown covers all but its edge.
  RadialGlow(cr, x + 3, y + 4, r * 0.9, r * 1.25, {0, 0, 0}, 0.35);
  for (int i = 0; i < 7; ++i) {
    double a = i * 0.9;
    // Circle 0 fills the middle. The other six sit 0.45 r out with radius 0.55 r and so reach
    // exactly r, where r already includes the factor 1.15.
    double d = i ? r * 0.45 : 0;
    cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d, r * (i ? 0.55 : 0.6), 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.16 + 0.04 * (i % 3), 0.45 + 0.05 * (i % 2), 0.2);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.05, 0.22, 0.08);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  RadialGlow(cr, x - r * 0.25, y - r * 0.25, 0, r * 0.5, {0.7, 0.95, 0.5}, 0.35);
}

void Rock(const Cell& c) {
  double x = c.w / 2.0, y = c.h / 2.0, rx = c.row.Num("r", 110), ry = c.row.Num("ry", 55);
  cairo_t* cr = c.cr;
  cairo_move_to(cr, x - rx, y + ry * 0.2);
  // Corners are fractions of rx and ry, so one outline fits any proportions. With the starting
  // point above they make nine corners.
  const double pts[][2] = {{-0.8, -0.7}, {-0.3, -1.0}, {0.35, -0.9}, {0.85, -0.55}, {1.0, 0.15},
                           {0.7, 0.85}, {-0.1, 1.0}, {-0.75, 0.8}};
  for (auto& p : pts) cairo_line_to(cr, x + p[0] * rx, y + p[1] * ry);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - rx, y - ry, x + rx, y + ry);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.6, 0.56);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.27, 0.26);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern it uses as source, so ours can be released
  // here.
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, 0.12, 0.11, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The crack reuses the dark edge colour set above; only the line gets thinner.
  cairo_move_to(cr, x - rx * 0.3, y - ry * 0.8);
  cairo_line_to(cr, x + rx * 0.05, y + ry * 0.1);
  cairo_line_to(cr, x + rx * 0.5, y + ry * 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The purple wings of the hidden battle's boss, drawn behind her body.
void WingPair(const Cell& c) {
  // The variant is fixed, whatever the row says. Only the figure's other settings come from the
  // row.
  Variant v = MakeVariant(ReadFigure(c.row), "violet");
  double x = c.w / 2.0, y = c.h / 2.0, s = c.w / 256.0;
  bool feathers = c.row.Param("style") == "feathers";
  Outlined(c.cr, v, 1.5, [&] {
    cairo_t* cr = c.cr;
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < (feathers ? 7 : 3); ++k) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A negative x scale mirrors the wing, so one curve serves both sides. Coordinates are for
        // a 256-wide cell, where s is 1.
        cairo_scale(cr, side * s, s);
        // Seven feathers fan from -0.9 to 0.9 radians; three plain blades take -0.9, -0.3 and 0.3.
        cairo_rotate(cr, -0.9 + k * (feathers ? 0.3 : 0.6));
        cairo_move_to(cr, 10, 0);
        cairo_curve_to(cr, 40, -20, 90, -18, 118, 0);
        cairo_curve_to(cr, 90, 12, 40, 14, 10, 0);
        cairo_restore(cr);
        // Colour is set after the restore, which would otherwise bring back the earlier one. The
        // path itself survives a restore.
        SetRgb(cr, Mix(v.dress, v.pal.glow, k * 0.1), feathers ? 0.85 : 0.6);
        cairo_fill(cr);
      }
    }
  });
}

// Orvane's ring formation: the circle she stands in during the release battle.
void Formation(const Cell& c) {
  Palette p = PolarityPalette(c.row.Param("variant") == "black" ? 1 : 0);
  // A row that does not say "black" gets the blue lines and palette 0.
  Rgb line = c.row.Param("variant") == "black" ? Rgb{1.0, 0.45, 0.1} : Rgb{0.25, 0.6, 1.0};
  double x = c.w / 2.0, y = c.h / 2.0, r = c.w * 0.45;
  cairo_t* cr = c.cr;
  RadialGlow(cr, x, y, 0, r, p.glow, 0.15);
  for (int k = 0; k < 3; ++k) {
    cairo_arc(cr, x, y, r * (1 - k * 0.18), 0, 2 * M_PI);
    SetRgb(cr, line, 0.8);
    cairo_set_line_width(cr, 3 - k * 0.7);
    cairo_stroke(cr);
  }
  // 0.82 is also the radius factor of the second ring, so the eight tips touch it.
  StarPath(cr, x, y, r * 0.82, r * 0.3, 8, 0);
  SetRgb(cr, line, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    // 0.91 is halfway between the first two rings at 1 and 0.82. The angles step by an eighth of a
    // turn.
    RadialGlow(cr, x + std::cos(a) * r * 0.91, y + std::sin(a) * r * 0.91, 3, 8, p.core, 0.9);
  }
}

}  // namespace

// The painters have internal linkage, so other files reach them through these names. Renaming a
// key means changing the rows that use it; assigning a key twice keeps only the later painter.
void AddCharacterPainters(Painters& p) {
  p.pictures["figure"] = FigureSheet;
  p.pictures["ghost"] = Ghost;
  p.pictures["kedama"] = Kedama;
  p.pictures["magic_circle"] = MagicCircleEnemy;
  p.pictures["orrery"] = Orrery;
  p.pictures["orb"] = OrbEnemy;
  p.pictures["phantom"] = Phantom;
  p.pictures["sakura_core"] = SakuraCore;
  p.pictures["sakura_leaf"] = SakuraLeaf;
  p.pictures["familiar"] = Familiar;
  p.pictures["tree_top"] = TreeTop;
  p.pictures["rock"] = Rock;
  p.pictures["wing_pair"] = WingPair;
  p.pictures["formation"] = Formation;
}

}  // namespace assetgen
