// Calith purple-winged: her wings behind her, each half lit in its wing's colour and beating
// slowly, the veil glowing over them; then the ring of her own colour and her body.
#include "bosses/calith_look.h"
#include "bosses/siyoku/siyoku.h"
#include "objects/game_math.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr double kWingScale = 1.1, kBeat = 0.06, kBeatDegrees = 3;
constexpr double kRingScale = 0.6;

struct Tint {
  int r, g, b;
};
constexpr Tint kWingTint[2] = {{255, 240, 255}, {55, 30, 80}};  // White, Black

void DrawHalf(const C_SiyokuObj& b, plat::Image wing, double sx, int side) {
  int colour = side < 0 ? b.leftWing : 1 - b.leftWing;
  const Tint& t = kWingTint[colour];
  int mid = int(b.x);
  if (side < 0) plat::SetClip(int(kFieldLeft), int(kFieldTop), mid, int(kFieldBottom));
  else plat::SetClip(mid, int(kFieldTop), int(kFieldRight), int(kFieldBottom));
  plat::SetBright(t.r, t.g, t.b);
  plat::DrawRotaPivot(b.x, b.y, 128, 128, sx, kWingScale, 0, wing, true);
}

}  // namespace

void C_SiyokuObj::Draw() {
  double beat = Sin(wingCount * kBeatDegrees * kDegToRad);
  double sx = kWingScale * (1 + kBeat * beat);
  plat::SetBlend(plat::kBlendAlpha, alpha);
  for (int side : {-1, 1}) DrawHalf(*this, wings_.At(0), sx, side);
  plat::SetClip(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom));
  plat::SetBright(255, 255, 255);
  int glow = int(alpha * (0.22 + 0.12 * beat));
  plat::SetBlend(plat::kBlendAdd, glow < 0 ? 0 : glow);
  plat::DrawRotaPivot(x, y, 128, 128, sx, kWingScale, 0, wings_.At(1), true);
  if (auraOn) DrawCalithRing(*this, kRingScale);
  DrawCalithBody(*this);
}

}  // namespace qv
