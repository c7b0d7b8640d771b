// An enemy's picture: its animation frame by colour row and direction, the damage sprite,
// the polarity cross-fade, the magic circle under it, or a camera-facing sprite in the 3D
// scene. Drawing reads the enemy and changes nothing.
#include "enemies/zako.h"
#include "platform/gfx.h"
#include "platform/scene3d.h"

namespace qv {

namespace {

constexpr float kBillboardSize = 64;

}  // namespace

void C_ZakoObj::Draw() {
  plat::SetBright(bright, bright, bright);
  plat::SetBlend(blendMode, alpha);
  int c = hit != 0 ? kAttrDamage : polarity;
  int d = 0;
  if (animSet && animSet->hasAnims) d = vx < -0.5 ? 2 : vx > 0.5 ? 1 : 0;
  int set = animSet ? AnimSetId(animSet) : -1;
  double turn = rotation * kDegToRad;
  if (billboard) {
    if (!animSet) return;
    plat::Vec3 at{float(x), float(y), float(billboardZ)};
    plat::DrawBillboard(at, 0.5f, 0.5f, float(scale) * kBillboardSize, float(turn), AnimHandle(set, animFrame, c, d));
    return;
  }
  if (auraOn) plat::DrawRota(x, y, auraScale, auraAngle * kDegToRad, AnimHandle(kAnimCircle, 0, c, 0), true);
  if (!animSet) return;
  int param = alpha;
  if (switchFlash != 0 && c < 2) {
    plat::SetBlend(blendMode, switchFlash);
    plat::DrawRota(x, y, 1.0, turn, AnimHandle(set, animFrame, c, d), true);
    c = 1 - c;
    param = alpha - switchFlash;
  }
  plat::SetBlend(blendMode, param);
  plat::DrawRota(x, y, scale, turn, AnimHandle(set, animFrame, c, d), true);
}

}  // namespace qv
