#include "bosses/cali/cali_fire.h"

#include "assets/asset_ids.h"
#include "enemies/routine_kit.h"
#include "shots/bullet.h"

namespace qv::cali {

namespace {

constexpr int kGrace = 30, kFadeIn = 15;
constexpr int kLeafGrace = 60;  // long enough to fall into the field

}  // namespace

int Other(const C_CaliObj& b) { return 1 - b.polarity; }

void GhostsHome(C_CaliObj& b, bool out) {
  b.ghostsOut = out;
  b.ghostsSplit = false;
  b.ghostSpread = kGhostOffset;
}

double AimOf(const C_CaliObj& b) { return routines::Aim(b); }

int ShotFrom(double x, double y, int kind, double angle, double speed, int polarity) {
  return FireBullet({.kind = kind, .x = x, .y = y, .angle = angle, .speed = speed, .polarity = polarity,
                     .grace = kGrace, .fadeIn = kFadeIn});
}

// The fan opens outward because y grows downward: at angle 90 and turn 10 the right-hand shot
// starts 10 to the right and flies at 80. Ghost shots start at kGhostOffset, whatever ghostSpread
// is.
void Volley(const C_CaliObj& b, double angle, double turn, double ghostTurn, double speed) {
  for (int k = -1; k <= 1; ++k) ShotFrom(b.x + 10 * k, b.y, kImgRice, angle - turn * k, speed, b.polarity);
  for (int side : {-1, 1})
    ShotFrom(b.x + kGhostOffset * side, b.y, kImgRice, angle - ghostTurn * side, speed, Other(b));
}

void FallingLeaf(double x, double speed, double angle, int polarity) {
  SpawnZako(0, {.routine = kMoveFallingLeaf, .kind = kAnimSakuraLeaf, .polarity = polarity, .grace = kLeafGrace, .x = x,
                .y = kFieldTop - 20, .speed = speed, .angle = angle});
}

}  // namespace qv::cali
