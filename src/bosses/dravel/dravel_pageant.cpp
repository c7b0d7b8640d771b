#include "bosses/dravel/dravel_pageant.h"

#include "assets/asset_ids.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::dravel {

namespace {

// Timeline ids of the great tree (1900..1999).
enum TimelineId : int {
  kBud = 1900,       // a bud that bursts into a ring of its own colour
  kLeafFall = 1910,  // a leaf falling under a light gravity
  kWind = 1920,      // a petal blown across that comes back off the far wall
};
constexpr int kGrace = 30, kFadeIn = 15;
constexpr int kBudKind = kAnimSakuraCore;
constexpr int kHarmlessBud = kMoveDrift;  // under a small circle; without a move parameter it never fires
constexpr double kTop = 30, kBottom = 590;

enum SetPiece : int { kWaking, kRoots, kBuds, kBranches, kBlossom, kLeafFallPiece, kWindPiece, kRootsAndBuds, kAll };

int Difficulty() { return routines::Difficulty(); }

// Each set piece has a colour of its own for its food; the other colour is the light layer.
int FoodColour(int piece) { return piece % 2 == 0 ? kBlack : kWhite; }

// ---- the set pieces --------------------------------------------------------------------

void DriftingPetals(int t, int food) {
  if (t % 12 != 0) return;
  double x = 200 + Random(400);
  double lean = RandReal(-20, 20);
  bool killer = t % 72 == 0;
  FireBullet({.kind = kImgRice, .x = x, .y = kTop, .angle = 90 + lean, .speed = 1.2,
              .polarity = killer ? 1 - food : food, .grace = kGrace, .fadeIn = kFadeIn});
}

// The food columns beside a root are born below the field, more than 60 px under the
// ship's lowest post, and rise in; they are kept while they are still below it.
constexpr double kShipLowest = kFieldBottom - 16, kBornClear = 60;
constexpr double kColumnHead = kShipLowest + kBornClear + 6, kColumnStep = 6, kColumnRise = 1.6;
constexpr int kColumnLength = 8, kColumnSide = 40;
constexpr int kColumnGrace = int((kColumnHead + kColumnStep * kColumnLength - kFieldBottom) / kColumnRise) + kGrace;

// A beam rises from the bottom edge behind a long warning; a column of food rises in beside
// it from under the field.
void Roots(int t, int food) {
  int period = ByCategory(120, 90, 75);
  if (t % period != 0) return;
  constexpr double kPlaces[5] = {250, 550, 330, 470, 400};
  double x = kPlaces[(t / period) % 5];
  int colour = (t / period) % 2 == 0 ? food : 1 - food;
  int beam = SpawnBeam({.x = x, .y = kBottom, .angle = -90, .width = 1.0, .polarity = colour, .duration = 150,
                        .fireSound = true});
  SetLaserWarmup(beam, ByCategory(60, 50, 40), true);
  for (int k = 0; k < kColumnLength; ++k)
    for (int side : {-kColumnSide, kColumnSide})
      FireBullet({.kind = kImgBulletS, .x = x + side, .y = kColumnHead + kColumnStep * k, .angle = -90,
                  .speed = kColumnRise, .polarity = food, .grace = kColumnGrace, .fadeIn = kFadeIn});
}

// Buds of the food colour drift down and burst into rings of it (an eaten bud does not);
// harmless cores among them are there to be shot down.
void Buds(int t, int food) {
  if (t % ByCategory(40, 30, 30) == 0) {
    double x = 220 + Random(360);
    FireBulletTimed(kBud, {.kind = kImgOrbL, .x = x, .y = kTop, .angle = RandReal(80, 100), .speed = 0.9,
                           .polarity = t % 120 == 0 ? 1 - food : food, .grace = kGrace});
  }
  if (t % 60 == 30) {
    double x = 230 + Random(340);
    SpawnZako(0, {.routine = kHarmlessBud, .kind = kBudKind, .polarity = food, .grace = 90, .x = x, .y = -20,
                  .speed = 1.5, .angle = 90, .moveValue = 0.5});
  }
}

// Three branches grow from the heart as beams and turn; each its own colour.
void Branches(const C_BossObj& b, int t) {
  if (t != 0) return;
  constexpr double kAngles[3] = {40, 90, 140};
  constexpr double kTurns[3] = {0.35, -0.3, -0.35};
  for (int k = 0; k < 3; ++k) {
    int beam = SpawnBeam({.x = b.x, .y = b.y, .angle = kAngles[k], .width = 1.2,
                          .polarity = k % 2 == 0 ? kBlack : kWhite, .duration = 120, .fireSound = k == 0});
    SetLaserWarmup(beam, ByCategory(60, 50, 40), true);
    SetLaserRigid(beam);
    LaserAddAngVel(beam, ByCategory(60, 50, 40), kTurns[k] * ByCategory(0.8, 1.0, 1.2));
  }
}

// The branches flower where they ended: petals of each branch's colour scatter slowly.
void Blossom(const C_BossObj& b, int t) {
  if (t != 0) return;
  constexpr double kEnds[3] = {40 + 60 * 0.35, 90 - 60 * 0.3, 140 - 60 * 0.35};
  for (int k = 0; k < 3; ++k) {
    double a = kEnds[k] * kDegToRad;
    for (int step = 2; step < 16; ++step) {
      double d = 30.0 * step;
      double x = b.x + Cos(a) * d, y = b.y + Sin(a) * d;
      double speed = RandReal(0.6, 1.4), angle = RandAngle();  // speed drawn first, as recorded
      FireBullet({.kind = kImgRice, .x = x, .y = y, .angle = angle, .speed = speed,
                  .polarity = k % 2 == 0 ? kBlack : kWhite, .grace = kGrace, .fadeIn = kFadeIn});
    }
  }
  PlaySe(b.x, kSeShatter);
}

void LeafFall(int t, int food) {
  if (t % ByCategory(8, 6, 5) != 0) return;
  double x = 200 + Random(400);
  bool killer = t % 30 == 0;
  double side = Random(1) == 0 ? 20 : 160;
  FireBulletTimed(kLeafFall, {.kind = kImgRice, .x = x, .y = kTop, .angle = side, .speed = 0.8,
                              .polarity = killer ? 1 - food : food, .grace = kGrace});
}

void Wind(int t, int food) {
  if (t % ByCategory(10, 8, 7) != 0) return;
  bool fromLeft = (t / 240) % 2 == 0;
  double y = 60 + Random(240);
  bool killer = t % 40 == 0;
  FireBulletTimed(kWind, {.kind = kImgBulletS, .x = fromLeft ? 195.0 : 605.0, .y = y,
                          .angle = fromLeft ? RandReal(-10, 10) : RandReal(170, 190), .speed = 2.2,
                          .polarity = killer ? 1 - food : food, .grace = kGrace});
}

}  // namespace

int BeatsPassed(int t) {
  int n = 0;
  while (n < kBeatCount && t >= kBeats[n]) n += 1;
  return n;
}

void BuildTimelines() {
  int children = ByCategory(12, 14, 16);
  TimelineReset(kBud);
  TimelineAddBurst(kBud, 150, {.count = children, .kind = kImgBulletS, .polarity = kOwnValue, .angle = kOwnValue,
                               .speed = 1.6, .spread = 360.0 / children});
  TimelineReset(kLeafFall);
  TimelineAddGravity(kLeafFall, 90, 0.02);
  TimelineReset(kWind);
  TimelineAddBounce(kWind, 1);
}

void Pageant(C_BossObj& b, int t) {
  int piece = BeatsPassed(t);
  int since = piece == 0 ? t : t - kBeats[piece - 1];
  int food = FoodColour(piece);
  switch (piece) {
    case kWaking: DriftingPetals(t, food); break;
    case kRoots:
      Roots(since, food);
      DriftingPetals(t, food);
      break;
    case kBuds: Buds(since, food); break;
    case kBranches:
      Branches(b, since);
      DriftingPetals(t, food);
      break;
    case kBlossom:
      Blossom(b, since);
      Buds(since + 15, food);
      break;
    case kLeafFallPiece: LeafFall(since, food); break;
    case kWindPiece: Wind(since, food); break;
    case kRootsAndBuds:
      Roots(since, food);
      Buds(since, food);
      break;
    default:
      Roots(since, food);
      Buds(since, food);
      LeafFall(since, food);
      break;
  }
}

void BloomStorm(C_BossObj& b, int t) {
  if (t % 16 == 0) {
    double base = t * 2.0;
    constexpr double kBirthRadius = 50;
    for (int k = 0; k < 8; ++k) {
      for (double turn : {0.5, -0.5}) {
        double a = base + 45.0 * k + (turn > 0 ? 0 : 22.5);
        double r = a * kDegToRad;
        int slot = FireBullet({.kind = kImgRice, .x = b.x + Cos(r) * kBirthRadius, .y = b.y + Sin(r) * kBirthRadius,
                               .angle = a, .speed = 2.0, .polarity = b.polarity, .grace = kGrace, .fadeIn = kFadeIn});
        BulletAddAngVel(slot, 0, turn);
      }
    }
  }
  // A thin layer of the other colour keeps the feast honest.
  if (Difficulty() > 0 && t % 48 == 24)
    FireSpread({.kind = kImgKnife, .x = b.x, .y = b.y + 50, .count = ByCategory(1.0, 3.0, 5.0),
                .angle = routines::Aim(b), .spread = 15, .speed = 2.6, .polarity = 1 - b.polarity, .grace = kGrace,
                .fadeIn = kFadeIn});
}

}  // namespace qv::dravel
