#include "bosses/siyoku/siyoku_attacks.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::siyoku {

namespace {

enum TimelineId : int {
  kFeather = 2200,  // tossed up, then falling
};

constexpr int kGrace = 30, kFadeIn = 15;
constexpr double kTipDx = 90, kTipDy = -10;

struct Point {
  double x, y;
};
Point Tip(const C_SiyokuObj& b, int side) { return {b.x + kTipDx * side, b.y + kTipDy}; }
// side -1 is her left wing, +1 her right.
int WingColour(const C_SiyokuObj& b, int side) { return side < 0 ? b.leftWing : 1 - b.leftWing; }

double AimFrom(Point p) {
  return Atan2(player.y - p.y, player.x - p.x) * kRadToDeg;
}

// Down shed from her heart drifts straight below her in her own colour, in three threads:
// food for a ship under her in her colour, so that the movements whose wings fill the field
// still open a damage window. Held while the ship is close enough to be born on.
constexpr int kDownEvery = 6;
constexpr double kDownSpeed = 1.8, kDownBelow = 20;
constexpr double kDownThreads[3] = {-10, 0, 10};

void ShedDown(const C_SiyokuObj& b, int c) {
  if (c % kDownEvery != 0 || routines::ShipTooClose(b, routines::kNoFireReach + kDownBelow)) return;
  double x = b.x + kDownThreads[(c / kDownEvery) % 3];
  FireBullet({.kind = kImgBulletS, .x = x, .y = b.y + kDownBelow, .angle = 90, .speed = kDownSpeed,
              .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
}

}  // namespace

void BuildTimelines() {
  TimelineReset(kFeather);
  TimelineAddGravity(kFeather, 90, 0.05);
}

// ---- Unfolding ------------------------------------------------------------------------------

namespace {
constexpr int kUnfoldBeat = 20, kUnfoldBeats = 12, kUnfoldCycle = 300;
constexpr double kUnfoldFrom = 60, kUnfoldTo = 130;
}  // namespace

void Unfolding(C_SiyokuObj& b, int t) {
  int c = t % kUnfoldCycle;
  if (c / kUnfoldBeat >= kUnfoldBeats) return;  // the breath
  ShedDown(b, c);
  if (c % kUnfoldBeat != 0) return;
  int beat = c / kUnfoldBeat;
  double sweep = kUnfoldFrom + (kUnfoldTo - kUnfoldFrom) * beat / (kUnfoldBeats - 1);
  for (int side : {-1, 1}) {
    Point p = Tip(b, side);
    double angle = side < 0 ? sweep : 180 - sweep;
    FireSpread({.kind = kImgRice, .x = p.x, .y = p.y, .count = 7, .angle = angle, .spread = 5, .speed = 2.8,
                .polarity = WingColour(b, side), .grace = kGrace, .fadeIn = kFadeIn});
  }
  if (beat % 3 == 0) PlaySe(b.x, kSeWind);
}

// ---- Moult ------------------------------------------------------------------------------------

namespace {
constexpr int kMoultCycle = 240, kMoultFor = 180, kMoultEvery = 5;
}  // namespace

void Moult(C_SiyokuObj& b, int t) {
  int c = t % kMoultCycle;
  if (c >= kMoultFor) return;
  ShedDown(b, c);
  if (c % kMoultEvery != 0) return;
  for (int side : {-1, 1}) {
    Point p = Tip(b, side);
    double angle = side < 0 ? RandReal(-160, -100) : RandReal(-80, -20);
    double speed = RandReal(2.5, 4.2);
    FireBulletTimed(kFeather, {.kind = kImgBulletM, .x = p.x, .y = p.y, .angle = angle, .speed = speed,
                               .polarity = WingColour(b, side), .grace = kGrace});
  }
}

// ---- Nocturne ---------------------------------------------------------------------------------

namespace {
constexpr int kNightCycle = 180, kDiscGrowth = 40, kTurnAt = 120;
constexpr int kRingsFrom = 90, kRingsTo = 170, kRingsEvery = 30;
constexpr int kVeiledAlpha = 110, kNightsPerOpen = 4;

// Her colour, grown over the field from the ship, then closing on it.
void Disc(const C_SiyokuObj& b) {
  int slot = FireBullet({.kind = kImgNone, .x = player.x, .y = player.y, .polarity = b.polarity, .grace = kDiscGrowth,
                         .fadeIn = 0});
  C_BulletObj* d = BulletAt(slot);
  if (!d) return;
  d->layer = kLayerUnderEnemies;
  d->hitW = 0;
  d->motion = BulletMotion::Disc;
  d->drawRoutine = BulletDraw::Disc;
  PlaySe(b.x, kSeChargeShort);
}
}  // namespace

void Nocturne(C_SiyokuObj& b, int t) {
  int c = t % kNightCycle;
  // Night hides her heart from the disc until she turns, on all but every fourth night: dim,
  // she cannot be hurt, and the release the disc pays is best kept for the bright night.
  bool veiled = c < kTurnAt && t / kNightCycle % kNightsPerOpen != kNightsPerOpen - 1;
  b.alpha = veiled ? kVeiledAlpha : 255;
  if (veiled) b.invincible = kTurnAt - c;
  if (c == 0) Disc(b);
  if (c == kTurnAt) SwitchPolarity(b);
  if (c < kRingsFrom || c > kRingsTo || (c - kRingsFrom) % kRingsEvery != 0) return;
  for (int side : {-1, 1}) {
    Point p = Tip(b, side);
    FireRing({.kind = kImgBulletM, .x = p.x, .y = p.y, .count = 12, .angle = c * 1.5 + 15 * side, .speed = 1.5,
              .polarity = WingColour(b, side)});
  }
}

// ---- Wingstorm --------------------------------------------------------------------------------

namespace {
constexpr int kStormCycle = 300, kStormFor = 250, kStormEvery = 4, kSwapAt = 275;
}  // namespace

void Wingstorm(C_SiyokuObj& b, int t) {
  int c = t % kStormCycle;
  if (c == kSwapAt) {
    b.leftWing = 1 - b.leftWing;
    PlaySe(b.x, kSeShatter);
  }
  if (c >= kStormFor || c % kStormEvery != 0) return;
  double a = c * 2.4;
  for (int side : {-1, 1}) {
    Point p = Tip(b, side);
    double start = side < 0 ? a : 180 - a;
    FireRing({.kind = kImgBulletS, .x = p.x, .y = p.y, .count = 3, .angle = start, .speed = 2.0,
              .polarity = WingColour(b, side)});
  }
}

// ---- Dawn -------------------------------------------------------------------------------------

namespace {
constexpr int kRowEvery = 11, kBandCycle = 300, kBandRest = 36;
constexpr double kGapHalf = 44, kWidestStep = 46, kNarrowestStep = 26, kThickenEvery = 240;
constexpr int kWingSwapShade = 75;

double CurtainStep(int t) {
  // kThickenEvery is a double, so the step shrinks smoothly instead of in jumps: 46 at t = 0, 36
  // at 1200, and 26 from 2400 on.
  double step = kWidestStep - t / kThickenEvery * 2.0;
  return step < kNarrowestStep ? kNarrowestStep : step;
}
}  // namespace

void Dawn(C_SiyokuObj& b, int t) {
  int c = t % kBandCycle;
  if (c == 0 && t > 0) b.leftWing = 1 - b.leftWing;
  // She swaps her wings in the last of the night: dim, and her heart out of reach.
  bool veiled = c < kWingSwapShade;
  b.alpha = veiled ? kVeiledAlpha : 255;
  if (veiled) b.invincible = kWingSwapShade - c;
  if (c >= kBandCycle - kBandRest || c % kRowEvery != 0) return;
  double step = CurtainStep(t);
  double gap = kPostX + 150 * Sin(t * 0.5 * kDegToRad);
  int band = 0;
  for (double x = kFieldLeft + step / 2; x < kFieldRight; x += step, ++band) {
    if (std::fabs(x - gap) < kGapHalf) continue;
    int polarity = (band / 2) % 2 == 0 ? b.leftWing : 1 - b.leftWing;
    FireBullet({.kind = kImgBulletS, .x = x, .y = kFieldTop + 8, .angle = 90, .speed = 2.0, .polarity = polarity,
                .grace = kGrace, .fadeIn = kFadeIn});
  }
  if (t % 60 == 30) {
    Point p{b.x, b.y};
    FireSpread({.kind = kImgKnife, .x = p.x, .y = p.y, .count = 3, .angle = AimFrom(p), .spread = 12, .speed = 3.0,
                .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  }
}

}  // namespace qv::siyoku
