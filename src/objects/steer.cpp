#include "objects/game_math.h"
#include "objects/steer.h"

#include <cmath>

namespace qv {

namespace {

struct Vec {
  double x, y;
};

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// v turned by an angle of cosine c and sine s.
Vec Rotate(Vec v, double c, double s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

}  // namespace

void SteerVelocity(C_ObjBase& mover, double tx, double ty, double h, bool snap) {
  Vec toTarget{tx - mover.x, ty - mover.y};
  double dist = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
  Vec desired = dist != 0 ? Vec{mover.speed * (toTarget.x / dist), mover.speed * (toTarget.y / dist)}
                          : Vec{0, mover.speed};
  Vec current{mover.vx, mover.vy};
  // Cosine is even and sine odd, so -h needs no second evaluation.
  double c = Cos(h * kDegToRad), s = Sin(h * kDegToRad);
  Vec a = Rotate(current, c, s), b = Rotate(current, c, -s);
  Vec next;
  if (Dot(current, desired) >= Dot(current, a) || snap) {
    next = desired;
  } else {
    next = Dot(toTarget, a) >= Dot(toTarget, b) ? a : b;
  }
  mover.vx = next.x;
  mover.vy = next.y;
}

void TurnToward(C_ObjBase& mover, double tx, double ty, double h) {
  SteerVelocity(mover, tx, ty, h, false);
  AngleFromVelocity(mover);
}

void AngleFromVelocity(C_ObjBase& mover) { mover.angle = Atan2(mover.vy, mover.vx) * kRadToDeg; }

}  // namespace qv
