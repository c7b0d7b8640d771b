// Characters: one description per figure, drawn as sprite frames and as portraits.
#pragma once
#include <functional>
#include <string>

#include "canvas.h"
#include "table.h"

namespace assetgen {

// What makes a figure itself; read from a row's parameters
// (hair= dress= eyes= acc=wings_fairy,hat_witch,... scale=).
struct Figure {
  Rgb hair{0.9, 0.8, 0.5}, dress{0.6, 0.6, 0.9}, eyes{0.3, 0.3, 0.8}, skin{1.0, 0.89, 0.80};
  std::string acc;  // comma-separated accessories
  double scale = 1.0;
  bool Has(const std::string& a) const;
};
Figure ReadFigure(const Row& row);

// The look of one polarity variant: colours for that variant and whether it flashes.
struct Variant {
  Palette pal;
  Rgb hair, dress, trim;
  bool flash = false;
};
// "white", "black", "violet" or "damage" (a White figure flashing).
Variant MakeVariant(const Figure& f, const std::string& name);

// One pose of an animation.
struct Pose {
  double lean = 0;   // -1 moving left .. 1 moving right
  double phase = 0;  // 0..1 through the animation's loop (wing beats, bobbing)
  double turn = 0;   // 0 facing the viewer; 0.5 seen from behind
  double cast = 0;   // 0..1 arms raised
  double spread = 0; // 0..1 wings opened wide
  double fade = 0;   // 0..1 dissolving
};

// The figure centred at (x, y), `size` pixels for a 64 pixel sprite at scale 1, with its
// polarity rim and glow.
void DrawFigure(cairo_t* cr, double x, double y, double size, const Figure& f, const Variant& v, const Pose& pose);
// Parts of the figure in its own 64-unit box (head centre at (0, -12), radius 10), for the
// portraits, which draw them larger.
void DrawWings(cairo_t* cr, const Figure& f, const Variant& v, const Pose& pose);
void DrawHeadwear(cairo_t* cr, const Figure& f, const Variant& v);

// Paints `draw` into a group, then puts it down with a rim and glow in the variant's
// colours (and the damage flash over it), so every sprite shows on white and on dark ground.
void Outlined(cairo_t* cr, const Variant& v, double rim, const std::function<void()>& draw);

}  // namespace assetgen
