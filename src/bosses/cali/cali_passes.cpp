#include "bosses/cali/cali_passes.h"

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/cali/cali_fire.h"
#include "enemies/zako.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::cali {

namespace {

// The crossing: where she eases to, and when.
struct Leg {
  int at;
  double x, y;
  int frames;
};
constexpr Leg kVolleyLegs[] = {
    {0, 260, 130, 90}, {120, 540, 130, 120}, {270, 260, 150, 120}, {420, 540, 130, 120}, {590, 400, -80, 100},
};
constexpr int kVolleyFrom = 90, kVolleyTo = 560, kVolleyEvery = 5;
// Her colour changes on this beat, after a gap in the volley that shows it coming.
constexpr int kSwitchEvery = 90, kSwitchGap = 15;

constexpr int kCoresFrom = 60, kCoresTo = 560, kCoresEvery = 50, kCoreGrace = 200;
constexpr double kCoreSpeed = 1.6, kCoreCurve = 0.25;

void Follow(C_CaliObj& b, const Leg* legs, int n, int t) {
  for (int i = 0; i < n; ++i)
    if (legs[i].at == t) b.EaseMove(legs[i].frames, legs[i].x, legs[i].y);
}

void Appear(C_CaliObj& b, double x, double y) {
  b.x = x;
  b.y = y;
  b.alpha = 255;
  b.auraOn = true;
  b.auraAngle = 1;
}

}  // namespace

void VolleyPass(C_CaliObj& b, int t) {
  if (t == 0) {
    Appear(b, kPostX, -60);
    GhostsHome(b, true);
  }
  Follow(b, kVolleyLegs, int(std::size(kVolleyLegs)), t);
  if (t > kVolleyFrom && t % kSwitchEvery == 0) SwitchPolarity(b);
  bool beforeSwitch = t % kSwitchEvery >= kSwitchEvery - kSwitchGap;
  if (t >= kVolleyFrom && t <= kVolleyTo && t % kVolleyEvery == 0 && !beforeSwitch) Volley(b, 90, 10, 15, 4.5);
  if (t == kVolleyTo) GhostsHome(b, false);
}

void CorePass(C_CaliObj& b, int t) {
  if (t == 0) {
    Appear(b, kFieldRight + 30, 100);
    b.MoveTo(kCoresTo - 20, kFieldLeft - 30 + 60, 100);
  }
  if (t == kCoresTo) b.EaseMove(120, b.x, -80);
  if (t < kCoresFrom || t > kCoresTo || (t - kCoresFrom) % kCoresEvery != 0) return;
  int n = (t - kCoresFrom) / kCoresEvery;
  // Cores of both colours by turns, curving out to the side they were dropped on.
  int polarity = n % 2 == 0 ? b.polarity : Other(b);
  double curve = b.x < kPostX ? kCoreCurve : -kCoreCurve;
  SpawnZako(0, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = polarity, .grace = kCoreGrace, .x = b.x,
                .y = b.y + 20, .speed = kCoreSpeed, .angle = 90, .moveValue = curve});
  PlaySe(b.x, kSeSummon);
}

}  // namespace qv::cali
