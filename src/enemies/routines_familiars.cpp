// Familiars that bosses send out: the chapter 2 boss's dolls in their three programmes, its
// spell dolls riding an ellipse, the bonus dolls spiralling away, and the phantoms, emitters
// and turrets of the later bosses.
#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "shots/bullet.h"
#include "shots/bullet_events.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"

namespace qv::routines {

namespace {

// The leader's attack choice as a doll programme: 0, 1, or 2 for anything else.
int DollProgramme(const C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  int choice = l ? l->moveParam : 0;
  return choice == 0 ? 0 : choice == 1 ? 1 : 2;
}

// The leader's third small spell plays the second with the colours crossed.
constexpr int kTangledChoice = 3;

// Programme 0: steps out to its post, opens two side beams that charge for half a second and
// sweep the field as it sinks to y 550, rice rising behind it; its strings then pull it back
// up to its post, where it drips rice until its grace ends. Move parameter 1 makes its rice
// the other colour.
void DollSink(C_ZakoObj& e) {
  constexpr double kSinkTo = 550;
  constexpr int kBeamWarmup = 30, kBeamFrames = 90, kBackUp = 60;
  if (e.age == 30) {
    e.noContact = false;
    e.untargetable = false;
    for (double side : {0.0, 180.0}) {
      int beam = OwnBeam(e, side, 0.75, kBeamFrames);
      SetLaserRigid(beam);
      SetLaserWarmup(beam, kBeamWarmup, true);
    }
  }
  if (e.age == 60) e.MoveTo(60, e.x, kSinkTo);
  if (e.age == 120) EaseTo(e, e.speed, e.angle, kBackUp);
  int rice = e.moveParam == 1 ? 1 - e.polarity : e.polarity;
  auto fire = [&](double dx, double angle, double speed) {
    if (ShipTooClose(e)) return;
    FireBullet({.kind = kImgRice, .x = e.x + dx, .y = e.y, .angle = angle, .speed = speed, .polarity = rice,
                .grace = 30, .fadeIn = 15});
  };
  // The beginner's rice rises and drips more sparsely, but it is there: the fence is fed.
  bool lighter = Difficulty() == kSyosin || Difficulty() == kZyukuren;
  if (lighter && AtFrames(e, 30, 110, ByCategory(15, 10, 10))) fire(0, -90, 1.5);
  if (lighter && AtFrames(e, 120, e.grace, ByCategory(90, 60, 60))) fire(0, 90, 1.5);
  if (Difficulty() != kKyouki) return;
  if (AtFrames(e, 30, 120, 3)) {
    fire(-8, -90, 2.0);
    fire(8, -90, 2.0);
  }
  if (AtFrames(e, 120, e.grace, 30)) fire(0, 90, 3.0);
}

// Programme 1: gathers into a ring round its leader, dances round her, and after a charge
// bursts into a slow ring at 150 with every other doll, then explodes.
void DollRingDance(C_ZakoObj& e) {
  constexpr double kRingRadius = 110, kDanceTurn = 1.2;
  constexpr int kGather = 60, kBurstAt = 150;
  const C_ZakoObj* l = Leader(e);
  FieldPoint c = l ? FieldPoint{l->x, l->y} : FieldPoint{e.x, e.y};
  double slot = 72.0 * e.workInt + 90;
  if (e.age == 0) {
    FieldPoint to{c.x + Cos(slot * kDegToRad) * kRingRadius, c.y + Sin(slot * kDegToRad) * kRingRadius};
    EaseTo(e, to.x, to.y, kGather);
  }
  if (e.age > kGather) PlaceOnEllipse(e, c.x, c.y, kRingRadius, 1, slot + kDanceTurn * (e.age - kGather));
  if (e.age == 90) Charge(60, e.Position(), 2, false, e.polarity);
  if (e.age != kBurstAt) return;
  if (!ShipTooClose(e)) RingFrom(e, kImgBulletM, ByCategory(12, 24, 36), 0, ByCategory(1.0, 1.5, 3.0));
  Explode(e);
}

// Programme 2: backs off to a post on its flank, the posts alternating sides and stepping
// down the field, and strings rows of rice at the player from both flanks; then a last ring
// of Bullet_M at the player and it explodes. Under the third small spell its strings take
// the other colour.
void DollStrings(C_ZakoObj& e) {
  constexpr int kStringsFrom = 60, kStringsTo = 170, kStringEvery = 20, kLastBurst = 190;
  if (e.age == 0) {
    bool left = e.workInt % 2 == 0;
    EaseTo(e, left ? 230 : 570, 100 + 50.0 * e.workInt, 60);
  }
  const C_ZakoObj* l = Leader(e);
  int strings = l && l->moveParam == kTangledChoice ? 1 - e.polarity : e.polarity;
  bool hold = ShipTooClose(e);
  if (!hold && RegularDifficulty() && AtFrames(e, kStringsFrom, kStringsTo, kStringEvery))
    FireSpread({.kind = kImgRice, .x = e.x, .y = e.y, .count = ByCategory(1.0, 1.0, 3.0), .angle = Aim(e), .spread = 12,
                .speed = 2.2, .rows = ByCategory(2.0, 3.0, 4.0), .speedStep = 0.5, .polarity = strings});
  if (e.age != kLastBurst) return;
  if (!hold) RingFrom(e, kImgBulletM, ByCategory(8, 16, 24), Aim(e), ByCategory(1.5, 2.0, 2.5));
  Explode(e);
}

// A doll of the chapter 2 boss. It eases in to (spawn speed, spawn angle), then runs
// the programme its leader's attack choice names, starting it afresh (age 0) whenever the
// choice changes; it explodes when the leader's phase ends (hit points below 1081).
// workReal holds the programme running, workInt the cycle it was sent in.
void DollCycle(C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  if (l && l->hp < 1081) {
    Explode(e);
    return;
  }
  int programme = DollProgramme(e);
  if (!e.workFlag) {
    e.workFlag = true;
    e.untargetable = true;
    e.noContact = true;
    e.workInt = int(e.moveValue);
    e.workReal = programme;
    EaseTo(e, e.speed, e.angle, 30);
  } else if (programme != int(e.workReal)) {
    e.workReal = programme;
    e.age = 0;
  }
  switch (programme) {
    case 0: DollSink(e); break;
    case 1: DollRingDance(e); break;
    default: DollStrings(e); break;
  }
}

// A spell doll riding a flat ellipse round its leader (150 across, a quarter as deep)
// that faces the leader's line to the player, turning after it at half a degree a frame
// (kept in moveValue). It rides round at 5 sin(workReal) degrees a frame, workReal += 0.5,
// so it sweeps three turns out and three back over its 720-frame loop and stands still at
// 360. Dolls of the leader's polarity throw homing lasers, the others Onmyou fans (3 / 3 /
// 5); at 360 each lays a fixed beam along the leader's line of that moment, after a
// 60-frame warning.
void DollEllipse(C_ZakoObj& e) {
  constexpr double kRadius = 150, kTurnRate = 0.5;
  constexpr int kLoop = 720, kAttackFrom = 30, kBeamAt = 360, kBeamWarmup = 60, kBeamFrames = 180;
  if (FollowLeaderDeath(e)) return;
  const C_ZakoObj* l = Leader(e);
  double facing = (l ? l->workReal : 90) - 90;  // the ellipse lies across the line
  if (e.age == kLoop) e.age = 0;
  if (!e.workFlag) {
    e.workFlag = true;
    e.layer = kLayerOverPlayer;
    e.noContact = false;
    e.Stop();
    e.angle = e.moveParam * 60;
    e.moveValue = facing;
  }
  FieldPoint c = FollowCentre(e);
  e.moveValue = TurnAngle(e.moveValue, facing, kTurnRate);
  e.angle += 5 * Sin(e.workReal * kDegToRad);
  e.workReal += 0.5;
  double ex = Cos(e.angle * kDegToRad) * kRadius, ey = Sin(e.angle * kDegToRad) * kRadius * 0.25;
  double ct = Cos(e.moveValue * kDegToRad), st = Sin(e.moveValue * kDegToRad);
  e.x = c.x + ex * ct - ey * st;
  e.y = c.y + ex * st + ey * ct;
  bool sameColour = l && l->polarity == e.polarity;
  bool hold = ShipTooClose(e);
  // The lasers come in volleys of three with a second's breath between, so the field clears
  // of their trails before the next.
  bool volley = (e.age - kAttackFrom) % 60 < 30;
  if (!hold && sameColour && volley && AtFrames(e, kAttackFrom, kBeamAt, 10))
    ShootLaser({.polarity = e.polarity, .x = e.x, .y = e.y, .angle = Aim(e), .speed = 8, .homing = 30});
  if (!hold && !sameColour && RegularDifficulty() && AtFrames(e, kAttackFrom, kBeamAt, ByCategory(40, 30, 30)))
    SpreadFrom(e, kImgOrb, ByCategory(3, 3, 5), Aim(e), 25, 3.0);
  if (e.age == kBeamAt) {
    int beam = SpawnBeam({.x = e.x, .y = e.y, .angle = facing + 90, .width = 1.0, .polarity = e.polarity,
                          .duration = kBeamFrames, .fireSound = true});
    SetLaserRigid(beam);
    SetLaserWarmup(beam, kBeamWarmup, true);
  }
}

// A bloom doll spiralling away from its leader: the radius grows by 5 a frame from
// where it was sent, the orbit turning by moveValue a frame; five programmes by moveParam.
// It goes once it is beyond the field's corners from the leader (its grace is too long to
// cull it).
void DollSpiralAway(C_ZakoObj& e) {
  constexpr double kOutOfReach = 520;
  constexpr int kBeamWarmup = 40;
  if (FollowLeaderDeath(e)) return;
  FieldPoint c = FollowCentre(e);
  if (e.age == 0) {
    e.layer = kLayerOverPlayer;
    e.untargetable = true;
    e.noContact = false;
    e.Stop();
    e.workReal = std::sqrt((e.x - c.x) * (e.x - c.x) + (e.y - c.y) * (e.y - c.y));
    e.angle = Atan2(e.y - c.y, e.x - c.x) * kRadToDeg;
  }
  e.workReal += 5;
  e.angle += e.moveValue;
  PlaceOnEllipse(e, c.x, c.y, e.workReal, 1, e.angle);
  if (e.workReal > kOutOfReach) {
    e.vanish = true;
    return;
  }
  bool hold = ShipTooClose(e);
  switch (e.moveParam) {
    case 0:
      if (!hold && RegularDifficulty() && e.workReal > 200 && AtFrames(e, 60, kForever, 3))
        SpreadFrom(e, kImgBulletS, 1, e.angle - 180, 0, ByCategory(2.0, 3.0, 4.0));
      break;
    case 1:
      if (!hold && AtFrames(e, 0, kForever, 3)) BulletFrom(e, kImgEllipse, e.angle, 2.5);
      break;
    case 2:
      if (e.age != 0) break;
      {
        int beam = OwnBeam(e, e.angle, 1.0, kForever);
        SetLaserAngleSource(beam, &e.angle);
        SetLaserRigid(beam);
        SetLaserWarmup(beam, kBeamWarmup, true);
      }
      break;
    case 3:
      // still Bullet_M every 12 frames, alternating colour, that start inwards at 3.0
      if (!hold && RegularDifficulty() && AtFrames(e, 0, kForever, 12)) {
        int slot = FireBullet({.kind = kImgBulletM, .x = e.x, .y = e.y, .angle = e.angle - 180,
                               .polarity = (e.age / 12) % 2, .grace = 30, .fadeIn = 15});
        BulletAddSpeed(slot, ByCategory(30, 30, 15), 3.0);
      }
      break;
    case 4:
      if (e.age != 0) break;
      // two beams across its path; a beam adds its angular velocity to the angle it follows
      for (int side : {1, -1}) {
        int polarity = side > 0 ? e.polarity : 1 - e.polarity;
        int slot = AttachBeam(e.angle + 90 * side, 1.0, polarity, kForever, e.Position());
        SetLaserOwner(slot, &e.alive);
        SetLaserAngleSource(slot, &e.angle);
        SetLaserRigid(slot);
        SetLaserWarmup(slot, kBeamWarmup, true);
        if (C_LaserObj* beam = LaserAt(slot)) beam->angVel = 90 * side;
      }
      break;
    default: break;
  }
}

// An untouchable emitter of bouncing rice rings while its leader runs the routine that sent
// it; it dies (with its items) as soon as the leader does anything else.
void BounceRings(C_ZakoObj& e) {
  constexpr int kLeaderRings = 1;  // the leader's routine the rings belong to
  if (e.age == 0) {
    e.untargetable = true;
    ShowAura(e, 0.75);
    TimelineReset(kMoveBounceRings);
    TimelineAddBounce(kMoveBounceRings, 2);
  }
  const C_ZakoObj* l = Leader(e);
  if (!l || l->routineNo != kLeaderRings) {
    e.hp = 0;
    return;
  }
  if (!RegularDifficulty() || !AtFrames(e, 60, kForever, 60)) return;
  double b = Random(36000) / 100.0;
  int rings = ByCategory(3, 5, 8);
  for (int i = 0; i < rings; ++i) FireRingTimed(kMoveBounceRings, {.kind = kImgRice, .x = e.x, .y = e.y, .count = 5,
                                                                   .angle = b + i, .speed = 2.0, .polarity = e.polarity,
                                                                   .grace = 30});
}

// The phantoms' entrance (PhantomCharge, PhantomRows, PhantomRings): half size and dim,
// untouchable, eased to a post over 90 frames, brightening and growing to full from 40 to 89.
void PhantomStart(C_ZakoObj& e, FieldPoint to) {
  e.scale = 0.5;
  e.untargetable = true;
  e.noContact = true;
  e.bright = 105;
  EaseTo(e, to.x, to.y, 90);
}

void PhantomGrow(C_ZakoObj& e) {
  if (e.age < 40 || e.age > 89) return;
  e.bright = std::min(255, e.bright + 3);
  e.scale += 0.01;
}

void PhantomSolid(C_ZakoObj& e) {
  e.untargetable = false;
  e.noContact = false;
}

// A random post in x 200..600, y 30..300 (the y drawn first).
FieldPoint RandomPost() {
  int y = Random(270);
  int x = Random(400);
  return {200.0 + x, 30.0 + y};
}

// A phantom that appears at a random post and then charges the player.
void PhantomCharge(C_ZakoObj& e) {
  if (e.age == 0) PhantomStart(e, RandomPost());
  PhantomGrow(e);
  if (e.age != 90) return;
  PhantomSolid(e);
  e.workReal = Aim(e);
  SetVelocity(e, e.workReal, 5);
}

// Drops still Bullet_M every 5 frames that burst at age 60 into Onmyou fans.
void BurstDropper(C_ZakoObj& e) {
  if (e.age == 0) {
    e.noContact = false;
    TimelineReset(kMoveBurstDropper);
    TimelineAddBurst(kMoveBurstDropper, 60, {.count = ByCategory(1, 3, 5), .kind = kImgOrb, .polarity = e.polarity,
                                             .angle = 1000, .speed = 5, .spread = 30});
  }
  if (RegularDifficulty() && e.age % 5 == 0)
    FireBulletTimed(kMoveBurstDropper, {.kind = kImgBulletM, .x = e.x, .y = e.y, .polarity = e.polarity, .grace = 30});
}

// A phantom that appears at a random post, then leaves upwards after one column of
// Daen rows (held when the ship is beside it).
void PhantomRows(C_ZakoObj& e) {
  if (e.age == 0) PhantomStart(e, RandomPost());
  PhantomGrow(e);
  if (e.age != 90) return;
  PhantomSolid(e);
  LeaveUp(e, 5);
  if (ShipTooClose(e, kPassingHoldReach)) return;
  FireSpread({.kind = kImgEllipse, .x = e.x, .y = e.y, .count = 1, .angle = 90, .speed = 3, .rows = 5, .speedStep = 1,
              .polarity = e.polarity});
}

// Flies (at the player when spawned at angle kAimAtPlayer) dropping still Daen that speed up.
void AccelDropper(C_ZakoObj& e) {
  if (e.age == 0) {
    e.noContact = false;
    TimelineReset(kMoveAccelDropper);
    TimelineAddAccel(kMoveAccelDropper, 0, 0.1);
    if (e.angle == kAimAtPlayer) SetVelocity(e, Aim(e), e.speed);
  }
  if (RegularDifficulty() && e.age % 3 == 0)
    FireSpreadTimed(kMoveAccelDropper, {.kind = kImgEllipse, .x = e.x, .y = e.y, .count = ByCategory(1.0, 3.0, 5.0),
                                        .angle = Aim(e), .spread = 60, .polarity = e.polarity});
}

// A phantom that eases to (spawn speed, spawn angle), then backs away from the player
// leaving two rings of small balls that stop at age 15 and start again at age 600.
void PhantomRings(C_ZakoObj& e) {
  if (e.age == 0) {
    PhantomStart(e, {e.speed, e.angle});
    TimelineReset(kMovePhantomRings);
    TimelineAddSpeed(kMovePhantomRings, 15, 0);
    TimelineAddAccel(kMovePhantomRings, 600, 0.1);
  }
  PhantomGrow(e);
  if (e.age != 90) return;
  PhantomSolid(e);
  SetVelocity(e, Aim(e) + 180, 3);
  FireRingTimed(kMovePhantomRings, {.kind = kImgBulletS, .x = e.x, .y = e.y, .count = 18, .speed = 2.5,
                                    .polarity = e.polarity, .grace = 30});
  FireRingTimed(kMovePhantomRings, {.kind = kImgBulletS, .x = e.x, .y = e.y, .count = 36, .speed = 5.0,
                                    .polarity = e.polarity, .grace = 30});
}

// An untouchable turret firing across its angle (angle + 90); from 120 its turn offset
// (workReal) runs a quarter degree a frame, back for Black, on for White, and the line of
// fire stays where its angle puts it.
void TurningStream(C_ZakoObj& e) {
  if (e.age == 0) {
    e.untargetable = true;
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (e.age >= 120) e.workReal += e.polarity == kBlack ? -0.25 : 0.25;
  double direction = e.angle + 90;
  if (e.moveParam <= 1 && e.age % 3 == 0) {
    FireBullet({.kind = kImgRice, .x = e.x - 15, .y = e.y, .angle = direction, .speed = 10.0, .polarity = e.polarity,
                .grace = 30, .fadeIn = 15});
    FireBullet({.kind = kImgRice, .x = e.x + 15, .y = e.y, .angle = direction, .speed = 10.0, .polarity = e.polarity,
                .grace = 30, .fadeIn = 15});
  }
  if (e.moveParam == 2 && AtFrames(e, 0, kForever, 60)) ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x,
                                                                    .y = e.y, .angle = direction, .speed = 2.0,
                                                                    .homing = 90});
}

}  // namespace

void RegisterFamiliarRoutines(ZakoRoutineList& t) {
  t[kMoveDollCycle] = DollCycle;
  t[kMoveDollEllipse] = DollEllipse;
  t[kMoveDollSpiralAway] = DollSpiralAway;
  t[kMoveBounceRings] = BounceRings;
  t[kMovePhantomCharge] = PhantomCharge;
  t[kMoveBurstDropper] = BurstDropper;
  t[kMovePhantomRows] = PhantomRows;
  t[kMoveAccelDropper] = AccelDropper;
  t[kMovePhantomRings] = PhantomRings;
  t[kMoveTurningStream] = TurningStream;
}

}  // namespace qv::routines
