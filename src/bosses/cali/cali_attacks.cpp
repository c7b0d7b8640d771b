#include "bosses/cali/cali_attacks.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/cali/cali_fire.h"
#include "objects/game_math.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "player/player.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::cali {

namespace {

// Posts she strafes between, as the ship dodges; near enough to each other that the ship
// following under her is back before her next volley.
constexpr double kStrafeX[6] = {400, 350, 450, 400, 330, 470};
constexpr int kStrafeFrames = 60;

// She moves as a cycle opens, so that she holds her post from then on.
void Strafe(C_CaliObj& b, int t, int cycle) {
  if (t % cycle == 0) b.EaseMove(kStrafeFrames, kStrafeX[(t / cycle) % 6], kPostY);
}

// ---- Mirror Volley ------------------------------------------------------------------------

// She plays the ship's two volleys, a burst of each with a rest after it: the normal one
// aimed, all five shots at the ship (her three food for her colour, her ghosts' two of the
// other converging on it), then the slow one, five columns straight down with her ghosts'
// as the fences. She moves to her next post during the aimed burst, which the ship's taps
// follow anyway, and holds it through the columns: the ship can be under her, between her
// fences, before they fall. She turns in the second rest; the rest's gap in her stream
// shows it. Leaves drift through it all: shot, they drop blossoms that fill the gauge.
constexpr int kVolleyCycle = 180, kVolleyBurst = 60, kSlowFrom = 90, kTurnAt = 165, kLeafEvery = 30;
constexpr int kAimedEvery = 6, kColumnsEvery = 5;
constexpr double kAimedSpeed = 5.0, kAimedTurn = 6, kColumnSpeed = 4.0, kColumnGap = 20;

void AimedFives(const C_CaliObj& b) {
  double aim = AimOf(b);
  for (int k = -1; k <= 1; ++k) ShotFrom(b.x + 10 * k, b.y, kImgRice, aim - kAimedTurn * k, kAimedSpeed, b.polarity);
  for (int side : {-1, 1}) {
    double gx = b.x + kGhostOffset * side;
    double a = Atan2(player.y - b.y, player.x - gx) * kRadToDeg;
    ShotFrom(gx, b.y, kImgEllipse, a, kAimedSpeed, Other(b));
  }
}

void Columns(const C_CaliObj& b) {
  for (int k = -1; k <= 1; ++k) ShotFrom(b.x + kColumnGap * k, b.y, kImgRice, 90, kColumnSpeed, b.polarity);
  for (int side : {-1, 1}) ShotFrom(b.x + kGhostOffset * side, b.y, kImgEllipse, 90, kColumnSpeed, Other(b));
}

}  // namespace

void MirrorVolley(C_CaliObj& b, int t) {
  GhostsHome(b, true);
  Strafe(b, t, kVolleyCycle);
  int c = t % kVolleyCycle;
  if (c == kTurnAt) SwitchPolarity(b);
  if (c < kVolleyBurst && c % kAimedEvery == 0) AimedFives(b);
  if (c >= kSlowFrom && c < kSlowFrom + kVolleyBurst && c % kColumnsEvery == 0) Columns(b);
  LeafDrizzle(t, kLeafEvery);
}

// ---- Borrowed Release -----------------------------------------------------------------------

namespace {

constexpr int kReleaseCycle = 300, kChargeAt = 0, kLasersAt = 60, kLaserHoming = 50;
constexpr double kLaserSpeed = 5;
// The ship's release fans out sideways, six to each side.
constexpr double kReleaseAngles[12] = {150, 160, 170, 190, 200, 210, -30, -20, -10, 10, 20, 30};
constexpr int kRowsFrom = 100, kRowsEvery = 75;
constexpr double kRowPosts[3] = {400, 310, 490};

}  // namespace

void BorrowedRelease(C_CaliObj& b, int t) {
  GhostsHome(b, false);
  int c = t % kReleaseCycle;
  if (c == kChargeAt) {
    b.EaseMove(60, kRowPosts[(t / kReleaseCycle) % 3], kPostY);
    Charge(60, b.Position(), 3, true, b.polarity);
  }
  if (c == kLasersAt) {
    for (double a : kReleaseAngles) ShootLaser({.polarity = b.polarity, .thick = true, .x = b.x, .y = b.y, .angle = a,
                                                .speed = kLaserSpeed, .homing = kLaserHoming});
    PlaySe(b.x, kSeLaser);
  }
  if (c >= kRowsFrom && (c - kRowsFrom) % kRowsEvery == 0) {
    double offset = ((t / kRowsEvery) % 2) * 7.0;  // the gaps move between walls
    FireSpread({.kind = kImgOrb, .x = b.x, .y = b.y, .count = 9, .angle = 90 + offset, .spread = 14, .speed = 1.5,
                .rows = 2, .speedStep = 0.4, .polarity = Other(b)});
  }
  if (t % (2 * kReleaseCycle) == 2 * kReleaseCycle - 20) SwitchPolarity(b);
  LeafDrizzle(t, 90);
}

// ---- Falling Leaves ---------------------------------------------------------------------------

namespace {

constexpr int kLeavesCycle = 180, kThrowAt = 30, kCoreGrace = 240;
constexpr double kCoreSpeed = 1.4, kCoreCurve = 0.13;
constexpr int kFanEvery = 40;

}  // namespace

void FallingLeaves(C_CaliObj& b, int t) {
  GhostsHome(b, false);
  int c = t % kLeavesCycle;
  if (c == 0) b.EaseMove(60, kStrafeX[(t / kLeavesCycle) % 6], kPostY);
  if (c == kThrowAt) {
    // One core to each flank, one of each colour; they arc down and away.
    SpawnZako(0, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = b.polarity, .grace = kCoreGrace,
                  .x = b.x - 30, .y = b.y, .speed = kCoreSpeed, .angle = 150, .moveValue = -kCoreCurve});
    SpawnZako(0, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = Other(b), .grace = kCoreGrace,
                  .x = b.x + 30, .y = b.y, .speed = kCoreSpeed, .angle = 30, .moveValue = kCoreCurve});
    PlaySe(b.x, kSeSummon);
  }
  if (t % kFanEvery == 20) FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = 9, .angle = AimOf(b),
                                       .spread = 14, .speed = 2.6, .polarity = b.polarity, .grace = 30, .fadeIn = 15});
  if (t % (2 * kLeavesCycle) == 2 * kLeavesCycle - 30) SwitchPolarity(b);
  LeafDrizzle(t, 70);
}

void LeafDrizzle(int t, int every) {
  if (t % every != 0) return;
  double x = kFieldLeft + 20 + Random(380);
  double speed = RandReal(1.2, 2.0);
  double angle = RandReal(80, 100);
  FallingLeaf(x, speed, angle, (t / every) % 2);
}

}  // namespace qv::cali
