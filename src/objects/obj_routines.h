// The small routines every kind uses to place, aim, cull and draw itself.
#pragma once
#include "objects/obj_base.h"

namespace qv {

// The one way a pooled object is placed: Init, then position, velocity from angle and
// speed, look, polarity (also its colour row) and the hit size of the image at this scale.
void SetupObj(C_ObjBase& obj, int imageId, int polarity, int slot, int alpha, int blendMode, double x,
              double y, double angle, double speed, double scale);
// Outside the field by more than k times the hit width.
inline bool IsOffField(const C_ObjBase& obj, int k) {
  int m = k * obj.hitW;
  return obj.x < kFieldLeft - m || obj.x > kFieldRight + m || obj.y < kFieldTop - m || obj.y > kFieldBottom + m;
}
// The object's image frame, centred, scaled by scale x factor, turned by angle degrees.
void DrawObj(const C_ObjBase& obj, double scaleFactor, double angle);
// a..b in steps of 0.01 from the game's generator; 0 unless a < b.
double RandReal(double a, double b);
// An angle 0.00..360.00 from the game's generator.
double RandAngle();

}  // namespace qv
