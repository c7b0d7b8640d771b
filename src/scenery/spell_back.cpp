#include "scenery/spell_back.h"

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "objects/obj_list.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr int kFadeStep = 3;        // a fade in or out over 85 updates
constexpr int kCrossFadeStep = 5;   // a cross-fade over 51 updates
constexpr double kFieldCentreX = 400, kFieldCentreY = 300;

C_BGObj_2D& SpellBack() { return bg2dPool.objects[0]; }

// A spell declared while the last one's background is still fading out takes that
// background over: the fade-out turns round into a fade-in from where it stands, already
// in the new colour (it is faint, so the change does not jump). A cross-fade would share
// the alpha with the fade-out and let the background die a few ticks into the spell.
// The spell's circle alone in `polarity`, fading in and turning at `rotationSpeed`.
void FadeInAlone(C_BGObj_2D& b, double rotationSpeed, int polarity) {
  b.imageId = kImgSpellBack;
  b.colour = polarity;
  b.nextImageId = kImgNone;
  b.nextColour = 0;
  b.alphaSpeed = kFadeStep;
  b.rotationSpeed = rotationSpeed;
}

void TurnFadeOutRound(C_BGObj_2D& b, double rotationSpeed, int polarity) {
  b.vanishWhenFaded = false;
  FadeInAlone(b, rotationSpeed, polarity);
}

}  // namespace

C_BG2D bg2dPool;

// Every field to its default but the list's ticket, which belongs to the object list as for
// every other kind.
void C_BGObj_2D::Init() {
  uint32_t keptTicket = listTicket;
  *this = C_BGObj_2D{};
  listTicket = keptTicket;
}

bool C_BGObj_2D::Update() {
  if (!alive) return false;
  if (vx != 0) x += vx;
  if (vy != 0) y += vy;
  if (rotationSpeed != 0) rotation += rotationSpeed;
  if (alphaSpeed != 0) {
    alpha += alphaSpeed;
    // Alpha 255 does not yet end a fade-in: the update after it reaches 258, which is set back to
    // 255 and clears the speed. A fade-out likewise ends on the update after 0.
    if (alpha >= 256) {
      alpha = 255;
      alphaSpeed = 0;
    } else if (alpha < 0) {
      alpha = 0;
      alphaSpeed = 0;
      if (vanishWhenFaded) alive = false;
    }
  }
  if (nextImageId != kImgNone) {
    alpha -= kCrossFadeStep;
    // Draw shows the next picture at 255 - alpha, so it is fully visible when alpha is 0. Making
    // it the current picture at 255 therefore causes no jump.
    if (alpha < 0) {
      imageId = nextImageId;
      colour = nextColour;
      alpha = 255;
      nextImageId = kImgNone;
      nextColour = 0;
    }
  }
  age += 1;
  return alive;
}

void C_BGObj_2D::Draw() {
  double turn = rotation * kDegToRad;
  plat::SetBlend(plat::kBlendAlpha, alpha);
  plat::DrawRota(x, y, 1.0, turn, ImageHandle(imageId, 0, colour), true);
  if (nextImageId == kImgNone) return;
  plat::SetBlend(plat::kBlendAlpha, 255 - alpha);
  plat::DrawRota(x, y, 1.0, turn, ImageHandle(nextImageId, 0, nextColour), true);
}

void ShowSpellBack(double rotationSpeed, int polarity) {
  C_BGObj_2D& b = SpellBack();
  if (b.alive && b.vanishWhenFaded) return TurnFadeOutRound(b, rotationSpeed, polarity);
  if (b.alive) {
    b.nextImageId = kImgSpellBack;
    b.nextColour = polarity;
    b.rotationSpeed = rotationSpeed;
    return;
  }
  b.Init();
  b.alive = true;
  b.x = kFieldCentreX;
  b.y = kFieldCentreY;
  b.layer = kLayerBackground;
  b.alpha = 0;
  FadeInAlone(b, rotationSpeed, polarity);
  ObjList_Push(&b);
}

void SpellBackToPolarity(int polarity) {
  C_BGObj_2D& b = SpellBack();
  if (!b.alive) return;
  b.nextImageId = kImgSpellBack;
  b.nextColour = polarity;
}

void HideSpellBack() {
  C_BGObj_2D& b = SpellBack();
  b.vanishWhenFaded = true;
  b.alphaSpeed = -kFadeStep;
}

}  // namespace qv
