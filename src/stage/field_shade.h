// A veil between a chapter's scenery and what plays over it, so that White and Black
// bullets both stand out: pale skies are dimmed, saturated tunnels toned down. Drawing only.
#pragma once

namespace qv {

struct FieldShade {
  int r, g, b;
  int alpha;  // 0: no veil
};

// The veil of a chapter (by its number); none for an unknown one.
FieldShade FieldShadeOf(int chapter);
// The running chapter's veil over the whole field.
void DrawFieldShade();

}  // namespace qv
