/*
 * Draws Calith in two layers from her boss state: a ring that carries her colour, and a body that
 * carries damage and direction.
 */
#include "bosses/calith_look.h"

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss.h"
#include "platform/gfx.h"

namespace qv {

namespace {

void Ring(const C_BossObj& b, double scale, int colour, int param) {
  plat::SetBlend(plat::kBlendAlpha, param);
  plat::DrawRota(b.x, b.y, scale, b.auraAngle * kDegToRad, AnimHandle(kAnimCircle, 0, colour, 0), true);
}

}  // namespace

void DrawCalithRing(const C_BossObj& b, double scale) {
  plat::SetBright(255, 255, 255);
  // The two opacities sum to 255: a switchFlash of 64 draws her current colour at 64 and the other
  // at 191. Below alpha 250 a single ring fades with her instead.
  if (b.switchFlash != 0 && b.alpha >= 250) {
    Ring(b, scale, b.polarity, b.switchFlash);
    Ring(b, scale, 1 - b.polarity, 255 - b.switchFlash);
    return;
  }
  Ring(b, scale, b.polarity, b.alpha);
}

void DrawCalithBody(const C_BossObj& b) {
  int row = b.hit != 0 ? kAttrDamage : kAttrWhite;
  int d = b.vx > 0.1 ? 1 : b.vx < -0.1 ? 2 : 0;
  plat::SetBright(b.bright, b.bright, b.bright);
  plat::SetBlend(b.blendMode, b.alpha);
  plat::DrawRota(b.x, b.y, b.scale, 0, AnimHandle(kAnimCalith, b.animFrame, row, d), true);
  plat::SetBright(255, 255, 255);
}

}  // namespace qv
