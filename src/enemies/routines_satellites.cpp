// The chapter 4 bosses' familiars: satellites circling a boss on radii tied to their hit
// points or carrying beams that turn with it, beam-throwing orbs, the formation makers and
// the formation members that explode one by one after their leader falls.
#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "persist/random.h"
#include "shots/bullet_events.h"
#include "shots/laser.h"
#include "shots/patterns.h"

namespace qv::routines {

namespace {

// The angle a satellite takes its direction from: its leader's workReal while there is one.
double LeaderTurn(const C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  return l ? l->workReal : 0;
}

// A star satellite circling its leader (direction = leader's workReal + its own angle,
// which turns by its speed: 3.2 Black, 2.8 White) on a radius growing to 240 by 200, then
// tied to its hit points, so damage pulls it in; from 3330 it heals and cannot be hurt.
void StarSatellite(C_ZakoObj& e) {
  if (e.age == 0) {
    e.untargetable = true;
    e.eraseBullets = true;
    e.invincible = kInvincibleForGood;
    e.hp = 120;
    e.speed = e.polarity == kBlack ? 3.2 : 2.8;
    e.bright = 100;
    e.Stop();
    e.workReal = 0;
  }
  FieldPoint c = FollowCentre(e);
  e.angle += e.speed;
  if (e.age < 200) {
    e.workReal += 1.2;
  } else {
    if (e.age == 200) {
      e.noContact = false;
      e.invincible = 0;
    }
    e.workReal = 2.0 * e.hp;
  }
  if (e.age >= 3330) {
    e.hp += 3;
    e.invincible = kForever;
  }
  PlaceOnEllipse(e, c.x, c.y, e.workReal, 1.2, LeaderTurn(e) + e.angle);
  // Its circle sweeps past the ship, so it holds its fire as the passers do.
  if (ShipTooClose(e, kPassingHoldReach)) return;
  if (AtFrames(e, 200, kForever, 6)) OwnBullet(e, kImgStarS, 15, e.angle, 2.0);
  if (RegularDifficulty() && AtFrames(e, 200, kForever, ByCategory(300, 150, 90)))
    OwnBullet(e, Difficulty() == kSyosin ? 11 : 12, 15, e.angle + 180, 1.0);
}

// An orb that sparkles into being while it eases to (spawn speed, spawn angle), then
// opens a beam along moveValue (kAimAtPlayer: away from the player) and rides it, slowing;
// at 120 a ring of stars and back the other way, faster and faster. The 120-frame ease is
// cut off at 60, when the beam's own motion takes over.
void BeamRider(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    e.scale = 0;
    e.untargetable = true;
    e.hp = 60;
    e.bright = 155;
    EaseTo(e, e.speed, e.angle, 120);
  }
  if (e.age < 60) {
    e.scale += 1.0 / 60;
    if (e.age % 5 == 0) SparkFixed(kImgLaser, e.Position(), 20, RandAngle(), 60, 0.5, e.polarity);
  }
  if (e.age == 60) {
    e.scale = 1;
    e.noContact = false;
    e.workReal = e.moveValue == kAimAtPlayer ? Aim(e) + 180 : e.moveValue;
    OwnBeam(e, e.workReal, 1.0, 120);
    e.Stop();
    SetVelocity(e, e.workReal, 5);
  }
  if (e.age > 60 && e.age < 120 && e.age % 10 == 0) {
    e.vx *= 0.5;
    e.vy *= 0.5;
  }
  if (e.age == 120) {
    if (RegularDifficulty()) RingFrom(e, kImgStarM, ByCategory(9, 18, 27), 0, 3.0);
    SetVelocity(e, e.workReal + 180, 1);
  }
  if (e.age > 120 && e.age % 10 == 0) {
    e.vx *= 2;
    e.vy *= 2;
  }
}

// A beam satellite moving out to 75 pixels from its leader in the leader's direction
// plus its own angle; its beam turns with the leader. When the leader falls it stops
// touching and explodes 90 frames later (its hit points go to 0).
void BeamSatellite(C_ZakoObj& e) {
  if (e.age == 0) {
    e.untargetable = true;
    e.invincible = kInvincibleForGood;
    e.hp = 999;
    e.scale = 0.75;
    e.Stop();
    e.workReal = 0;
    e.noContact = false;
  }
  const C_ZakoObj* l = Leader(e);
  if (l && l->hp < 1 && !e.workFlag) {
    e.workFlag = true;
    e.noContact = true;
    e.workInt = e.age;
  }
  if (e.workFlag && e.age == e.workInt + 90) e.hp = 0;
  FieldPoint c = FollowCentre(e);
  if (e.age < 50) e.workReal += 1.5;
  PlaceOnEllipse(e, c.x, c.y, e.workReal, 1, LeaderTurn(e) + e.angle);
  if (e.age != 50) return;
  int slot = OwnBeam(e, LeaderTurn(e) + e.angle, 1.0, e.grace - 180);
  C_LaserObj* beam = LaserAt(slot);
  if (!l || !beam) return;
  // the beam follows the leader's direction and adds its angular velocity to it
  SetLaserAngleSource(slot, &l->workReal);
  beam->angVel = e.angle;
}

// Sinks moveParam pixels in a second, drops Bullet_M, fires one thick laser at the
// player at 120 and eases back up.
void DipAndLaser(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 60;
    ShowAura(e, 0.5);
    e.noContact = false;
    EaseTo(e, e.x, e.y + e.moveParam, 60);
  }
  if (e.age == 60) e.Stop();
  if (AtFrames(e, 50, 120, 10)) BulletFrom(e, kImgBulletM, 90, 4.5);
  if (e.age != 120) return;
  if (RegularDifficulty()) ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x, .y = e.y, .angle = Aim(e),
                                       .speed = 6.0, .homing = ByCategory(0, 45, 90)});
  EaseTo(e, e.x, e.y - e.moveParam, 60);
}

// A heavy orb at the centre spinning out star spirals; it explodes when its leader is
// beaten.
void StarSpinner(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 3600;
    ShowAura(e, 1.0);
    e.MoveTo(60, 400, 300);
    e.noContact = false;
  }
  const C_ZakoObj* l = Leader(e);
  if (l && l->hp <= 0) {
    Explode(e);
    return;
  }
  if (e.age == 60) e.Stop();
  if (!RegularDifficulty() || !AtFrames(e, 60, kForever, 5)) return;
  e.workReal += 5.1;
  double n = ByCategory(2, 3, 5);
  FireSpread({.kind = kImgStarM, .x = e.x, .y = e.y, .count = n, .angle = e.workReal, .spread = 360 / n, .speed = 2.0,
              .polarity = e.polarity, .grace = 150, .fadeIn = 15});
}

// Eases to (spawn speed, spawn angle), charges, and at 150 turns into five Onmyou
// (FormationFuse) flying to x 200..600 on its own height, linked to its leader.
void FormationMaker(C_ZakoObj& e) {
  if (e.age == 0) {
    e.invincible = kInvincibleForGood;
    e.scale = 0.75;
    e.noContact = false;
    EaseTo(e, e.speed, e.angle, 60);
  }
  if (e.age == 90) Charge(60, e.Position(), 2, true, e.polarity);
  if (e.age != 150) return;
  C_ZakoObj* l = Leader(e);
  for (int i = 0; i < 5; ++i) {
    int slot = SpawnZako(0, {.routine = kMoveFormationFuse, .kind = kAnimOnmyou, .polarity = e.polarity, .grace = 300,
                             .x = e.x, .y = e.y, .speed = double(200 + 100 * i), .angle = e.y});
    LinkToLeader(slot, l);
  }
  e.vanish = true;
}

// Frames after the leader's fall before a FormationFuse member explodes, by the band of
// its post: rows by y (below 100, 100..199, ..., 500 and more), columns by x (below 250,
// 250..349, ..., 550 and more).
constexpr int kDelayGrid[6][5] = {
    {30, 60, 90, 120, 140},    {280, 285, 290, 295, 160}, {275, 312, 314, 300, 180},
    {270, 310, 315, 302, 200}, {265, 308, 306, 304, 210}, {260, 250, 240, 230, 220},
};

int Band(double v, double first, int bands) {
  if (v < first) return 0;
  return std::min(bands - 1, 1 + int((v - first) / 100));
}

int DelayAt(double x, double y) { return kDelayGrid[size_t(Band(y, 100, 6))][size_t(Band(x, 250, 5))]; }

// What every formation member does about its leader: once the leader's hit points are
// gone it stops touching and explodes `delay` frames later; when the leader calls it back
// (moveValue set) it eases onto the leader while fading out. workInt is the frame of the
// fall (-1 before it), workFlag the way back.
void FormationMember(C_ZakoObj& e, int delay) {
  if (e.workFlag) {
    e.alpha -= 5;
    if (e.alpha <= 0) e.vanish = true;
    return;
  }
  const C_ZakoObj* l = Leader(e);
  if (!l) return;
  if (l->hp < 1 && e.workInt < 0) {
    e.noContact = true;
    e.workInt = e.age;
  }
  if (e.workInt >= 0) {
    if (e.age >= e.workInt + delay) Explode(e);
    return;
  }
  if (l->moveValue == 0) return;
  e.workFlag = true;
  EaseTo(e, l->x, l->y, 30);
  e.alpha -= 5;
}

// Both kinds of member fly to their post (spawn speed, spawn angle) in 25 frames.
void MemberEntry(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = -1;
    e.noContact = false;
    e.MoveTo(25, e.speed, e.angle);
  }
  if (e.age == 25) e.Stop();
}

// An erasing, invincible member whose explosion waits by its post (the grid above).
void FormationFuse(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0.75;
    e.invincible = kInvincibleForGood;
    e.eraseBullets = true;
    e.untargetable = true;
  }
  MemberEntry(e);
  if (e.age == 25) e.moveParam = DelayAt(e.x, e.y);
  FormationMember(e, e.moveParam);
}

// A member that swells when hit by shots of its own colour and shrinks under the
// other (not below 0.1), its hit size following; it explodes at once when the leader
// falls.
void FormationSwell(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 60;
    e.itemCount = 30;
  }
  MemberEntry(e);
  if (e.hit != 0) {
    if (e.lastHitPolarity == e.polarity) e.scale += 0.1;
    else if (e.scale > 0.1) e.scale -= 0.02;
    if (e.animSet) {
      e.hitW = int(e.scale * e.animSet->hitW);
      e.hitH = int(e.scale * e.animSet->hitH);
    }
  }
  FormationMember(e, 0);
}

}  // namespace

void RegisterSatelliteRoutines(ZakoRoutineList& t) {
  t[kMoveStarSatellite] = StarSatellite;
  t[kMoveBeamRider] = BeamRider;
  t[kMoveBeamSatellite] = BeamSatellite;
  t[kMoveDipAndLaser] = DipAndLaser;
  t[kMoveStarSpinner] = StarSpinner;
  t[kMoveFormationMaker] = FormationMaker;
  t[kMoveFormationFuse] = FormationFuse;
  t[kMoveFormationSwell] = FormationSwell;
}

}  // namespace qv::routines
