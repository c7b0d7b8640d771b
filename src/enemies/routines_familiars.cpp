// Familiars that bosses send out: the chapter 2 boss's dolls in their three programmes, its
// spell dolls riding an ellipse, the bonus dolls spiralling away, and the phantoms, emitters
// and turrets of the later bosses.
#include <algorithm>
#include <cmath>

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

// Programme 0: settles, opens two side beams and sinks to the bottom of the field, rice
// rising behind it. Beams 0.75 wide for 90 frames; Kyouki's pairs come from 8 pixels
// either side at 2.0.
void DollSink(C_ZakoObj& e) {
  if (e.age == 30) {
    e.noContact = false;
    e.untargetable = false;
    OwnBeam(e, 0, 0.75, 90);
    OwnBeam(e, 180, 0.75, 90);
  }
  if (e.age == 60) e.MoveTo(60, e.x, 550);
  if (Difficulty() == kZyukuren && (AtFrames(e, 30, 110, 10) || AtFrames(e, 120, kForever, 60)))
    BulletFrom(e, kImgRice, -90, 1.5);
  if (Difficulty() != kKyouki) return;
  if (AtFrames(e, 30, 120, 3)) {
    FireBullet(kImgRice, 30, 15, e.x - 8, e.y, -90, 2.0, e.polarity);
    FireBullet(kImgRice, 30, 15, e.x + 8, e.y, -90, 2.0, e.polarity);
  }
  if (AtFrames(e, 120, kForever, 30)) BulletFrom(e, kImgRice, -90, 3.0);
}

// Programme 1: backs up 120 pixels over a second and bursts into a slow ring at 150.
// Programme 2 (the later spells): backs off towards its side of the field and bursts at 90
// into a smaller ring aimed at the player (8 / 16 / 24 at 1.5 / 2.0 / 2.5).
void DollRetreat(C_ZakoObj& e, int programme) {
  if (e.age == 0) {
    double tx = programme == 1 ? e.x : e.x < 400 ? 230 : 570;
    double ty = std::max(60.0, e.y - (programme == 1 ? 120 : 60));
    EaseTo(e, tx, ty, 60);
  }
  int at = programme == 1 ? 150 : 90;
  if (e.age != at) return;
  if (programme == 1) RingFrom(e, kImgBulletM, ByCategory(12, 24, 36), 0, ByCategory(1.0, 1.5, 3.0));
  else RingFrom(e, kImgBulletM, ByCategory(8, 16, 24), Aim(e), ByCategory(1.5, 2.0, 2.5));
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
  if (programme == 0) DollSink(e);
  else DollRetreat(e, programme);
}

// A spell doll riding an ellipse round its leader (150 wide, a quarter as tall) turned
// by the leader's aim, swaying 5 degrees over a 720-frame cycle. Dolls of the leader's
// polarity throw homing lasers, the others Onmyou fans (3 / 5 / 7); at 360 a beam along
// the leader's aim after a 60-frame warning.
void DollEllipse(C_ZakoObj& e) {
  constexpr double kRadius = 150;
  if (FollowLeaderDeath(e)) return;
  if (e.age == 720) e.age = 0;
  if (!e.workFlag) {
    e.workFlag = true;
    e.layer = kLayerOverPlayer;
    e.noContact = false;
    e.Stop();
  }
  const C_ZakoObj* l = Leader(e);
  FieldPoint c = FollowCentre(e);
  double turn = l ? l->workReal : 90;
  e.workReal += 0.5;
  e.angle = e.moveParam * 60 + 5 * Sin(e.workReal * kDegToRad);
  double ex = Cos(e.angle * kDegToRad) * kRadius, ey = Sin(e.angle * kDegToRad) * kRadius * 0.25;
  double ct = Cos(turn * kDegToRad), st = Sin(turn * kDegToRad);
  e.x = c.x + ex * ct - ey * st;
  e.y = c.y + ex * st + ey * ct;
  bool sameColour = l && l->polarity == e.polarity;
  if (sameColour && AtFrames(e, 30, 360, 10)) ShootLaser(e.polarity, 30, false, e.x, e.y, Aim(e), 8);
  if (!sameColour && RegularDifficulty() && AtFrames(e, 30, 360, ByCategory(60, 30, 30)))
    SpreadFrom(e, kImgOrb, ByCategory(3, 5, 7), Aim(e), 20, 3.0);
  if (e.age == 360) SetLaserWarmup(OwnBeam(e, turn, 1.0, 300), 60, true);
}

// A bonus doll spiralling away from its leader: the radius grows by 5 a frame from
// where it was sent, the orbit turning by moveValue a frame; five programmes by moveParam.
// It goes once it is far beyond the field (its grace is too long to cull it).
void DollSpiralAway(C_ZakoObj& e) {
  if (FollowLeaderDeath(e)) return;
  FieldPoint c = FollowCentre(e);
  if (e.age == 0) {
    e.layer = kLayerOverPlayer;
    e.untargetable = true;
    e.noContact = false;
    e.Stop();
    e.workReal = std::hypot(e.x - c.x, e.y - c.y);
    e.angle = Atan2(e.y - c.y, e.x - c.x) * kRadToDeg;
  }
  e.workReal += 5;
  e.angle += e.moveValue;
  PlaceOnEllipse(e, c.x, c.y, e.workReal, 1, e.angle);
  if (e.workReal > 720) {
    e.vanish = true;
    return;
  }
  switch (e.moveParam) {
    case 0:
      if (RegularDifficulty() && e.workReal > 200 && AtFrames(e, 60, kForever, 3))
        SpreadFrom(e, kImgBulletS, 1, e.angle - 180, 0, ByCategory(2.0, 3.0, 4.0));
      break;
    case 1:
      if (AtFrames(e, 0, kForever, 3)) BulletFrom(e, kImgEllipse, e.angle, 2.5);
      break;
    case 2:
      if (e.age == 0) SetLaserAngleSource(OwnBeam(e, e.angle, 1.0, kForever), &e.angle);
      break;
    case 3:
      // still Bullet_M every 6 frames, alternating colour, that start inwards at 3.0
      if (RegularDifficulty() && AtFrames(e, 0, kForever, 6)) {
        int slot = FireBullet(kImgBulletM, 30, 15, e.x, e.y, e.angle - 180, 0, (e.age / 6) % 2);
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
  for (int i = 0; i < rings; ++i) FireRingTimed(kMoveBounceRings, kImgRice, e.polarity, 30, e.x, e.y, 5, b + i, 2.0);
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
    TimelineAddBurst(kMoveBurstDropper, 60, ByCategory(1, 3, 5), kImgOrb, e.polarity, true, 1000, 5, 30);
  }
  if (RegularDifficulty() && e.age % 5 == 0)
    FireBulletTimed(kMoveBurstDropper, kImgBulletM, 30, e.x, e.y, 0, 0, e.polarity);
}

// A phantom that appears at a random post, then leaves upwards after one column of
// Daen rows.
void PhantomRows(C_ZakoObj& e) {
  if (e.age == 0) PhantomStart(e, RandomPost());
  PhantomGrow(e);
  if (e.age != 90) return;
  PhantomSolid(e);
  LeaveUp(e, 5);
  FireSpreadRows(kImgEllipse, e.polarity, e.x, e.y, 1, 5, 90, 0, 3, 1);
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
    FireSpreadTimed(kMoveAccelDropper, kImgEllipse, e.polarity, e.x, e.y, ByCategory(1, 3, 5), Aim(e), 60, 0);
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
  FireRingTimed(kMovePhantomRings, kImgBulletS, e.polarity, 30, e.x, e.y, 18, 0, 2.5);
  FireRingTimed(kMovePhantomRings, kImgBulletS, e.polarity, 30, e.x, e.y, 36, 0, 5.0);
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
    FireBullet(kImgRice, 30, 15, e.x - 15, e.y, direction, 10.0, e.polarity);
    FireBullet(kImgRice, 30, 15, e.x + 15, e.y, direction, 10.0, e.polarity);
  }
  if (e.moveParam == 2 && AtFrames(e, 0, kForever, 60)) ShootLaser(e.polarity, 90, true, e.x, e.y, direction, 2.0);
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
