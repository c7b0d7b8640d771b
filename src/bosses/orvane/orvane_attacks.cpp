#include "bosses/orvane/orvane_attacks.h"

#include "assets/asset_ids.h"
#include "bosses/boss_phase.h"
#include "bosses/orvane/orvane_zero.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_support.h"
#include "objects/obj_routines.h"
#include "shots/bullet.h"
#include "shots/bullet_events.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::orvane {

namespace {

// Timeline ids of this fight (1800..1899).
enum TimelineId : int {
  kTurnToWhite = 1810,  // a Black petal stops, turns White and comes back at the ship
  kTurnToBlack = 1811,
  kLoyal = 1812,        // stops with the others, then flies on in its own colour
  kResplit = 1820,      // a mirror child that splits once more: on in its colour, a killer at the ship
};
constexpr int kGrace = 30, kFadeIn = 15;
constexpr int kDiscLayer = kLayerUnderEnemies;  // under every body and bullet

int Other(const C_BossObj& b) { return 1 - b.polarity; }
double AimOf(const C_BossObj& b) { return routines::Aim(b); }
int Difficulty() { return routines::Difficulty(); }

// ---- 審符「白黒の審判」 ------------------------------------------------------------------

constexpr int kMeasureBeats = 16, kBreathBeats = 2;
// The beats of a measure after which she turns (bit n: after beat n). Runs of two rings at
// Syosin; of one to three at Zyukuren; of two or three at Kyouki, whose beat is shortest,
// so that no two changes reach the ship less than 30 frames apart.
constexpr unsigned kTurnsEasy = 0b1010101010101010;
constexpr unsigned kTurnsNormal = 0b1001001010111010;
constexpr unsigned kTurnsHard = 0b1010100101010010;

bool TurnsAfter(int beat) {
  unsigned turns = Difficulty() == 0 ? kTurnsEasy : Difficulty() == 1 ? kTurnsNormal : kTurnsHard;
  return (turns >> beat) & 1u;
}

void VerdictRing(const C_BossObj& b, int beat, bool building) {
  int count = ByCategory(40, 56, 64) / (building ? 2 : 1);
  double speed = ByCategory(2.0, 2.4, 2.7);
  if (Difficulty() == 0) {
    // A gap where the ship stands: the same rings, one stroke less.
    constexpr double kGap = 40;
    FireSpread({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = double(count), .angle = AimOf(b) + 180,
                .spread = (360 - kGap) / count, .speed = speed, .polarity = b.polarity, .grace = kGrace,
                .fadeIn = kFadeIn});
    return;
  }
  double offset = (beat % 2) * 180.0 / count + beat * 1.5;
  FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = double(count), .angle = offset, .speed = speed,
            .polarity = b.polarity});
}

// ---- 反符「寝返る花弁」 ------------------------------------------------------------------

int TurnTimeline(int polarity) { return polarity == kWhite ? kTurnToBlack : kTurnToWhite; }

// Petals fly out and come back at the same speed, so a turned ring reaches the ship 40 ticks
// later than a straight one fired with it, wherever the ship stands: a straight ring fired
// a beat after a turning one passes the ship a beat less 40 ticks after the turned petals.
constexpr double kPetalSpeed = 2.4;
constexpr int kTurnedLag = 40;

// Ring `ring` of the spell: even ones turn their coat and come back, odd ones fly straight on
// in her colour (not at Syosin). At Kyouki only every other petal of a turning ring turns.
void PetalRing(const C_BossObj& b, int ring) {
  int count = ByCategory(24, 36, 44);
  double angle = ring * 7.0 + AimOf(b);
  if (ring % 2 == 1) {
    if (Difficulty() > 0) FireRing({.kind = kImgRice, .x = b.x, .y = b.y, .count = double(count), .angle = angle,
                                    .speed = kPetalSpeed, .polarity = b.polarity});
    return;
  }
  int turning = TurnTimeline(b.polarity);
  if (Difficulty() < 2) {
    FireRingTimed(turning, {.kind = kImgRice, .x = b.x, .y = b.y, .count = double(count), .angle = angle,
                            .speed = kPetalSpeed, .polarity = b.polarity, .grace = kGrace});
    return;
  }
  FireRingTimed(turning, {.kind = kImgRice, .x = b.x, .y = b.y, .count = double(count / 2), .angle = angle,
                          .speed = kPetalSpeed, .polarity = b.polarity, .grace = kGrace});
  FireRingTimed(kLoyal, {.kind = kImgRice, .x = b.x, .y = b.y, .count = double(count / 2),
                         .angle = angle + 360.0 / count, .speed = kPetalSpeed, .polarity = b.polarity,
                         .grace = kGrace});
}

// Homing lasers of her colour, slow enough that their late change of coat leaves time to turn.
void TurncoatLasers(const C_BossObj& b) {
  int lasers = ByCategory(2, 3, 5);
  double first = AimOf(b) - 20.0 * (lasers - 1);
  for (int k = 0; k < lasers; ++k) {
    int slot = ShootLaser({.polarity = b.polarity, .thick = true, .x = b.x, .y = b.y, .angle = first + 40.0 * k,
                           .speed = 2.0, .homing = 80});
    if (Difficulty() > 0) LaserAddPolarity(slot, Other(b));
  }
  PlaySe(b.x, kSeLaser);
}

// ---- 鏡符「鏡合わせの春」 ----------------------------------------------------------------

void AddSplit(int slot, int frame, int polarity, double angle, double speed, int group) {
  C_BulletObj* parent = BulletAt(slot);
  if (!parent) return;
  BulletEvent e;
  e.type = kBurst;
  e.frame = frame;
  e.count = 1;
  e.burstKind = kImgBulletM;
  e.newPolarity = polarity;
  e.killParent = true;
  e.burstAngle = angle;
  e.burstSpeed = speed;
  e.burstSpread = 0;
  e.burstGroup = group;
  parent->events.push_back(e);
}

// An orb heading `angle` that splits at a fixed age into a meal and a killer, `offset`
// degrees either side of its heading; `ownSide` is the side that keeps its colour.
void SplitOrb(const C_BossObj& b, double angle, int polarity, int ownSide) {
  int slot = FireBullet({.kind = kImgOrb, .x = b.x, .y = b.y, .angle = angle, .speed = 2.2, .polarity = polarity,
                         .grace = kGrace, .fadeIn = kFadeIn});
  int age = ByCategory(70, 60, 50);
  double offset = ByCategory(24.0, 20.0, 16.0);
  int group = Difficulty() == 2 ? kResplit : -1;
  AddSplit(slot, age, kOwnValue, angle + offset * ownSide, 2.6, group);
  AddSplit(slot, age, kOppositePolarity, angle - offset * ownSide, 2.6, group);
}

// A fan and its mirror about the vertical through her: the mirrored orb is of the other
// colour and keeps the other side. The fans sweep out and back over four volleys.
void MirroredFans(const C_BossObj& b, int volley) {
  int orbs = ByCategory(4, 5, 6);
  constexpr double kSweeps[4] = {6, 14, 22, 14};
  double sweep = kSweeps[volley % 4];
  for (int k = 0; k < orbs; ++k) {
    double a = 90 - sweep - 9.0 * k;
    SplitOrb(b, a, b.polarity, 1);
    SplitOrb(b, 180 - a, Other(b), -1);
  }
}

}  // namespace

void BuildTimelines() {
  int stop = ByCategory(70, 55, 45);  // the turn comes late / middle / early
  for (int id : {kTurnToWhite, kTurnToBlack}) {
    TimelineReset(id);
    TimelineAddSpeed(id, stop, 0);
    TimelineAt(id).push_back(PolarityEvent(stop + 15, id == kTurnToWhite ? kWhite : kBlack));
    TimelineAddAngle(id, stop + kTurnedLag, kAimAtPlayer);
    TimelineAddSpeed(id, stop + kTurnedLag, kPetalSpeed);
  }
  TimelineReset(kLoyal);
  TimelineAddSpeed(kLoyal, stop, 0);
  TimelineAddSpeed(kLoyal, stop + kTurnedLag, kPetalSpeed);
  TimelineReset(kResplit);
  TimelineAddBurst(kResplit, 45, {.count = 1, .kind = kImgRice, .polarity = kOwnValue, .angle = kOwnValue,
                                  .speed = 2.6});
  TimelineAddBurst(kResplit, 45, {.count = 1, .kind = kImgKnife, .polarity = kOppositePolarity, .angle = kAimAtPlayer,
                                  .speed = 2.2});
  BuildZeroTimelines();
}

void Disc(double x, double y, int grace, int polarity) {
  int slot = FireBullet({.kind = kImgNone, .x = x, .y = y, .angle = 90, .polarity = polarity, .grace = grace,
                         .fadeIn = 0});
  C_BulletObj* d = BulletAt(slot);
  if (!d) return;
  d->motion = BulletMotion::Disc;
  d->drawRoutine = BulletDraw::Disc;
  d->scale = 0;
  d->hitW = d->hitH = 0;
  d->layer = kDiscLayer;
  PlaySe(x, kSeChargeLong);
}

void Judgement(C_BossObj& b, int t) {
  int beatTicks = ByCategory(40, 30, 24);
  int beat = t / beatTicks, phase = t % beatTicks;
  int inCycle = beat % (kMeasureBeats + kBreathBeats);
  if (inCycle >= kMeasureBeats) {
    // A breath: she moves to another post before the next measure.
    if (phase == 0 && inCycle == kMeasureBeats) {
      double ty = RandReal(100, 150), tx = RandReal(320, 480);  // y drawn first, as recorded
      b.EaseMove(kBreathBeats * beatTicks - 10, tx, ty);
    }
    return;
  }
  // Kyouki: a faster layer of one colour between the beats, a killer to whoever is Black.
  if (Difficulty() == 2 && phase == beatTicks / 2) FireRing({.kind = kImgStarS, .x = b.x, .y = b.y, .count = 20,
                                                             .angle = beat * 7.5, .speed = 3.4, .polarity = kWhite});
  if (phase != 0) return;
  PlaySe(b.x, kSeWind);
  VerdictRing(b, beat, beat < 4);
  if (TurnsAfter(inCycle)) SwitchPolarity(b);
}

void Turncoats(C_BossObj& b, int t) {
  // A beat of 90 leaves 50 ticks at the ship between the turned petals and the straight
  // ring after them, 75 leaves 35; Syosin has no straight rings.
  int beat = ByCategory(90, 90, 75);
  int switchEvery = ByCategory(720, 720, 600);
  if (t > 0 && t % switchEvery == 0) SwitchPolarity(b);
  // A breath around each of her turns, so the last petals of the old colour clear first.
  int sinceSwitch = t % switchEvery;
  if (sinceSwitch > switchEvery - 150 || sinceSwitch < 20) return;
  if (t % beat == 0) PetalRing(b, t / beat);
  if (Difficulty() > 0 && t % 360 == 200) TurncoatLasers(b);
}

void Mirror(C_BossObj& b, int t) {
  int round = ByCategory(360, 300, 240);
  int grace = ByCategory(40, 32, 26);
  int r = t / round, phase = t % round;
  // The disc closes at the round's end: Syosin always hers, else alternating.
  int discColour = Difficulty() == 0 || r % 2 == 0 ? b.polarity : Other(b);
  if (phase == round - 2 * grace) Disc(b.x, b.y, grace, discColour);
  // No orbs for the disc's last second and the moment after it.
  if (phase >= round - 2 * grace - 60 || phase < 10) return;
  int volley = ByCategory(40, 30, 24);
  if (phase % volley == 0) MirroredFans(b, phase / volley);
  if (phase == 120) {
    double ty = RandReal(100, 140), tx = RandReal(340, 460);  // y drawn first, as recorded
    b.EaseMove(60, tx, ty);
  }
}

}  // namespace qv::orvane
