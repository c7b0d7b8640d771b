// Enemies that fly in on their spawn velocity (or a simple path of their own) and shoot on
// the way: the fairies and fur balls of the waves, scenery, and a few quick divers.
#include <cmath>

#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "player/player.h"
#include "shots/patterns.h"
#include "sound/sound.h"

namespace qv::routines {

namespace {

// The first frame of a routine that becomes hittable at once.
void Arrive(C_ZakoObj& e) { e.noContact = false; }

// Drifts on its spawn velocity, with an aura of size moveValue when one is given; at
// Kyouki with move parameter 1, a slow aimed shot every 90 frames.
void Drift(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(60) + 30;
    if (e.moveValue != 0) ShowAura(e, e.moveValue);
    Arrive(e);
  }
  if (Difficulty() == kKyouki && e.moveParam == 1 && AtFrames(e, e.workInt, kForever, 90))
    SpreadFrom(e, kImgBulletS, 1, Aim(e), 30, 1.5);
}

// As Drift, curving towards the far side of the field from moveParam to 300.
void CurveAcross(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(60) + 30;
    Arrive(e);
  }
  if (e.age >= e.moveParam && e.age <= 300) {
    bool fromLeft = e.spawnQuadrant == 1 || e.spawnQuadrant == 3;
    e.vx += fromLeft ? 0.05 : -0.05;
  }
  if (Difficulty() == kKyouki && AtFrames(e, e.workInt, kForever, 60)) SpreadFrom(e, kImgBulletS, 1, Aim(e), 30, 2.0);
}

// From a circle of radius 400 round the centre to one of radius 200, then through the
// centre and out after its grace.
void CrossCentre(C_ZakoObj& e) {
  if (e.age == 0) {
    Arrive(e);
    PlaceOnEllipse(e, 400, 300, 400, 1, e.angle);
    double tx = 400 + Cos(e.angle * kDegToRad) * 200;
    double ty = 300 + Sin(e.angle * kDegToRad) * 200;
    e.MoveTo(30, tx, ty);
  }
  if (e.age == 30) e.Stop();
  if (e.age == e.grace) e.MoveTo(45, 400, 300);
  if (Difficulty() == kKyouki && e.age == e.grace + 45) SpreadFrom(e, kImgBulletS, 1, Aim(e), 0, 1.0);
}

// Drifts; one slow aimed shot at Zyukuren, one a second at Kyouki.
void DriftAimed(C_ZakoObj& e) {
  if (e.age == 0) Arrive(e);
  if (ShipTooClose(e)) return;
  if (Difficulty() == kZyukuren && e.age == 60) SpreadFrom(e, kImgBulletS, 1, Aim(e), 30, 1.5);
  if (Difficulty() == kKyouki && AtFrames(e, 30, kForever, 60)) SpreadFrom(e, kImgBulletS, 1, Aim(e), 30, 1.5);
}

// Swerves up and out from 60 to 90; at Kyouki a single falling shot at a random frame.
void SwerveOut(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(300);
    Arrive(e);
  }
  if (e.age >= 60 && e.age <= 90) {
    e.vx += e.x > 400 ? 0.1 : -0.1;
    e.vy -= 0.1;
  }
  if (Difficulty() == kKyouki && e.age == e.workInt) SpreadFrom(e, kImgBulletS, 1, 90, 0, RandReal(1, 3));
}

// Trees and rocks carried in by the field drift: solid, invincible by their kind. They are
// drawn under the ship, so that it never vanishes under what it touches.
void Scenery(C_ZakoObj& e) {
  if (e.age != 0) return;
  e.untargetable = true;
  e.eraseBullets = true;
  e.layer = kLayerUnderEnemies;
  Arrive(e);
}

// Rice pairs sideways (Zyukuren) or four-way crosses (Kyouki).
void RiceCrosses(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(90) + 30;
    Arrive(e);
  }
  if (Difficulty() == kZyukuren && AtFrames(e, e.workInt, kForever, 60)) SpreadFrom(e, kImgRice, 2, 90, 180, 2.0);
  if (Difficulty() == kKyouki && AtFrames(e, e.workInt, kForever, 90)) SpreadFrom(e, kImgRice, 4, 45, 90, 2.0);
}

// Drifts, an aimed rice grain more often the harder the game.
void DriftRice(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(90) + 30;
    Arrive(e);
  }
  if (ShipTooClose(e)) return;
  if (RegularDifficulty() && AtFrames(e, e.workInt, kForever, ByCategory(90, 60, 30)))
    SpreadFrom(e, kImgRice, 1, Aim(e), 0, 2.0);
}

// Rice to its left-hand side; at Kyouki in bursts of three every half second.
void SideRice(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(90) + 30;
    Arrive(e);
  }
  if (Difficulty() == kZyukuren && AtFrames(e, e.workInt, kForever, 60))
    SpreadFrom(e, kImgRice, 1, e.angle - 90, 0, 2.0);
  int t = e.age - e.workInt;
  if (Difficulty() == kKyouki && t >= 0 && t % 60 < 30 && t % 10 == 0) SpreadFrom(e, kImgRice, 1, e.angle - 90, 0, 2.0);
}

// Lunges at the player four times, resting half a second between.
void Lunges(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 30;
    ShowAura(e, 0.5);
    Arrive(e);
  }
  if (e.age % 60 == 0 && e.age <= 180) SetVelocity(e, Aim(e), ByCategory(2.0, 3.5, 5.0));
  if (e.age % 60 == 30 && e.age <= 150) e.Stop();
}

// Falls in until it is level with the player, then rushes at it sideways.
void LevelRush(C_ZakoObj& e) {
  if (e.age == 0) Arrive(e);
  if (e.workFlag || std::abs(player.y - e.y) > 5) return;
  e.workFlag = true;
  e.vx = player.x >= e.x ? e.speed : -e.speed;
  e.vy = 0;
}

// Appears with a flash facing the player, streams rice behind it, and dives at the
// player after its grace.
void FlashDive(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    PlaySe(e.x, kSeSplash);
    e.angle = Aim(e);
    Particles(e, 10);
    Arrive(e);
  }
  if (e.age == e.grace) SetVelocity(e, Aim(e), e.speed);
  if (RegularDifficulty() && AtFrames(e, 15, kForever, 4)) {
    FireSpread({.kind = kImgRice, .x = e.x, .y = e.y, .count = ByCategory(1.0, 2.0, 2.0), .angle = e.angle - 180,
                .spread = ByCategory(30.0, 30.0, 60.0), .speed = 8.0, .polarity = e.polarity, .grace = 30,
                .fadeIn = 0});
  }
}

// Falls faster and faster, firing a short aimed burst at 45.
void AcceleratingFall(C_ZakoObj& e) {
  if (e.age == 0) Arrive(e);
  e.vy += 0.1;
  int t = e.age - 45;
  if (ShipTooClose(e, kPassingHoldReach)) return;
  if (RegularDifficulty() && t >= 0 && t % 5 == 0 && t / 5 < ByCategory(1, 3, 5))
    SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 5.0);
}

// Appears with a flash and turns out rings of balls, each ring turned by moveValue.
void TurningRings(C_ZakoObj& e) {
  if (e.age == 0) {
    PlaySe(e.x, kSeSplash);
    e.angle = Random(36000) / 100.0;
    Particles(e, 10);
    Arrive(e);
  }
  if (e.age == 10) e.Stop();
  if (e.age == e.grace) LeaveUp(e, 2);
  if (!RegularDifficulty()) return;
  int period = ByCategory(30, 30, 40), rings = ByCategory(5, 10, 10);
  int t = e.age - 30;
  if (t < 0 || t % period % 2 != 0 || t % period / 2 >= rings) return;
  RingFrom(e, kImgBulletS, ByCategory(6, 6, 9), e.angle, ByCategory(4.0, 5.0, 5.0));
  e.angle += e.moveValue;
}

// Drops in fast above the player, eases out to its post and sinks away, raining a
// fast stream straight down.
void DropAndRain(C_ZakoObj& e) {
  if (e.age == 0) {
    e.layer = kLayerOverPlayer;
    e.vx = 0;
    e.vy = 10;
    ShowAura(e, 0.4);
    e.hp *= 2;
    Arrive(e);
  }
  if (e.age == e.grace) {
    e.layer = kLayerEnemies;
    e.easeStart = 6;  // with end selector 4: 1 - (1 - t)^3
    e.easeEnd = 4;
    EaseTo(e, e.moveValue, e.moveParam % 2 != 0 ? 150 : 50, 60);
  }
  if (e.age >= e.grace + 60) e.vy += 0.1;
  if (AtFrames(e, e.grace + 3, kForever, 5)) SpreadFrom(e, kImgEllipse, 1, 90, 0, 10.0);
}

}  // namespace

void RegisterApproachRoutines(ZakoRoutineList& t) {
  t[kMoveDrift] = Drift;
  t[kMoveCurveAcross] = CurveAcross;
  t[kMoveCrossCentre] = CrossCentre;
  t[kMoveDriftAimed] = DriftAimed;
  t[kMoveSwerveOut] = SwerveOut;
  t[kMoveScenery] = Scenery;
  t[kMoveRiceCrosses] = RiceCrosses;
  t[kMoveDriftRice] = DriftRice;
  t[kMoveSideRice] = SideRice;
  t[kMoveLunges] = Lunges;
  t[kMoveLevelRush] = LevelRush;
  t[kMoveFlashDive] = FlashDive;
  t[kMoveAcceleratingFall] = AcceleratingFall;
  t[kMoveTurningRings] = TurningRings;
  t[kMoveDropAndRain] = DropAndRain;
}

}  // namespace qv::routines
