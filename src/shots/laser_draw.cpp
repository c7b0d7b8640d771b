// The laser draws; all of them scale by the frame loop's flicker.
#include <cmath>

#include "assets/registry.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "shots/laser.h"

namespace qv {

double laserFlicker = 1.0;

namespace {

// Stretched along its own axes about the picture's centre: 1.5 along, `scale` across.
void DrawThin(const C_LaserObj& l) {
  double flicker = laserFlicker;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAdd, l.alpha);
  plat::Image image = ImageHandle(l.imageId, l.animFrame, l.colour);
  plat::DrawRotaPivot(std::trunc(l.x), std::trunc(l.y), 32, 32, 1.5 * flicker, l.scale * flicker,
                      l.angle * kDegToRad, image, true);
}

// The warning line fades out over the warm-up; the glow at the origin is always drawn.
void DrawBeam(const C_LaserObj& l) {
  plat::SetBright(l.bright, l.bright, l.bright);
  double x = std::trunc(l.x), y = std::trunc(l.y);
  if (l.segmentLife > 0 && l.age <= l.segmentLife) {
    plat::SetBlend(plat::kBlendAlpha, (l.segmentLife - l.age) * (255 / l.segmentLife));
    double endX = std::trunc(l.x + 1000 * Cos(l.angle * kDegToRad));
    double endY = std::trunc(l.y + 1000 * Sin(l.angle * kDegToRad));
    uint32_t colour = l.polarity == kWhite ? plat::Rgb(255, 255, 255) : plat::Rgb(0, 0, 0);
    plat::DrawLine(x, y, endX, endY, colour, std::trunc(l.scale * 20));
  }
  plat::SetBlend(l.blendMode, l.alpha);
  plat::Image image = ImageHandle(l.imageId, l.animFrame, l.colour);
  plat::DrawRota(x, y, l.scale * laserFlicker + 0.5, l.angle * kDegToRad, image, true);
}

}  // namespace

void C_LaserObj::Draw() {
  switch (drawRoutine) {
    case LaserDraw::Plain: DrawObj(*this, laserFlicker, angle); break;
    case LaserDraw::Thin: DrawThin(*this); break;
    case LaserDraw::Beam: DrawBeam(*this); break;
  }
}

}  // namespace qv
