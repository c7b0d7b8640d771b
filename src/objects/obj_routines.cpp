/*
 * Places, draws and randomises objects, combining the image table, the portable sine and cosine,
 * and the game's generator.
 */
#include "objects/obj_routines.h"

#include <cmath>

#include "assets/registry.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "platform/gfx.h"

namespace qv {

void SetupObj(C_ObjBase& obj, int imageId, int polarity, int slot, int alpha, int blendMode, double x,
              double y, double angle, double speed, double scale) {
  // Init comes first because it resets fields that are set below; called later it would wipe them.
  obj.Init();
  obj.x = x;
  obj.y = y;
  obj.alive = true;
  obj.index = slot;
  obj.vx = Cos(angle * kDegToRad) * speed;
  obj.vy = Sin(angle * kDegToRad) * speed;
  obj.imageId = imageId;
  obj.alpha = alpha;
  obj.angle = angle;
  obj.blendMode = blendMode;
  obj.speed = speed;
  obj.bright = 255;
  obj.colour = polarity;
  obj.polarity = polarity;
  obj.scale = scale;
  // An unknown image has no hit size; drawing it reports the fault.
  bool known = imageId >= 0 && imageId < kImageIds;
  const ImageEntry* image = known ? &assets.images[size_t(imageId)] : nullptr;
  // The cast drops the fraction: a hit width of 5 at scale 0.5 gives 2.
  obj.hitW = image ? int(scale * image->hitW) : 0;
  obj.hitH = image ? int(scale * image->hitH) : 0;
}

void DrawObj(const C_ObjBase& obj, double scaleFactor, double angle) {
  plat::SetBright(obj.bright, obj.bright, obj.bright);
  plat::SetBlend(obj.blendMode, obj.alpha);
  plat::Image image = ImageHandle(obj.imageId, obj.animFrame, obj.colour);
  plat::DrawRota(obj.x, obj.y, obj.scale * scaleFactor, angle * kDegToRad, image, true);
}

double RandReal(double a, double b) {
  // An empty range, or a NaN bound, returns before Random is called and so uses up no number.
  if (!(a < b)) return 0;
  // For 1..2 this asks for Random(100); a draw of 37 gives (37 + 100) / 100 = 1.37.
  int r = Random(int(b * 100 - a * 100));
  return (r + a * 100) / 100;
}

double RandAngle() { return Random(36000) / 100.0; }

}  // namespace qv
