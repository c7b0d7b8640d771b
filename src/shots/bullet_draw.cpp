// The bullet draw routines.
#include <cmath>

#include "assets/registry.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "shots/bullet.h"
#include "shots/ghost_glow.h"

namespace qv {

namespace {

bool HasColourRow(int imageId, int row) {
  return imageId >= 0 && imageId < kImageIds && row < assets.images[size_t(imageId)].rows;
}

// A ghost draws with its share of its patch's light (ghost_glow.h).
void DrawSprite(const C_BulletObj& b, int bright, int colourRow) {
  plat::SetBright(bright, bright, bright);
  plat::SetBlend(b.blendMode, GhostDrawAlpha(b));
  plat::Image image = ImageHandle(b.imageId, b.animFrame, colourRow);
  plat::DrawRota(b.x, b.y, b.scale, (b.rotation + b.angle) * kDegToRad, image, true);
}

// A bullet of no polarity whose picture has only the White and Black rows is drawn from
// the White row at half brightness: grey, neither colour, and no missing-colour report
// every frame.
void DrawBulletSprite(const C_BulletObj& b) {
  if (b.colour == kNoPolarity && !HasColourRow(b.imageId, kNoPolarity)) return DrawSprite(b, 128, kWhite);
  DrawSprite(b, b.bright, b.colour);
}

void DrawDisc(const C_BulletObj& b) {
  plat::SetBright(255, 255, 255);
  plat::SetBlend(b.blendMode, b.alpha);
  uint32_t colour = b.polarity == kWhite ? plat::Rgb(255, 255, 255) : plat::Rgb(0, 0, 0);
  plat::DrawCircle(std::trunc(b.x), std::trunc(b.y), std::trunc(b.scale), colour, true);
}

}  // namespace

void C_BulletObj::Draw() {
  switch (drawRoutine) {
    case BulletDraw::Bullet: DrawBulletSprite(*this); break;
    case BulletDraw::Disc: DrawDisc(*this); break;
  }
}

}  // namespace qv
