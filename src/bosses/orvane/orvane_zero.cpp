#include "bosses/orvane/orvane_zero.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/orvane/orvane.h"
#include "bosses/orvane/orvane_attacks.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "hud/hud_state.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "shots/bullet.h"
#include "shots/bullet_events.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::orvane {

namespace {

constexpr int kFuse = 1830;  // a familiar's orb that bursts into a ring of her colour
constexpr int kGrace = 30, kFadeIn = 15;
// No routine of their own: she moves her familiars herself.
constexpr int kHeldFamiliar = kMoveNone;
constexpr double kFamiliarRadius = 140, kFamiliarDrop = 40, kFamiliarTilt = 40;
constexpr double kFamiliarTurn = 0.8;  // degrees a tick
// A familiar's hit points, refilled every tick: what it takes goes to her.
constexpr int kFamiliarHold = 1000;

enum RoundKind : int { kLanes = 0, kFronts, kFuses, kRoundKinds };

int Difficulty() { return routines::Difficulty(); }
double AimOf(const C_ZakoObj& e) { return routines::Aim(e); }

bool IsFamiliarOf(const C_ZakoObj& e, const C_BossObj& b) {
  if (!e.alive || Leader(e) != &b || !e.animSet) return false;
  int set = AnimSetId(e.animSet);
  return set == kAnimPibb || set == kAnimLorn;
}

template <class F>
void ForFamiliars(const C_BossObj& b, F&& f) {
  for (C_ZakoObj& e : zakoPool.objects)
    if (IsFamiliarOf(e, b)) f(e);
}

void Summon(C_BossObj& b) {
  for (int set : {kAnimPibb, kAnimLorn}) {
    int slot = routines::SpawnLinked(&b, 0, {.routine = kHeldFamiliar, .kind = set, .polarity = 1 - b.polarity,
                                             .grace = kForever, .x = b.x, .y = b.y});
    C_ZakoObj* f = ZakoAt(slot);
    if (!f) continue;
    // Bodies of the other colour that do not erase what they fire; they are her hands, and
    // what they are hit for she loses (PassHits), so a ship of her colour hurts her double
    // through them, one of theirs through her.
    f->eraseBullets = false;
    f->noContact = false;
    f->untargetable = false;
    f->invincible = 0;
    f->hp = kFamiliarHold;
    f->workReal = set == kAnimPibb ? 0 : 180;
  }
  PlaySe(b.x, kSeSummon);
}

// They ride a flat circle round her, turning slowly.
void HoldFamiliars(const C_BossObj& b) {
  ForFamiliars(b, [&](C_ZakoObj& f) {
    f.workReal += kFamiliarTurn;
    double a = f.workReal * kDegToRad;
    f.x = b.x + Cos(a) * kFamiliarRadius;
    f.y = b.y + kFamiliarDrop + Sin(a) * kFamiliarTilt;
  });
}

// What her familiars were hit for since her last tick comes off her own hit points.
// The hit-point bar stays hers.
void PassHits(C_BossObj& b) {
  ForFamiliars(b, [&](C_ZakoObj& f) {
    int taken = kFamiliarHold - f.hp;
    f.hp = kFamiliarHold;
    if (b.invincible == 0) b.hp -= taken;
  });
  hud.hpBarTarget = ZakoRef::To(&b);
}

// She turns, and her familiars with her, so they keep the other colour.
void TurnAll(C_BossObj& b) {
  SwitchPolarity(b);
  ForFamiliars(b, [](C_ZakoObj& f) {
    f.polarity = f.colour = 1 - f.polarity;
    f.switchFlash += 5;
  });
}

// ---- the three kinds of round ----------------------------------------------------------

// Interleaved arms: hers turn one way, the familiars' the other, so the lanes weave. Each
// arm fires in runs with a door between them, so that a lane can be crossed in either
// colour where its door passes.
constexpr int kLaneRun = 4, kLaneDoor = 2;

void Lanes(C_BossObj& b, int p) {
  int period = ByCategory(8, 6, 5);
  if (p % period != 0) return;
  if ((p / period) % (kLaneRun + kLaneDoor) >= kLaneRun) return;
  double turn = p < 40 ? 2.0 : ByCategory(5.0, 6.0, 7.0);
  Orvane(b).spin += turn;
  int arms = ByCategory(2, 3, 3);
  double step = 360.0 / arms, speed = ByCategory(2.0, 2.3, 2.6);
  for (int k = 0; k < arms; ++k) FireBullet({.kind = kImgBulletM, .x = b.x, .y = b.y, .angle = Orvane(b).spin + step * k,
                                             .speed = speed, .polarity = b.polarity, .grace = kGrace,
                                             .fadeIn = kFadeIn});
  ForFamiliars(b, [&](C_ZakoObj& f) {
    for (int k = 0; k < arms; ++k)
      FireBullet({.kind = kImgOrb, .x = f.x, .y = f.y, .angle = -Orvane(b).spin + step * (k + 0.5), .speed = speed,
                  .polarity = f.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  });
}

// Advancing rings of her colour; halfway through she turns behind a gap that shows the new
// front coming. The familiars throw slow knives of their colour at the ship.
void Fronts(C_BossObj& b, int p, int length) {
  int turnAt = length / 2;
  if (p == turnAt) TurnAll(b);
  bool gap = p >= turnAt - 20 && p < turnAt;
  if (!gap && p % ByCategory(18, 15, 12) == 0) {
    Orvane(b).spin += 4;
    FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = ByCategory(24.0, 28.0, 32.0), .angle = Orvane(b).spin,
              .speed = ByCategory(1.8, 2.0, 2.2), .polarity = b.polarity});
  }
  if (Difficulty() == 0 || p % 30 != 15) return;
  ForFamiliars(b, [](C_ZakoObj& f) {
    FireSpread({.kind = kImgKnife, .x = f.x, .y = f.y, .count = ByCategory(1.0, 1.0, 3.0), .angle = AimOf(f),
                .spread = 12, .speed = 3.0, .polarity = f.polarity, .grace = kGrace, .fadeIn = kFadeIn});
  });
}

// The familiars lob fuses of their colour that burst into rings of hers, unless eaten; she
// pours slow rice of her own colour at the ship.
void Fuses(C_BossObj& b, int p) {
  if (p % 60 == 0) {
    int orbs = ByCategory(2, 3, 3);
    ForFamiliars(b, [&](C_ZakoObj& f) {
      double first = AimOf(f) - 18.0 * (orbs - 1);
      for (int k = 0; k < orbs; ++k) FireBulletTimed(kFuse, {.kind = kImgOrbL, .x = f.x, .y = f.y,
                                                             .angle = first + 36.0 * k, .speed = 1.2,
                                                             .polarity = f.polarity, .grace = kGrace});
    });
  }
  if (p % 20 == 10)
    FireSpread({.kind = kImgRice, .x = b.x, .y = b.y, .count = ByCategory(3.0, 5.0, 7.0), .angle = routines::Aim(b),
                .spread = 12, .speed = ByCategory(2.4, 2.8, 3.2), .polarity = b.polarity, .grace = kGrace,
                .fadeIn = kFadeIn});
}

// ---- rounds ----------------------------------------------------------------------------

// The rounds shorten by a step with every quarter of her hit points gone.
int RoundLength(const C_BossObj& b) {
  int quarter = std::clamp((7200 - b.hp) / 1800, 0, 3);
  return ByCategory(600, 435, 420) - quarter * ByCategory(40, 45, 50);
}

// A round begins: she moves to a new post.
void BeginRound(C_OrvaneObj& b, int t) {
  b.roundStart = t;
  b.rounds += 1;
  b.roundLength = RoundLength(b);
  b.spin = routines::Aim(b);
  if (b.rounds > 1) {
    double ty = RandReal(100, 140), tx = RandReal(330, 470);  // y drawn first, as recorded
    b.EaseMove(60, tx, ty);
  }
}

}  // namespace

void BuildZeroTimelines() {
  int children = ByCategory(8, 12, 16);
  TimelineReset(kFuse);
  TimelineAddBurst(kFuse, ByCategory(100, 90, 80), {.count = children, .kind = kImgBulletS,
                                                    .polarity = kOppositePolarity, .angle = kOwnValue,
                                                    .speed = ByCategory(1.8, 2.0, 2.2), .spread = 360.0 / children});
}

void Zero(C_BossObj& b, int t) {
  C_OrvaneObj& o = static_cast<C_OrvaneObj&>(b);
  if (t == 0) Summon(b);
  PassHits(b);
  HoldFamiliars(b);
  if (t - o.roundStart >= o.roundLength) BeginRound(o, t);
  int p = t - o.roundStart, length = o.roundLength;
  int grace = ByCategory(40, 32, 26);
  // The disc closes 20 frames before the round ends: Syosin always hers, else alternating.
  int discAt = length - 2 * grace - 20;
  int discColour = Difficulty() == 0 || o.rounds % 2 == 1 ? b.polarity : 1 - b.polarity;
  if (p == discAt) Disc(b.x, b.y, grace, discColour);
  if (p >= discAt - 40) return;
  switch ((o.rounds - 1) % kRoundKinds) {
    case kLanes: Lanes(b, p); break;
    case kFronts: Fronts(b, p, discAt - 40); break;
    default: Fuses(b, p); break;
  }
}

}  // namespace qv::orvane
