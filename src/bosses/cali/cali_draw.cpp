// Calith with her option ghosts beside her in the other colour, as the ship's fly.
#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/cali/cali.h"
#include "bosses/cali/cali_fire.h"
#include "bosses/calith_look.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr double kRingScale = 0.7;

}  // namespace

void C_CaliObj::Draw() {
  if (auraOn) DrawCalithRing(*this, kRingScale);
  if (ghostsOut) {
    plat::SetBlend(plat::kBlendAlpha, alpha);
    for (int side : {-1, 1}) {
      int colour = !ghostsSplit ? 1 - polarity : side < 0 ? kWhite : kBlack;
      plat::DrawRota(x + ghostSpread * side, y, 1.0, 0, AnimHandle(kAnimOption, 0, colour, 0), true);
    }
  }
  DrawCalithBody(*this);
}

}  // namespace qv
