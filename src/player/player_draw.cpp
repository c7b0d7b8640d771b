// The player's picture: body, option ghosts, the cross-fade of a switch and the barrier.
#include <cmath>

#include "assets/registry.h"
#include "platform/gfx.h"
#include "player/player.h"

namespace qv {

namespace {

constexpr int kTurnAnim = 3;
// The hit centre's mark: a bright dot a little larger than the 2-pixel hit circle, in a dark
// ring so that it shows on the white field and on bright bullets alike.
constexpr double kHitDotRadius = 3, kHitDotOutline = 5;
constexpr uint32_t kHitDotColour = plat::Rgb(255, 255, 255), kHitDotOutlineColour = plat::Rgb(24, 8, 40);

// Frame of the turn animation by switch timer 0..15, for each new polarity and facing.
constexpr int kTurnFrame[2][2][16] = {
    // to White: forwards, backwards
    {{1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}, {4, 4, 4, 4, 5, 5, 5, 0, 0, 0, 1, 1, 1, 2, 2, 2}},
    // to Black: forwards, backwards
    {{5, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}, {2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 5, 5, 5, 4, 4, 4}},
};

void DrawAt(double x, double y, plat::Image image) { plat::DrawRota(x, y, 1.0, 0.0, image, true); }

}  // namespace

void C_Player::DrawGhosts(int row, int blend, int param) {
  plat::SetBlend(blend, param);
  plat::Image ghost = AnimHandle(kAnimOption, ghostFrame, row, 0);
  DrawAt(std::trunc(x) - 50, y, ghost);
  DrawAt(std::trunc(x) + 50, y, ghost);
}

void C_Player::DrawBody(int anim) {
  plat::SetBlend(plat::kBlendAlpha, alpha);
  DrawAt(x, y, AnimHandle(kAnimPlayer, animFrame, polarity, anim));
  DrawGhosts(polarity, plat::kBlendAdd, 255);
}

void C_Player::DrawSwitching() {
  int oldPolarity = 1 - switchTo;
  bool backwards = shotDir == 90;
  int frame = kTurnFrame[switchTo][backwards ? 1 : 0][switchTimer];
  plat::SetBlend(plat::kBlendAlpha, 255 - alpha);
  DrawAt(x, y, AnimHandle(kAnimPlayer, frame, switchTo, kTurnAnim));
  plat::SetBlend(plat::kBlendAlpha, alpha);
  DrawAt(x, y, AnimHandle(kAnimPlayer, frame, oldPolarity, kTurnAnim));
  DrawGhosts(switchTo, plat::kBlendAdd, 255 - alpha);
  DrawGhosts(oldPolarity, plat::kBlendAlpha, alpha);
}

void C_Player::DrawBarrier() {
  bool switching = switchTimer != 0;
  int row = polarity;
  double size = 1.0;
  double base = barrierAngle, step = polarity == kBlack ? 10 : -10;
  if (switching) {
    row = switchTimer > 7 ? 1 - switchTo : switchTo;
    size = barrierScale;
    step = switchTo == kBlack ? -5 : 5;
  }
  plat::Image image = ImageHandle(kImgBarrier, 0, row);
  for (int k = 0; k < 10; ++k) {
    plat::SetBlend(plat::kBlendAdd, 150 - 15 * k);
    plat::DrawRota(x, y, size, (base + step * k) * kDegToRad, image, true);
  }
}

void C_Player::DrawHitCentre(bool always) const {
  if (!alive || !(always || MovingSlowly())) return;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawCircle(x, y, kHitDotOutline, kHitDotOutlineColour, true);
  plat::DrawCircle(x, y, kHitDotRadius, kHitDotColour, true);
}

void C_Player::Draw() {
  plat::SetBright(bright, bright, bright);
  if (!alive || invincible % 3 != 0) return;
  int anim = vx < 0 ? 2 : vx > 0 ? 1 : 0;
  if (shotDir == 90) anim += 4;
  if (switchTimer == 0) {
    DrawBody(anim);
  } else {
    DrawSwitching();
  }
  DrawBarrier();
}

}  // namespace qv
