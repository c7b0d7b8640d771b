// A veil between a chapter's scenery and what plays over it, so that White and Black
// bullets both stand out: pale skies are dimmed, saturated tunnels toned down. Drawing only.
#pragma once

namespace qv {

// A dim veil lays a dark colour over the scenery; a balancing veil draws every shade of it
// towards the middle (towards the colour's own tint), so that pale parts darken for White
// and dark parts lighten for Black while the middle keeps its light.
enum class ShadeKind : int { kDim, kBalance };

struct FieldShade {
  int r, g, b;
  int alpha;  // 0: no veil
  ShadeKind kind = ShadeKind::kDim;
};

// The veil of a chapter (by its number); none for an unknown one.
FieldShade FieldShadeOf(int chapter);
// The running chapter's veil over the whole field.
void DrawFieldShade();

}  // namespace qv
