// Enemies that ride circles and ellipses around the centre of the field: closing orbits,
// growing spirals, the spiral spawner and its children, and the two familiars that circle
// the whole field.
#include <algorithm>
#include <cmath>

#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"

namespace qv::routines {

namespace {

constexpr double kCentreX = 400, kCentreY = 300;

// An orbit that closes in from radius 500 while it shrinks from three times its size,
// then holds its place on the ellipse and backs out along its line after its grace.
void ClosingOrbit(C_ZakoObj& e) {
  if (e.age == 0) {
    e.bright = 0;
    e.scale = 3;
    e.hp = 10;
    e.moveValue = 500;
  }
  if (e.scale > 1) {
    e.bright += 5;
    e.moveValue -= e.speed;
    e.scale -= 0.04;
    ShowAura(e, e.scale * 0.5);
    if (e.scale <= 1) {
      e.scale = 1;
      e.bright = 255;
      e.Stop();
      e.noContact = false;
      if (Difficulty() == kKyouki) RingFrom(e, kImgBulletS, 18, Aim(e), 5.0);
    }
  }
  if (e.age >= e.grace) e.moveValue += 5;
  PlaceOnEllipse(e, kCentreX, kCentreY, e.moveValue, 1.2, e.angle);
  int from = e.moveParam + 20;
  if (Difficulty() == kSyosin && AtFrames(e, from, e.grace, 30)) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 2.0);
  if (Difficulty() == kZyukuren && AtFrames(e, from, e.grace, 15)) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 4.0);
  if (Difficulty() == kKyouki && AtFrames(e, from, e.grace, 10)) SpreadFrom(e, kImgEllipse, 3, Aim(e), 30, 6.5);
}

// Grows in on a widening ellipse while it turns, holds, and after its grace accelerates
// away along its angle. moveParam is kForever until it has grown, then the frame it did.
void GrowingOrbit(C_ZakoObj& e) {
  if (e.age == 0) {
    e.moveParam = kForever;
    e.scale = 0;
    e.bright = 0;
    e.moveValue = 30;
  }
  if (e.moveParam == kForever) {
    e.moveValue += 2.55;
    e.angle += e.speed;
    e.bright += 5;
    e.scale += 0.02;
    PlaceOnEllipse(e, kCentreX, kCentreY, e.moveValue, 1.2, e.angle);
    if (e.scale >= 1) {
      e.Stop();
      e.noContact = false;
      e.moveParam = e.age;
    }
  }
  if (e.age > e.grace) {
    e.vx += 0.1 * Cos(e.angle * kDegToRad);
    e.vy += 0.1 * Sin(e.angle * kDegToRad);
  }
  if (!RegularDifficulty() || ShipTooClose(e) || !AtFrames(e, e.moveParam, e.grace, 10)) return;
  if (Difficulty() < kKyouki) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 4.0);
  else SpreadFrom(e, kImgEllipse, 3, Aim(e), 30, 5.0);
}

// Fades in on a circle round the centre that widens for its first two seconds and again
// after its grace; shoots once it is solid.
void FadeInCircle(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0;
    e.moveValue = 30;
    e.Stop();
    e.workInt = Random(30);
    e.bright = 80;
  }
  if (e.scale < 1) {
    e.scale += 0.015;
    if (e.scale > 0.7) e.bright = std::min(255, e.bright + 10);
    if (e.scale >= 1) {
      e.scale = 1;
      e.noContact = false;
    }
  }
  e.angle += e.speed;
  if (e.age < 121 || e.age > e.grace) e.moveValue += 1.5;
  PlaceOnEllipse(e, kCentreX, kCentreY, e.moveValue, 1, e.angle);
  if (e.noContact || ShipTooClose(e)) return;
  if (Difficulty() == kSyosin && e.age == 230) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 4.0);
  if (Difficulty() == kZyukuren && AtFrames(e, e.workInt, 270, 90)) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 4.0);
  if (Difficulty() == kKyouki && AtFrames(e, e.workInt, 300, 60))
    SpreadFrom(e, kImgEllipse, 3, Aim(e), 45, RandReal(3, 5));
}

// A large fairy that grows in while it drifts, then sends out rings of eight spiralling
// fur balls every 40 frames, the spiral turning the other way every other volley.
void SpiralSpawner(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 360;
    e.scale = 0;
    e.moveParam = 0;
  }
  if (e.scale < 1) {
    e.vx += 0.01 * Cos(e.angle * kDegToRad);
    e.vy += 0.01 * Sin(e.angle * kDegToRad);
    e.scale += 0.02;
    if (e.scale >= 1) {
      e.scale = 1;
      e.Stop();
      e.noContact = false;
    }
  }
  if (e.age == e.grace) SetVelocity(e, e.angle, 3);
  if (!AtFrames(e, 0, e.grace, 40)) return;
  double turn = (e.age / 40) % 2 == 0 ? 2 : -2;
  for (int i = 0; i < 8; ++i)
    SpawnZako(e.group, {.routine = kMoveSpiralOut, .kind = kAnimKedama, .polarity = i % 2, .grace = 150, .moveParam = 2,
                        .x = e.x, .y = e.y, .speed = 1, .angle = i * 45.0, .moveValue = turn});
}

// A child of SpiralSpawner spiralling out from where it was born: the distance grows by
// moveParam and the direction by moveValue every frame.
void SpiralOut(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();  // keeps the birthplace in moveFromX/Y
    e.scale = 0;
  }
  if (e.scale < 1) {
    e.scale += 0.02;
    if (e.scale >= 1) {
      e.scale = 1;
      e.noContact = false;
    }
  }
  PlaceOnEllipse(e, e.moveFromX, e.moveFromY, e.speed, 1, e.angle);
  e.speed += e.moveParam;
  e.angle += e.moveValue;
}

// Closes in from far outside on a tall ellipse for a second, fires homing lasers, and
// widens away again after its grace.
void LaserEllipse(C_ZakoObj& e) {
  if (e.age == 0) {
    e.moveValue = 500;
    e.Stop();
    ShowAura(e, 0.75);
    e.hp = 60;
    e.itemCount = 30;
    e.noContact = false;
  }
  if (e.age <= 60) e.moveValue -= e.speed;
  if (e.age > e.grace) e.moveValue += e.speed;
  PlaceOnEllipse(e, kCentreX, kCentreY, e.moveValue, 1.3, e.angle);
  if (RegularDifficulty() && AtFrames(e, 60, e.grace, ByCategory(120, 60, 60)))
    ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x, .y = e.y, .angle = Aim(e), .speed = 4.0,
                .homing = ByCategory(0, 10, 30)});
}

// The final chapter's two familiars, circling the whole field on a radius that breathes
// in and out and turning back and forth; while they are close in they drop still rice that
// speeds up behind them.
void BreathingOrbit(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 360;
    e.killScore = 10000;
    e.itemCount = 100;
    e.invincible = 0;
    TimelineReset(kMoveAccelDropper);
    TimelineAddAccel(kMoveAccelDropper, 0, 0.1);
    e.workReal = 250;
    e.Stop();
    e.noContact = false;
    // Their sets are not enemy kinds, so they start as scenery: untargetable and erasing
    // what touches them, their own bullets among it.
    e.untargetable = false;
    e.eraseBullets = false;
  }
  int a = e.age;
  double& r = e.workReal;
  if (a <= 99) r -= 0.5;
  if ((a >= 300 && a <= 399) || (a >= 720 && a <= 819)) r += 1;
  if ((a >= 420 && a <= 519) || (a >= 840 && a <= 939)) r -= 1;
  if (a >= e.grace && a < e.grace + 999) r += 0.5;
  e.angle += a < 420 || a >= 840 ? -3 : 3;
  PlaceOnEllipse(e, kCentreX, kCentreY, r, 1.3, e.angle);
  if (a % 3 == 0 && r < 240 && !ShipTooClose(e, kPassingHoldReach))
    FireSpreadTimed(kMoveAccelDropper, {.kind = kImgEllipse, .x = e.x, .y = e.y, .count = 3, .angle = e.angle + 180,
                                        .spread = 90, .polarity = e.polarity});
}

}  // namespace

void RegisterOrbitRoutines(ZakoRoutineList& t) {
  t[kMoveClosingOrbit] = ClosingOrbit;
  t[kMoveGrowingOrbit] = GrowingOrbit;
  t[kMoveFadeInCircle] = FadeInCircle;
  t[kMoveSpiralSpawner] = SpiralSpawner;
  t[kMoveSpiralOut] = SpiralOut;
  t[kMoveLaserEllipse] = LaserEllipse;
  t[kMoveBreathingOrbit] = BreathingOrbit;
}

}  // namespace qv::routines
