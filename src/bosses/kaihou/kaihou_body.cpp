// The release battle boss's body and ring: her frames in three rows of motion (0-7
// hovering, 8-15 raising her arms, 16-31 opening her wings), a step every five updates; a
// mode runs up its row and loops its last frames, and back at rest she folds down frame by
// frame before hovering again. Behind her the ring of seals turns, in the colour of the
// coming fan.
#include "bosses/kaihou/kaihou.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr int kTicksPerStep = 5;
constexpr int kIdleLast = 7;
constexpr int kModeStart[3] = {0, 8, 16};
constexpr int kLoopFrom[3] = {0, 12, 24};
constexpr int kLoopLast[3] = {kIdleLast, 15, 31};
constexpr double kSealPivot = 128;

}  // namespace

void C_KaihouObj::RequestAnimMode(int mode, int ticks) {
  animRequest = mode;
  animHold = ticks;
}

void C_KaihouObj::AnimateBody() {
  // A mode is held for its ticks once taken; then she comes back to rest.
  if (animMode != kKaihouIdle && animHold > 0) {
    animHold -= 1;
    if (animHold == 0) animMode = kKaihouIdle;
  }
  animWait += 1;
  if (animWait < kTicksPerStep) return;
  animWait = 0;
  if (animMode != kKaihouIdle) {
    animFrame = animFrame >= kLoopLast[animMode] ? kLoopFrom[animMode] : animFrame + 1;
    return;
  }
  if (animFrame > kIdleLast) {
    animFrame -= 1;
    return;
  }
  animFrame = animFrame >= kIdleLast ? 0 : animFrame + 1;
  if (animFrame == 0 && animRequest != kKaihouIdle) {
    animMode = animRequest;
    animRequest = kKaihouIdle;
    animFrame = kModeStart[animMode];
  }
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
