// How the player's shots are drawn: the sprite (with the target mark of a homing shot),
// the thinning afterimage, the spinning petal.
#include <cmath>

#include "assets/registry.h"
#include "enemies/zako.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "player/pshot.h"

namespace qv {

void C_PShotObj::DrawShot() {
  DrawObj(*this, 1.0, angle);
  const C_ZakoObj* t = target.GetInPlay();
  if (!t) return;
  if (polarity == kBlack) {
    plat::SetBright(255, 100, 255);
  } else {
    plat::SetBright(100, 255, 255);
  }
  plat::DrawRota(t->x, t->y, 1.0, age * 5 * kDegToRad, ImageHandle(kImgTarget, 0, 0), true);
  plat::SetBright(255, 255, 255);
}

void C_PShotObj::DrawTrail() {
  plat::SetBright(bright, bright, bright);
  plat::SetBlend(blendMode, alpha);
  plat::Image image = ImageHandle(imageId, animFrame, colour);
  plat::DrawRotaPivot(std::trunc(x), std::trunc(y), 64, 16, scale, alpha / 255.0 * 1.5, angle * kDegToRad, image,
                      true);
}

void C_PShotObj::Draw() {
  switch (drawRoutine) {
    case PShotDraw::Shot: DrawShot(); break;
    case PShotDraw::Trail: DrawTrail(); break;
    case PShotDraw::Petal: DrawObj(*this, 1.0, spinAngle); break;
  }
}

}  // namespace qv
