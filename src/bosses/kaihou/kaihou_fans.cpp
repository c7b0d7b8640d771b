#include "bosses/kaihou/kaihou_fans.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_effects.h"
#include "bosses/orvane/orvane_attacks.h"
#include "enemies/routine_kit.h"
#include "game/game_state.h"
#include "objects/game_math.h"
#include "player/player.h"
#include "shots/patterns.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::kaihou {

namespace {

constexpr int kGrace = 30, kFadeIn = 15;
constexpr int kStepShrink = 2;
// Overtime, past the battle's limit: the period falls on to its last, the fans speed up and
// fill in.
constexpr int kOvertimePeriod = 14, kOvertimeStep = 2;
constexpr double kOvertimeSpeedUp = 0.05;
constexpr int kOvertimeFastest = 12;  // steps of speeding up at most
constexpr int kOvertimeMorePairs = 5;  // pairs of bullets a fan gains, one every fourth step
constexpr double kSealRadius = 90;
constexpr double kDriftX = 60, kDriftDegrees = 0.35;
constexpr int kBlendTicks = 15;  // the ring's cross-fade to the next fan's colour
// The step's disc grows this long, and closes as long again: the time to change colour.
constexpr int kDiscGrace[3] = {75, 60, 45};

// The release battle's difficulty: its three categories in order; a spell practice names
// it by the story's three.
int Tier() {
  int first = game.gameKind == kSpellPractice ? kSyosin : kBattleSyosin;
  return std::clamp(game.category - first, 0, 2);
}
template <class T>
T ByTier(T a, T b, T c) {
  const T values[3] = {a, b, c};
  return values[Tier()];
}

int FanColour(const C_KaihouObj& b, int fan) { return fan % 2 == 0 ? b.polarity : 1 - b.polarity; }

double AimFrom(double x, double y) { return Atan2(player.y - y, player.x - x) * kRadToDeg; }

// Each step is announced, and checked: a disc of the coming fan's colour closes on the
// ship, which must wear that colour by then.
void Announce(C_KaihouObj& b) {
  PlaySe(b.x, kSeChargeShort);
  ShockWave(b.x, b.y, 24, 45, kSealRadius * 2, 3, b.polarity);
  b.OpenWingsFor(90);
  b.ringSpin += 0.15;
  orvane::Disc(b.x, b.y, ByTier(kDiscGrace[0], kDiscGrace[1], kDiscGrace[2]), FanColour(b, b.fans));
}

// The fan of this stage of the battle, in `colour`.
void Fan(const C_KaihouObj& b, int stage, int colour) {
  double aim = AimFrom(b.x, b.y);
  // Always an odd count: the middle bullet is aimed at the ship, which must step aside.
  double count = ByTier(5, 7, 9) + (stage >= 3 ? 2 : 0) + 2 * std::min(b.overtime / 4, kOvertimeMorePairs);
  double speed = ByTier(2.4, 2.8, 3.2) * (1 + kOvertimeSpeedUp * std::min(b.overtime, kOvertimeFastest));
  double spread = ByTier(13.0, 11.0, 9.0);
  if (stage >= 1) FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = count, .angle = aim, .spread = spread,
                              .speed = speed, .rows = 2, .speedStep = 0.7, .polarity = colour});
  else FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = count, .angle = aim, .spread = spread, .speed = speed,
                   .polarity = colour, .grace = kGrace, .fadeIn = kFadeIn});
  if (stage < 2) return;
  // Two seals of the ring join in, aimed from where they stand.
  for (int side : {-1, 1}) {
    double sx = b.x + kSealRadius * side, sy = b.y;
    FireSpread({.kind = kImgEllipse, .x = sx, .y = sy, .count = 3, .angle = AimFrom(sx, sy), .spread = 12,
                .speed = speed + 0.4, .polarity = colour, .grace = kGrace, .fadeIn = kFadeIn});
  }
}

}  // namespace

// Every 600 ticks: down to the floor while the limit lasts, the fan growing every 1200 in
// the first minute; past the limit, overtime, down to the last period with faster fans.
void TempoStep(C_KaihouObj& b, int t) {
  if (t <= b.limit) {
    b.cycleLength = std::max(ByTier(40, 34, 30), b.cycleLength - b.step);
    if (t % kPatternEvery == 0) {
      b.step = std::max(1, b.step - kStepShrink);
      b.fanStage = std::min(b.fanStage + 1, kPatternSteps);
    }
  } else {
    b.cycleLength = std::max(kOvertimePeriod, b.cycleLength - kOvertimeStep);
    b.overtime += 1;
  }
  Announce(b);
}

void Battle(C_KaihouObj& b, int t) {
  if (t > 0 && t % kTempoEvery == 0) TempoStep(b, t);
  b.x = 400 + kDriftX * Sin(t * kDriftDegrees * kDegToRad);
  b.ringAngle += b.ringSpin;
  double next = FanColour(b, b.fans) == kWhite ? 0 : 1;
  b.ringBlend += std::clamp(next - b.ringBlend, -1.0 / kBlendTicks, 1.0 / kBlendTicks);
  b.sinceFan += 1;
  if (b.sinceFan < b.cycleLength) return;
  b.sinceFan = 0;
  Fan(b, b.fanStage, FanColour(b, b.fans));
  b.fans += 1;
  if (player.alive) game.current.battleReleases += 1;
}

}  // namespace qv::kaihou
