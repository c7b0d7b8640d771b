#include "bosses/cali/cali_farewell.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/cali/cali_fire.h"
#include "objects/game_math.h"
#include "enemies/routine_kit.h"
#include "player/player.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::cali {

namespace {

// ---- the dusk wisp's rings: advancing rings of her colour; she turns on a slow beat and
// the new colour's front rolls out behind a gap -------------------------------------------

constexpr int kRingBeat = 300, kRingGap = 30, kRingEvery = 15;
// One ring in this many is of the other colour: sparse enough to stay under her and shoot.
constexpr int kOtherRingEvery = 4;

void Rings(C_CaliObj& b, int t) {
  int phase = t % kRingBeat;
  if (t > 0 && phase == 0) SwitchPolarity(b);
  if (phase >= kRingBeat - kRingGap || phase % kRingEvery != 0) return;
  b.ringTurn += 4.5;
  FireRing({.kind = kImgRice, .x = b.x, .y = b.y, .count = 22, .angle = b.ringTurn, .speed = 2.1,
            .polarity = b.polarity});
  if (phase % (kOtherRingEvery * kRingEvery) == 0)
    FireRing({.kind = kImgBulletS, .x = b.x, .y = b.y, .count = 10, .angle = b.ringTurn + 9, .speed = 1.4,
              .polarity = Other(b)});
}

// ---- the puppeteer's strings: beams come down as fences between five lanes, each lane
// raining petals of its own colour: stay in a lane and be its colour, or cross a fence of
// your colour when the lane beside you is the other ------------------------------------

constexpr int kStringCycle = 270, kStringWarmup = 60, kStringLife = 200, kRainEvery = 8;
constexpr double kStringX[4] = {270, 355, 445, 530};
constexpr double kLaneX[5] = {225, 312, 400, 488, 575};
constexpr double kLaneSway = 17;

void Strings(C_CaliObj&, int t) {
  int c = t % kStringCycle;
  int cycle = t / kStringCycle;
  if (c == 0) {
    // The fences take turns in colour; the lanes keep theirs, so the rain never turns.
    for (int i = 0; i < 4; ++i) {
      int slot = SpawnBeam({.x = kStringX[i], .y = kFieldTop, .angle = 90, .width = 1.0, .polarity = (i + cycle) % 2,
                            .duration = kStringLife, .fireSound = i == 0});
      SetLaserWarmup(slot, kStringWarmup, true);
    }
  }
  if (c % kRainEvery != 0) return;
  for (int lane = 0; lane < 5; ++lane) {
    double x = kLaneX[lane] + ((c / kRainEvery + lane) % 3 - 1) * kLaneSway;
    ShotFrom(x, kFieldTop + 10, kImgRice, 90, 2.4, lane % 2);
  }
}

// ---- the twins' crossfire: her ghosts fly out to the flanks, White on her left, Black on
// her right, each pouring on the ship while it stands on its side --------------------------

constexpr double kFlankSpread = 165, kSpreadStep = 2.5;

void Crossfire(C_CaliObj& b, int t) {
  if (t == 0) {
    b.EaseMove(60, kPostX, kPostY - 30);
    b.ghostsOut = b.ghostsSplit = true;
  }
  if (b.ghostSpread < kFlankSpread) {
    b.ghostSpread = std::min(kFlankSpread, b.ghostSpread + kSpreadStep);
    return;
  }
  for (int side = 0; side < 2; ++side) {
    int polarity = side == 0 ? kWhite : kBlack;
    double gx = b.x + (side == 0 ? -b.ghostSpread : b.ghostSpread);
    bool near = (player.x < b.x) == (side == 0);
    double aim = Atan2(player.y - b.y, player.x - gx) * kRadToDeg;
    if (near && t % 10 == 0) FireSpread({.kind = kImgRice, .x = gx, .y = b.y, .count = 3, .angle = aim, .spread = 9,
                                         .speed = 3.4, .polarity = polarity, .grace = 30, .fadeIn = 15});
    if (!near && t % 45 == 0) FireSpread({.kind = kImgEllipse, .x = gx, .y = b.y, .count = 3, .angle = aim,
                                          .spread = 20, .speed = 2.6, .polarity = polarity, .grace = 30, .fadeIn = 15});
  }
  // She marks the border between the two sides with a slow column of both colours.
  if (t % 20 == 0) ShotFrom(b.x, b.y, kImgStarS, 90, 2.0, (t / 20) % 2);
}

// ---- the keeper's spokes: a turning pinwheel of beams in both colours; spokes of your
// colour are currents that carry you, the others fences -------------------------------

constexpr int kSpokeBeams = 4, kSpokeWarmup = 60;
constexpr double kSpokeTurn = 0.35;

void Spokes(C_CaliObj& b, int t) {
  if (t == 0) {
    b.EaseMove(60, kPostX, 200);
    for (int k = 0; k < kSpokeBeams; ++k) {
      int slot = routines::OwnBeam(b, 90 + 360.0 / kSpokeBeams * k, 1.2, kForever);
      SetLaserWarmup(slot, kSpokeWarmup, true);
      if (C_LaserObj* beam = LaserAt(slot)) {
        beam->polarity = beam->colour = k % 2;
        beam->angVel = kSpokeTurn;
      }
    }
  }
  if (t >= kSpokeWarmup && t % 60 == 0) FireRing({.kind = kImgStarS, .x = b.x, .y = b.y, .count = 12, .angle = t * 0.7,
                                                  .speed = 1.6, .polarity = b.polarity});
}

// ---- both colours everywhere: two counter-turning petal spirals weave diamonds --------

void Everywhere(C_CaliObj& b, int t) {
  if (t == 0) b.EaseMove(60, kPostX, kPostY + 20);
  if (t % 6 != 0) return;
  double a = t * 1.9;
  for (int k = 0; k < 5; ++k) {
    ShotFrom(b.x, b.y, kImgRice, a + 72.0 * k, 2.3, kWhite);
    ShotFrom(b.x, b.y, kImgEllipse, -a + 72.0 * k + 36, 2.3, kBlack);
  }
  if (t % 120 == 60) FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = 16, .angle = -a, .speed = 1.5,
                               .polarity = b.polarity});
}

// ---- through every movement: keepsakes, slow fans of her colour aimed at the ship, the
// food that pays the releases her farewell is fought with ---------------------------------

constexpr int kKeepsakeEvery = 12, kKeepsakeCount = 7;
constexpr double kKeepsakeSpread = 7, kKeepsakeSpeed = 2.2;

void Keepsakes(const C_CaliObj& b, int t) {
  if (t % kKeepsakeEvery != kKeepsakeEvery / 2) return;
  FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = kKeepsakeCount, .angle = AimOf(b),
              .spread = kKeepsakeSpread, .speed = kKeepsakeSpeed, .polarity = b.polarity, .grace = 30, .fadeIn = 15});
}

}  // namespace

int MovementAt(int hp) {
  int m = kRings;
  for (int start : kMovementStarts)
    if (hp <= start) m += 1;
  return m;
}

void Farewell(C_CaliObj& b, int m, int t) {
  switch (m) {
    case kRings: Rings(b, t); break;
    case kStrings: Strings(b, t); break;
    case kCrossfire: Crossfire(b, t); break;
    case kSpokes: Spokes(b, t); break;
    default: Everywhere(b, t); break;
  }
  Keepsakes(b, t);
}

}  // namespace qv::cali
