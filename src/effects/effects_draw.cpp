// How each kind of effect is drawn.
#include <algorithm>
#include <cmath>

#include "assets/registry.h"
#include "effects/effects_internal.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"

namespace qv {

namespace {

void DrawGrow(const C_EffectObj& e) {
  double growth = e.grace > 0 ? double(e.age) / e.grace * 2 : 0;
  DrawObj(e, growth, e.angle);
}

void DrawStretched(const C_EffectObj& e) {
  plat::SetBright(e.bright, e.bright, e.bright);
  plat::SetBlend(e.blendMode, e.alpha);
  plat::DrawRotaPivot(std::trunc(e.x), std::trunc(e.y), 32, 32, e.scaleX, e.scaleY, e.angle * kDegToRad,
                      ImageHandle(e.imageId, 0, e.colour), true);
}

// A kill's flash ring and petals are drawn smaller and fainter than the sizes and alphas
// they move by (which the world state, and so every replay, keeps): at full size they
// clouded the field around every kill for seconds.
struct TintLook {
  double scale, alpha;
  int fadeInFrames;  // the petals start on top of each other: they show as they fly apart
};
constexpr TintLook kRingLook = {0.8, 0.7, 0}, kPetalLook = {0.4, 0.35, 14};

double FadeIn(const C_EffectObj& e, int frames) { return frames > 0 ? std::min(1.0, double(e.age) / frames) : 1.0; }

// Pink for a Black colour, cyan for White; the picture's own colour row 0.
void DrawTinted(const C_EffectObj& e, int blendMode, double angle, TintLook look) {
  if (e.colour != 0) {
    plat::SetBright(255, 100, 255);
  } else {
    plat::SetBright(100, 255, 255);
  }
  plat::SetBlend(blendMode, int(e.alpha * look.alpha * FadeIn(e, look.fadeInFrames)));
  plat::DrawRota(e.x, e.y, e.scale * look.scale, angle * kDegToRad, ImageHandle(e.imageId, 0, 0), true);
  plat::SetBright(255, 255, 255);
}

}  // namespace

void RunEffectDraw(const C_EffectObj& e) {
  switch (e.drawRoutine) {
    case EffectDraw::Plain: DrawObj(e, 1.0, e.angle); break;
    case EffectDraw::Grow: DrawGrow(e); break;
    case EffectDraw::Stretched: DrawStretched(e); break;
    case EffectDraw::Tinted: DrawTinted(e, plat::kBlendAlpha, 0, kRingLook); break;
    case EffectDraw::TintedAdd: DrawTinted(e, plat::kBlendAdd, e.angle, kPetalLook); break;
  }
}

}  // namespace qv
