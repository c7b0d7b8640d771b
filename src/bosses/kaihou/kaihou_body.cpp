// The release battle boss's look: behind her the ring of seals turns, in the colour of the
// coming fan; her body is Orvane's. She holds her arms raised to fire and opens her wings
// for a while at each step of the battle.
#include "bosses/kaihou/kaihou.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr double kSealPivot = 128;

}  // namespace

void C_KaihouObj::OpenWingsFor(int ticks) {
  ReturnToIdle();
  RequestAnimMode(kOrvaneWings);
  wingsLeft = ticks;
}

void C_KaihouObj::Draw() {
  if (ringScale > 0) {
    plat::SetBright(255, 255, 255);
    double a = ringAngle * kDegToRad;
    plat::SetBlend(plat::kBlendAlpha, int(alpha * (1 - ringBlend)));
    plat::DrawRotaPivot(x, y, kSealPivot, kSealPivot, ringScale, ringScale, a, seals_.At(0), true);
    plat::SetBlend(plat::kBlendAlpha, int(alpha * ringBlend));
    plat::DrawRotaPivot(x, y, kSealPivot, kSealPivot, ringScale, ringScale, a, seals_.At(1), true);
  }
  C_BossObj::Draw();
}

}  // namespace qv
