// How each kind of effect is drawn.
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

// Pink for a Black colour, cyan for White; the picture's own colour row 0.
void DrawTinted(const C_EffectObj& e, int blendMode, double angle) {
  if (e.colour != 0) {
    plat::SetBright(255, 100, 255);
  } else {
    plat::SetBright(100, 255, 255);
  }
  plat::SetBlend(blendMode, e.alpha);
  plat::DrawRota(e.x, e.y, e.scale, angle * kDegToRad, ImageHandle(e.imageId, 0, 0), true);
  plat::SetBright(255, 255, 255);
}

}  // namespace

void RunEffectDraw(const C_EffectObj& e) {
  switch (e.drawRoutine) {
    case EffectDraw::Plain: DrawObj(e, 1.0, e.angle); break;
    case EffectDraw::Grow: DrawGrow(e); break;
    case EffectDraw::Stretched: DrawStretched(e); break;
    case EffectDraw::Tinted: DrawTinted(e, plat::kBlendAlpha, 0); break;
    case EffectDraw::TintedAdd: DrawTinted(e, plat::kBlendAdd, e.angle); break;
  }
}

}  // namespace qv
