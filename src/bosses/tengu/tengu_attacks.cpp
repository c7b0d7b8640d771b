#include "bosses/tengu/tengu_attacks.h"

#include "assets/asset_ids.h"
#include "bosses/tengu/tengu.h"
#include "bosses/tengu/tengu_duet.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "shots/bullet.h"
#include "shots/bullet_events.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::tengu {

namespace {

// Timeline ids of this fight.
enum TimelineId : int {
  kStillRing = 1300,  // stops, then re-aims at the ship
  kFeather = 1310,    // falls back down
  kWake = 1320,       // hangs, then falls
};
constexpr int kGrace = 30, kFadeIn = 15;
constexpr double kMiddleX = 400;

// Pointed bullets carry each twin's streams and round ones its rings and rain; the twins'
// kinds differ as well as their colours, so a mixed field still reads by shape.
int StreamKind(int body) { return body == kSorel ? kImgRice : kImgEllipse; }
int RoundKind(int body) { return body == kSorel ? kImgBulletS : kImgOrb; }
int FeatherKind(int body) { return body == kSorel ? kImgKnife : kImgEllipse; }

// Sorel's angle as Brisk fires it: mirrored about the vertical.
double Mirror(int body, double a) { return body == kSorel ? a : 180 - a; }
bool OnLeft(const C_BossObj& b) { return b.x < kMiddleX; }
double AimOf(const C_BossObj& b) { return routines::Aim(b); }
// A sine of period `period` ticks, 0 at t = 0.
double Wave(int t, int period) { return Sin(360.0 * (t % period) / period * kDegToRad); }

// Sorel's part, then Brisk's when she is there.
template <class Part>
void Both(C_BossObj& sorel, C_BossObj* brisk, Part part) {
  part(sorel, int(kSorel));
  if (brisk) part(*brisk, int(kBrisk));
}

// The body that fires on beat `beat`: Sorel on the even beats, Brisk on the odd ones.
C_BossObj* OnBeat(C_BossObj& sorel, C_BossObj* brisk, int beat) { return beat % 2 == 0 ? &sorel : brisk; }

// ---- the attack ------------------------------------------------------------------------

constexpr int kWindCycle = 240, kWindBeat = 30, kWindVolleyEvery = 60, kWindBreath = 45;
constexpr double kWindSway = 25, kWindHeightSway = 20, kWindHighLow = 30;
constexpr int kWindSwayMove = 60;

// A gapped fan straight down over the twin's own half.
void WindCurtain(const C_BossObj& b, int body) {
  FireSpread({.kind = StreamKind(body), .x = b.x, .y = b.y, .count = ByCategory(5.0, 7.0, 9.0), .angle = 90,
              .spread = ByCategory(8.0, 5.5, 4.2), .speed = ByCategory(2.4, 2.8, 3.2), .polarity = b.polarity,
              .grace = kGrace, .fadeIn = kFadeIn});
}

// Aimed at the ship from the twin's flank; at Syosin thrown at the far half instead.
void WindVolley(const C_BossObj& b, int body) {
  double angle = routines::Difficulty() == 0 ? Mirror(body, 58) : AimOf(b);
  FireSpread({.kind = StreamKind(body), .x = b.x, .y = b.y, .count = ByCategory(1.0, 3.0, 5.0), .angle = angle,
              .spread = 6.0, .speed = ByCategory(3.0, 3.4, 3.8), .polarity = b.polarity, .grace = kGrace,
              .fadeIn = kFadeIn});
}

// Each cycle the pair sways to new posts; every `windCycles`-th cycle one twin flies high and
// the other low, so the volleys come from new heights.
void WindSway(C_BossObj& sorel, C_BossObj* brisk, int cycle) {
  double dx = RandReal(-kWindSway, kWindSway);
  double dy = RandReal(-kWindHeightSway, kWindHeightSway);
  int every = Tengu(sorel).windCycles;
  double highLow = every > 0 && cycle % every == 0 ? kWindHighLow : 0;
  double x = kMiddleX - kWindPosts.dx - dx, y = kWindPosts.y + dy;
  sorel.EaseMove(kWindSwayMove, x, y - highLow);
  if (brisk) brisk->EaseMove(kWindSwayMove, 2 * kMiddleX - x, y + highLow);
}

}  // namespace

void TwinWinds(C_BossObj& sorel, C_BossObj* brisk, int t, int tempo) {
  int cycle = kWindCycle / tempo, beat = kWindBeat / tempo, volleyEvery = kWindVolleyEvery / tempo;
  int c = t % cycle;
  if (c == 0 && t > 0) WindSway(sorel, brisk, t / cycle);
  if (c >= cycle - kWindBreath / tempo) return;
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    int curtainAt = body == kSorel ? 0 : beat / 2;  // the two curtains fall on alternate half-beats
    if (c >= curtainAt && (c - curtainAt) % beat == 0) WindCurtain(b, body);
    if (c % volleyEvery == (body == kSorel ? volleyEvery / 2 : 0)) WindVolley(b, body);
  });
}

// ---- the spells ------------------------------------------------------------------------

namespace {

constexpr int kCrossBeat = 15, kCrossSweep = 480, kCrossOpening = 120;
constexpr double kCrossAngle = 56, kCrossSweepReach = 14;

}  // namespace

void Crosswind(C_BossObj& sorel, C_BossObj* brisk, int t) {
  if (t % kCrossBeat != 0) return;
  int beat = t / kCrossBeat;
  if (t < kCrossOpening && beat % 4 >= 2) return;  // half the fans while the idea is shown
  C_BossObj* b = OnBeat(sorel, brisk, beat);
  if (!b) return;
  int body = beat % 2;
  double centre = Mirror(body, kCrossAngle + kCrossSweepReach * Wave(t, kCrossSweep));
  FireSpread({.kind = StreamKind(body), .x = b->x, .y = b->y, .count = ByCategory(5.0, 6.0, 7.0), .angle = centre,
              .spread = 6.5, .speed = ByCategory(2.2, 2.5, 2.8), .rows = ByCategory(1.0, 1.0, 2.0), .speedStep = -0.5,
              .polarity = b->polarity});
}

namespace {

constexpr int kRainStart = 15, kRainStopBeforeSwap = 60, kSwapMove = 60, kRainVolleyEvery = 45;
// Half-way through each swap the twin passing above lays its wake across the whole field:
// a gapless line of its colour that hangs, then falls. The twins take it in turns, so each
// swap asks for the colour of the one passing over, Brisk's first.
constexpr int kWakeAt = 30, kWakeBullets = 16;
constexpr double kWakeGap = 28;  // under two orb radii apart: no way through but by colour

int SwapPeriod() { return ByCategory(600, 480, 420); }

// One drop of the twin's colour somewhere over the half it stands above.
void RainDrop(const C_BossObj& b, int body) {
  double left = OnLeft(b) ? kFieldLeft + 5 : kMiddleX + 5;
  int dx = Random(195);
  int pace = Random(60);
  FireBullet({.kind = RoundKind(body), .x = left + dx, .y = kFieldTop + 10, .angle = 90, .speed = (pace + 190) / 100.0,
              .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
}

void Wake(const C_BossObj& b) {
  PlaySe(b.x, kSeWind);
  for (int k = 0; k < kWakeBullets; ++k)
    FireBulletTimed(kWake, {.kind = kImgOrb, .x = kFieldLeft + kWakeGap * k, .y = kFieldTop + 10, .angle = 90,
                            .speed = 0, .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
}

}  // namespace

void ChangingPlaces(C_BossObj& sorel, C_BossObj* brisk, int t) {
  int period = SwapPeriod();
  int s = t % period;
  if (s == period - kRainStopBeforeSwap) {
    PlaySe(kMiddleX, kSeWind);
    Both(sorel, brisk, [](C_BossObj& b, int) { b.EaseMove(kSwapMove, 2 * kMiddleX - b.x, b.y); });
  }
  if (s == period - kRainStopBeforeSwap + kWakeAt)
    if (C_BossObj* over = OnBeat(sorel, brisk, t / period + 1)) Wake(*over);
  bool raining = s >= kRainStart && s < period - kRainStopBeforeSwap;
  if (!raining) return;
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    int every = ByCategory(4, 3, 2);
    if ((s + body) % every == 0) RainDrop(b, body);
    // From Zyukuren on, a thin aimed layer keeps the ship moving.
    bool volley = routines::Difficulty() > 0 && s % kRainVolleyEvery == (body == kSorel ? 0 : kRainVolleyEvery / 2);
    if (volley) FireBullet({.kind = StreamKind(body), .x = b.x, .y = b.y, .angle = AimOf(b), .speed = 3.0,
                            .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  });
}

namespace {

// Each beat both flanks fire at once, a comb of each colour closing on the ship from
// either side; they meet where it stood, a lattice of a meal and a killer. The round
// opens with one flank at a time and ends in a breath in which the twins change height.
constexpr int kPincerRound = 420, kPincerBreath = 60, kPincerOpening = 90, kCloseAge = 50;
constexpr double kPincerLowY = 290;
constexpr int kPincerClimb = 45;

int PincerBeat() { return ByCategory(45, 36, 30); }

// A fan of `count` opening around `aim` that closes at kCloseAge into parallel lines along
// it: a comb whose middle tooth is aimed at the ship.
void ClosingFan(int kind, const C_BossObj& b, int count, double aim, double spread, double speed) {
  double a = aim - spread * (count - 1) / 2;
  for (int k = 0; k < count; ++k, a += spread) {
    int slot = FireBullet({.kind = kind, .x = b.x, .y = b.y, .angle = a, .speed = speed, .polarity = b.polarity,
                           .grace = kGrace, .fadeIn = kFadeIn});
    BulletAddAngle(slot, kCloseAge, aim);
  }
}

}  // namespace

void Pincer(C_BossObj& sorel, C_BossObj* brisk, int t) {
  int r = t % kPincerRound, beat = PincerBeat();
  if (r == kPincerRound - kPincerBreath) {  // the breath: both flanks change height
    double y = (t / kPincerRound) % 2 == 0 ? kPincerLowY : kPincerPosts.y;
    sorel.EaseMove(kPincerClimb, sorel.x, y);
    if (brisk) brisk->EaseMove(kPincerClimb, brisk->x, y);
  }
  if (r >= kPincerRound - kPincerBreath || r % beat != 0) return;
  bool opening = t < kPincerOpening;
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    if (opening && (r / beat) % 2 != body) return;  // the idea shown one flank at a time
    ClosingFan(StreamKind(body), b, ByCategory(7, 9, 11), AimOf(b), ByCategory(18.0, 16.0, 14.0),
               ByCategory(2.4, 2.7, 3.0));
  });
}

namespace {

constexpr int kDriftPeriod = 600;
constexpr double kDriftReach = 80, kFeatherTurn = 8;

// A feather thrown up and out that falls back over the twin's half, point first.
void ThrowFeather(const C_BossObj& b, int body) {
  int turn = Random(int(2 * kFeatherTurn));
  int lift = Random(110);
  double angle = 90 + turn - kFeatherTurn;
  double speed = -(1.5 + lift / 100.0);  // backwards along a downward heading: up
  FireBulletTimed(kFeather, {.kind = FeatherKind(body), .x = b.x, .y = b.y, .angle = angle, .speed = speed,
                             .polarity = b.polarity, .grace = kGrace});
}

}  // namespace

void FeatherFall(C_BossObj& sorel, C_BossObj* brisk, int t) {
  double drift = kDriftReach * Wave(t, kDriftPeriod);
  int every = ByCategory(6, 5, 4);
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    double x = kMiddleX + (body == kSorel ? -kFeatherPosts.dx : kFeatherPosts.dx) + drift;
    b.vx = x - b.x;  // for the sprite's facing; a boss moves only by its scripted moves
    b.x = x;
    if ((t + body * every / 2) % every != 0) return;
    for (int k = 0; k < ByCategory(1, 1, 2); ++k) ThrowFeather(b, body);
  });
}

namespace {

constexpr int kGaleTurn = 480, kGaleBreath = 45, kGaleOpening = 60;

}  // namespace

void GaleDuet(C_BossObj& sorel, C_BossObj* brisk, int t) {
  int s = t % kGaleTurn;
  if (t == 0) Both(sorel, brisk, [](C_BossObj& b, int) { Tengu(b).streamTurn = 90; });
  if (s >= kGaleTurn - kGaleBreath || t % ByCategory(6, 5, 4) != 0) return;
  int way = (t / kGaleTurn) % 2 == 0 ? 1 : -1;
  double step = (t < kGaleOpening ? 2.0 : ByCategory(3.0, 3.5, 4.0)) * way;  // a slow first turn
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    double& turn = Tengu(b).streamTurn;
    turn += body == kSorel ? step : -step;
    FireRing({.kind = StreamKind(body), .x = b.x, .y = b.y, .count = ByCategory(4.0, 5.0, 6.0), .angle = turn,
              .speed = ByCategory(2.2, 2.5, 2.8), .polarity = b.polarity});
  });
}

namespace {

constexpr double kEyeX = 400, kEyeTurn = 0.5;
constexpr int kEyeBeat = 60;
constexpr double kOuterSpeed = 3.0, kInnerSpeed = 2.2;

}  // namespace

void EyeOfTheStorm(C_BossObj& sorel, C_BossObj* brisk, int t) {
  Both(sorel, brisk, [&](C_BossObj& b, int body) {
    double angle = (body == kSorel ? 180 : 0) + kEyeTurn * t;
    routines::PlaceOnEllipse(b, kEyeX, kEyePosts.y, kEyePosts.dx, 1, angle);
  });
  if (t % kEyeBeat != 0) return;
  int beat = t / kEyeBeat;
  C_BossObj* b = OnBeat(sorel, brisk, beat);
  if (!b) return;
  int body = beat % 2, count = ByCategory(16, 20, 26), rings = ByCategory(2, 3, 3);
  double offset = beat * 7.5;
  PlaySe(b->x, kSeWind);
  // Rings from the outer speed down to the inner one stop as nested circles.
  for (int k = 0; k < rings; ++k) {
    double speed = kOuterSpeed - (kOuterSpeed - kInnerSpeed) * k / (rings - 1);
    FireRingTimed(kStillRing, {.kind = RoundKind(body), .x = b->x, .y = b->y, .count = double(count),
                               .angle = offset + 180.0 * k / count, .speed = speed, .polarity = b->polarity,
                               .grace = kGrace});
  }
}

// ---- the bloom -------------------------------------------------------------------------

namespace {

constexpr int kPetalEvery = 24, kKnivesEvery = 90;
constexpr double kBirthRadius = 44;  // outside the body, which erases what touches it

// Every petal is Sorel's colour, whichever twin throws it: one meal at a time, and a
// switch with each refill.
void Petal(const C_BossObj& b, double a, double turn, int polarity) {
  double r = a * kDegToRad;
  int slot = FireBullet({.kind = kImgRice, .x = b.x + Cos(r) * kBirthRadius, .y = b.y + Sin(r) * kBirthRadius,
                         .angle = a, .speed = 2.4, .polarity = polarity, .grace = kGrace, .fadeIn = kFadeIn});
  BulletAddAngVel(slot, 0, turn);
}

}  // namespace

void BloomFlowers(C_BossObj& sorel, int cycle) {
  int t = sorel.age, meal = sorel.polarity;
  Both(sorel, PartnerOf(sorel), [&](C_BossObj& b, int body) {
    if (t % kPetalEvery == (body == kSorel ? 0 : kPetalEvery / 2)) {
      double base = Mirror(body, t * 2.5 + cycle * 22.5);
      double turn = body == kSorel ? 0.6 : -0.6;
      for (int k = 0; k < 8; ++k) {
        Petal(b, base + 45.0 * k, turn, meal);
        Petal(b, base + 22.5 + 45.0 * k, -turn, meal);
      }
    }
    // A few knives of the other colour keep the meal honest.
    if (t % kKnivesEvery == (body == kSorel ? kKnivesEvery / 2 : 0)) {
      double aim = AimOf(b), r = aim * kDegToRad;
      FireSpread({.kind = kImgKnife, .x = b.x + Cos(r) * kBirthRadius, .y = b.y + Sin(r) * kBirthRadius,
                  .count = ByCategory(1.0, 2.0, 3.0), .angle = aim, .spread = 20, .speed = 3.0, .polarity = 1 - meal,
                  .grace = kGrace, .fadeIn = kFadeIn});
    }
  });
}

void BuildTimelines() {
  TimelineReset(kStillRing);
  TimelineAddSpeed(kStillRing, 40, 0);
  TimelineAddAngle(kStillRing, 70, kAimAtPlayer);
  TimelineAddSpeed(kStillRing, 70, ByCategory(2.4, 2.8, 3.2));
  TimelineReset(kFeather);
  TimelineAddGravity(kFeather, 90, 0.02);
  TimelineReset(kWake);
  TimelineAddSpeed(kWake, 30, ByCategory(1.4, 1.7, 2.0));
}

}  // namespace qv::tengu
