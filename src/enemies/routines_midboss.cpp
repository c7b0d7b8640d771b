// The two mid-bosses of chapter 3, each with its portrait in the display: they slow in,
// switch polarity with a cross-fade, wander, and leave after their grace; beating one sets
// its achievement (not in replays or practice) and hands the portrait back to the player.
#include <cmath>

#include "enemies/routine_kit.h"
#include "game/achievements.h"
#include "hud/hud_state.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "shots/bullet_events.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"

namespace qv::routines {

namespace {

constexpr int kShowerTimeline = kMoveMidBossQvd;  // the routine's own number

// The shared frame: portrait at 0, slowing in, and the way out at grace. False once it is
// beaten or on its way out (nothing more to fire).
bool MidBossFrame(C_ZakoObj& e, int portrait, AchievementId flag) {
  if (e.hp < 1) {
    PortraitToPlayer();
    UnlockAchievement(flag);
    return false;
  }
  if (e.age == 0) {
    e.noContact = false;
    ShowPortrait(kPortraitFoe, portrait, e.polarity);
  }
  DecelerateIn(e);
  if (e.age == e.grace) {
    SetVelocity(e, e.x >= 400 ? -100 : -80, 5);
    PortraitToPlayer();
  }
  return e.age < e.grace;
}

// Every 300 from 90: 10 / 12 / 15 volleys, 3 frames apart, of three rice fans a third of a
// turn apart, each fan one grain wider than the last, started 20 pixels out. The fans start
// at the player and turn 4 degrees a volley, so the burst sweeps past the player.
void CurveVolleys(C_ZakoObj& e) {
  int t = e.age - 90;
  int volley = t % 300 / 3;
  if (t < 0 || t % 300 % 3 != 0 || volley >= ByCategory(10, 12, 15)) return;
  if (volley == 0) e.workReal = Aim(e);
  for (double o : {0.0, 120.0, 240.0}) {
    double a = e.workReal + o;
    double fx = e.x + Cos(a * kDegToRad) * 20, fy = e.y + Sin(a * kDegToRad) * 20;
    FireCurve({.kind = kImgRice, .x = fx, .y = fy, .count = double(volley + 1), .angle = a, .spread = 8, .speed = 6,
               .polarity = e.polarity}, 0);
  }
  e.workReal += 4;
}

// Every 120 / 90 / 60 from 90: ten Bullet_M of the other polarity across aim +- 60 that
// burst at age 60 into 3..7 Daen (drawn once per shower) aimed at the player.
void BurstShower(C_ZakoObj& e) {
  if (!AtFrames(e, 90, kForever, ByCategory(120, 90, 60))) return;
  int daen = Random(4) + 3;
  TimelineReset(kShowerTimeline);
  TimelineAddBurst(kShowerTimeline, 60, {.count = daen, .kind = kImgEllipse, .polarity = kOwnValue,
                                         .angle = kAimAtPlayer, .speed = 3.0, .spread = 15});
  FireSpreadTimed(kShowerTimeline, {.kind = kImgBulletM, .x = e.x, .y = e.y, .count = 10, .angle = Aim(e),
                                    .spread = 120.0 / 9, .speed = 2.5, .polarity = 1 - e.polarity});
}

// Every 300 from 210, while it starts to wander: a fan of 3 / 5 / 7 thin homing lasers 20
// degrees apart around the player.
void LaserFan(C_ZakoObj& e) {
  if (!AtFrames(e, 210, kForever, 300)) return;
  int n = ByCategory(3, 5, 7);
  double a = Aim(e) - (n - 1) * 10.0;
  for (int i = 0; i < n; ++i, a += 20) ShootLaser({.polarity = e.polarity, .x = e.x, .y = e.y, .angle = a, .speed = 5.0,
                                                   .homing = 20});
}

// The first mid-boss.
void MidBossQvd(C_ZakoObj& e) {
  if (!MidBossFrame(e, kSysCutInQvd, AchievementId::kQvdBeaten)) return;
  if (AtFrames(e, 180, e.grace, 300)) SwitchZakoPolarity(e);
  if (AtFrames(e, 210, e.grace, 300)) Wander(e, 175, 60);
  if (AtFrames(e, 270, e.grace, 300)) e.Stop();
  if (!RegularDifficulty()) return;
  CurveVolleys(e);
  BurstShower(e);
  LaserFan(e);
}

// Each 90-frame mark sets an aim and a half-width of 50 (moveParam); over the next 23
// frames a pair of Bullet_M closes from it on every other frame, like scissors.
void Scissors(C_ZakoObj& e) {
  int t = (e.age - 60) % 90;
  if (e.age <= 60 || t < 1 || t > 23 || t % 2 == 0) return;
  SpreadFrom(e, kImgBulletM, 2, e.workReal, e.moveParam, 3.5);
  e.moveParam -= 4;
}

// The second mid-boss: scissors of Bullet_M at every aim mark, and at the harder levels
// twin rice rings curling in opposite directions, of the other polarity.
void MidBossFenrik(C_ZakoObj& e) {
  if (!MidBossFrame(e, kSysCutInFenrik, AchievementId::kFenrikBeaten)) return;
  if (AtFrames(e, 180, e.grace, 180)) SwitchZakoPolarity(e);
  if (AtFrames(e, 210, e.grace, 300)) Wander(e, 125, 60);
  if (AtFrames(e, 60, e.grace, 90)) {
    e.workReal = Aim(e);
    e.moveParam = 50;
  }
  int d = Difficulty();
  bool rings = (d == kZyukuren && AtFrames(e, 60, e.grace, 180)) || (d == kKyouki && AtFrames(e, 60, e.grace, 90));
  if (rings) {
    for (double turn : {0.3, -0.3})
      FireCurve({.kind = kImgRice, .x = e.x, .y = e.y, .count = ByCategory(0.0, 36.0, 40.0),
                 .spread = ByCategory(0.0, 10.0, 9.0), .speed = 2, .polarity = 1 - e.polarity}, turn);
  }
  Scissors(e);
}

}  // namespace

void RegisterMidBossRoutines(ZakoRoutineList& t) {
  t[kMoveMidBossQvd] = MidBossQvd;
  t[kMoveMidBossFenrik] = MidBossFenrik;
}

}  // namespace qv::routines
