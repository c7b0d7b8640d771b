// Enemies that come in, hold a post and fire: orbs and fairies with magic circles, charge-up
// laser fans, fan and stream turrets, and the 3D cameo figures of chapter 4.
#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "enemies/zako.h"
#include "persist/random.h"
#include "player/player.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"

namespace qv::routines {

namespace {

// An orb under a large magic circle: stops at 60, rings of Bullet_M every second,
// leaves upwards at grace.
void RingOrb(C_ZakoObj& e) {
  if (e.age == 0) {
    e.noContact = false;
    e.hp = 120;
    e.itemCount = 60;
    ShowAura(e, 1.0);
  }
  if (e.age == 60) e.Stop();
  if (e.age == e.grace) LeaveUp(e, e.speed);
  if (RegularDifficulty() && AtFrames(e, 60, kForever, 60))
    RingFrom(e, kImgBulletM, ByCategory(12, 18, 24), 0, ByCategory(3.0, 4.0, 5.0));
}

// Grows in while it glides along its angle (slowly over 120 frames with moveParam 1,
// else quickly over 60), then holds and fires closing rice fans; after grace it drifts on.
// moveParam becomes the frame it is fully there.
void ConvergeFans(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0;
    e.bright = 80;
    e.itemCount = 40;
    bool slow = e.moveParam == 1;
    e.moveParam = slow ? 120 : 60;
    e.speed = slow ? 1.8 : 3.6;
    SetVelocity(e, e.angle, e.speed);
  }
  if (e.age < e.moveParam) {
    e.scale += e.moveParam == 120 ? 0.008 : 0.016;
    ShowAura(e, e.scale);
  }
  if (e.age == e.moveParam) {
    e.Stop();
    e.scale = 1;
    e.bright = 255;
    ShowAura(e, 1.0);
    e.noContact = false;
  }
  if (AtFrames(e, e.grace, kForever, 60)) SetVelocity(e, e.angle, 1);
  if (ShipTooClose(e)) return;
  if (Difficulty() == kSyosin && AtFrames(e, e.moveParam, e.grace, 90))
    FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 3, .angle = e.angle + 180, .spread = 15, .speed = 3,
                  .polarity = e.polarity});
  if (Difficulty() == kZyukuren && AtFrames(e, e.moveParam, e.grace, 90))
    FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 5, .angle = e.angle + 180, .spread = 9, .speed = 3,
                  .polarity = e.polarity});
  if (Difficulty() == kKyouki && AtFrames(e, e.moveParam, e.grace, 60))
    FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 8, .angle = Aim(e), .spread = 9, .speed = 3,
                  .polarity = e.polarity});
}

// A big fairy that stops every 90 frames to charge, then throws two mirrored fans of
// four lasers sideways (and rings of Onmyou at the harder levels).
void ChargeLaserFans(C_ZakoObj& e) {
  constexpr double kRight[4] = {-30, -15, 0, 15}, kLeft[4] = {-150, -165, -180, -195};
  constexpr double kSpeeds[4] = {10, 9, 8, 7};
  if (e.age == 0) {
    ShowAura(e, 1.0);
    e.hp = 180;
    e.itemCount = 100;
    e.noContact = false;
  }
  if (e.age == e.grace) LeaveUp(e, e.speed);
  if (AtFrames(e, 60, e.grace, 90)) {
    e.Stop();
    Charge(60, e.Position(), 3, true, e.polarity);
  }
  if (!AtFrames(e, 120, e.grace, 90)) return;
  for (const double* fan : {kRight, kLeft}) {
    for (int i = 0; i < 4; ++i) SetLaserHoming(SpawnLaser(e.x, e.y, fan[i], kSpeeds[i], 1.5, e.polarity), 30);
  }
  PlaySe(400, kSeLaser);
  if (Difficulty() == kZyukuren) RingFrom(e, kImgOrb, 18, 0, 4.0);
  if (Difficulty() == kKyouki) RingFrom(e, kImgOrb, 36, 0, 4.0);
}

// Comes in, turns to moveValue at 60 and drifts there, shooting at the player.
void TurnAndDrift(C_ZakoObj& e) {
  if (e.age == 0) {
    e.workInt = Random(90) + 30;
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (e.age == 60) {
    e.Stop();
    SetVelocity(e, e.moveValue, 2);
  }
  if (RegularDifficulty() && AtFrames(e, 60, kForever, ByCategory(90, 60, 30)))
    SpreadFrom(e, kImgEllipse, 1, Aim(e), 180, ByCategory(3.0, 4.0, 5.0));
}

// A fixed turret shooting at the player.
void AimedTurret(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (ShipTooClose(e)) return;
  if (RegularDifficulty() && AtFrames(e, 60, kForever, ByCategory(60, 30, 15)))
    SpreadFrom(e, kImgEllipse, 1, Aim(e), ByCategory(180.0, 180.0, 0.0), ByCategory(3.0, 4.0, 5.0));
}

// A fixed turret firing along its own angle.
void ForwardTurret(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    ShowAura(e, 0.5);
    e.hp = 60;
    e.noContact = false;
  }
  if (ShipTooClose(e)) return;
  if (RegularDifficulty() && AtFrames(e, 60, kForever, 30)) SpreadFrom(e, kImgEllipse, 1, e.angle, 0, 2.0);
}

// A fixed turret: small fans along its angle (Zyukuren) or a curving laser (Kyouki).
void FanTurret(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    e.hp = 60;
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (ShipTooClose(e) || !AtFrames(e, 0, kForever, 60)) return;
  if (Difficulty() == kZyukuren) SpreadFrom(e, kImgBulletS, 3, e.angle, 15, 2.0);
  if (Difficulty() == kKyouki) ShootLaserCurved(e.x, e.y, e.angle, 5.0, e.polarity, true);
}

// An untouchable eraser that leaves still Bullet_M behind it at Kyouki.
void Eraser(C_ZakoObj& e) {
  if (e.age == 0) {
    e.untargetable = true;
    e.eraseBullets = true;
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (Difficulty() == kKyouki && AtFrames(e, 0, kForever, 30)) OwnBullet(e, kImgBulletM, 0, 0, 0);
}

// Slows in and holds. moveParam 0: six volleys a second of closing rice fans around a
// direction that sweeps by workInt (+6 right of the centre, -6 left); moveParam 1: lasers.
void SweepingFans(C_ZakoObj& e) {
  constexpr double kD0[] = {90, -90}, kD1[] = {0, 120, -120}, kD2[] = {0, 90, -90, 180};
  constexpr double kFan1[] = {0, 30, -30}, kFan2[] = {0, 30, -30, 60, -60};
  if (e.age == 0) {
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  DecelerateIn(e);
  if (e.age == 60) {
    e.workReal = Aim(e);
    e.workInt = e.x > 400 ? 6 : -6;
  }
  if (e.age == e.grace) LeaveUp(e, 5);
  int d = Difficulty();
  if (!RegularDifficulty()) return;
  if (e.moveParam == 0) {
    int t = (e.age - 60) % 60;
    if (e.age < 60 || t % 5 != 0 || t > 25) return;
    if (d == kSyosin) for (double o : kD0) FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 3,
                                                         .angle = e.workReal + o, .spread = 5, .speed = 4,
                                                         .polarity = e.polarity});
    if (d == kZyukuren) for (double o : kD1) FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 3,
                                                           .angle = e.workReal + o, .spread = 5, .speed = 4,
                                                           .polarity = e.polarity});
    if (d == kKyouki) for (double o : kD2) FireConverge({.kind = kImgRice, .x = e.x, .y = e.y, .count = 3,
                                                         .angle = e.workReal + o, .spread = 5, .speed = 4,
                                                         .polarity = e.polarity});
    e.workReal += e.workInt;
  } else if (e.moveParam == 1 && AtFrames(e, 0, kForever, 60)) {
    double aim = Aim(e);
    if (d == kSyosin) ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x, .y = e.y, .angle = aim,
                                  .speed = 5.0});
    if (d == kZyukuren) for (double o : kFan1) ShootLaserCurved(e.x, e.y, aim + o, 6, e.polarity, false);
    if (d == kKyouki) for (double o : kFan2) ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x, .y = e.y,
                                                         .angle = aim + o, .speed = 7.0});
  }
}

// Slows in and holds until shortly before its grace, firing one of four programmes by
// moveParam: sweeping rice and Daen, fast aimed rice with Bullet_M or lasers, fast rings,
// or Bullet_M that burst into rings of small balls (programme 4: bursting short of the ship,
// never on it).
void ProgrammeTurret(C_ZakoObj& e) {
  if (e.age == 0) {
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  DecelerateIn(e);
  if (e.age == 60) {
    bool right = e.x > 400;
    e.workInt = right ? 6 : -6;
    e.workReal = right ? 0 : 180;
  }
  if (e.age == e.grace) SetVelocity(e, e.x > 400 ? 156 : 176, 5);
  int last = e.grace - 30;
  if (!RegularDifficulty() || e.age < 60 || e.age > last) return;
  int d = Difficulty();
  if (e.moveParam == 0 && AtFrames(e, 60, last, 4)) {
    double spread = ByCategory(15.0, 20.0, 25.0);
    SpreadFrom(e, kImgRice, ByCategory(1, 3, 4), e.workReal, spread, ByCategory(4.0, 4.0, 6.5));
    SpreadFrom(e, kImgEllipse, ByCategory(2, 2, 3), e.workReal, spread, ByCategory(4.5, 4.5, 7.0));
    e.workReal += e.workInt;
  } else if (e.moveParam == 1) {
    if (AtFrames(e, 60, last, 3)) SpreadFrom(e, kImgRice, 2, Aim(e), ByCategory(60.0, 45.0, 30.0), 10.0);
    if (d < kKyouki && AtFrames(e, 60, last, ByCategory(60, 30, 30))) SpreadFrom(e, kImgBulletM, 1, Aim(e), 0, 3.0);
    if (d == kKyouki && AtFrames(e, 60, last, 30)) ShootLaser({.polarity = e.polarity, .x = e.x, .y = e.y,
                                                               .angle = Aim(e), .speed = 5.0, .homing = 30});
  } else if (e.moveParam == 2 && AtFrames(e, 60, last, 4)) {
    RingFrom(e, kImgBulletM, ByCategory(12, 18, 24), 0, 10.0);
  } else if (e.moveParam >= 3 && AtFrames(e, 60, last, ByCategory(40, 20, 20))) {
    constexpr double kOrbSpeed = 3.0;
    constexpr int kBurstAge = 60;
    int burstAge = kBurstAge;
    if (e.moveParam == kBurstShortOfShip) {
      double toShip = std::hypot(player.x - e.x, player.y - e.y);
      // The field's drift may carry the orb towards the ship, and the ship may fly at it at full
      // speed; a few ticks to spare, as the children are born where the orb is after its move.
      // Too near for that, it holds the orb.
      constexpr int kSpareTicks = 2;
      double closing = kOrbSpeed + kShipStep + std::hypot(zakoState.fieldDriftX, zakoState.fieldDriftY);
      burstAge = int((toShip - kNoFireReach) / closing) - kSpareTicks;
      if (burstAge < 1) return;
      burstAge = std::min(burstAge, kBurstAge);
    }
    int slot = BulletFrom(e, kImgBulletM, Aim(e), kOrbSpeed);
    BulletAddBurst(slot, burstAge, {.count = ByCategory(9, 12, 18), .kind = kImgBulletS, .polarity = e.polarity,
                              .speed = ByCategory(2.0, 3.0, 4.0), .spread = ByCategory(40.0, 30.0, 20.0)});
  }
}

// A fairy that grows in under a faint circle and drops Onmyou once it is solid; killed, it
// throws a last handful of small balls at the player. Beside the ship it holds both.
void GrowAndDrop(C_ZakoObj& e) {
  if (e.hp < 1 && RegularDifficulty()) {
    double scatter = ByCategory(5.0, 15.0, 25.0);
    // The draws are made even when the throw is held, so the rest of the game plays the same.
    bool hold = ShipTooClose(e, kPassingHoldReach);
    for (int i = 0; i < 10; ++i) {
      double offset = RandReal(-scatter, scatter);
      double speed = (Random(250) + 150) / 100.0;
      if (!hold) BulletFrom(e, kImgBulletS, Aim(e) + offset, speed);
    }
  }
  if (e.age == 0) {
    e.scale = 0;
    e.bright = 80;
    e.itemCount = 5;
  }
  if (e.noContact && e.scale < 1) {
    e.scale = std::min(1.0, e.scale + 0.02);
    e.bright = 80 + int(175 * e.scale);
    ShowAura(e, e.moveParam != 0 ? e.scale / 2 : e.scale / 3);
    if (e.scale >= 1) {
      e.noContact = false;
      e.workInt = e.age;
    }
  }
  if (RegularDifficulty() && !e.noContact && e.age == e.workInt && !ShipTooClose(e))
    SpreadFrom(e, kImgOrb, ByCategory(1, 1, 2), 90, 6, ByCategory(3.0, 4.0, 4.5));
}

// A dim figure standing deep in the 3D scene; at 480 it flies off (down towards the
// camera with moveParam 0, up to the right with 1, up to the left with 2).
void BillboardCameo(C_ZakoObj& e) {
  if (e.age == 0) {
    e.billboard = true;
    e.billboardZ = 800;
    e.bright = 30;
    e.scale = 0.5;
    e.animStep = 6;
  }
  e.billboardZ += e.billboardVZ;
  if (e.age != 480) return;
  if (e.moveParam == 0) {
    SetVelocity(e, 90, 15);
    e.billboardVZ = -15;
  }
  if (e.moveParam == 1) SetVelocity(e, -45, 5);
  if (e.moveParam == 2) SetVelocity(e, -135, 5);
}

}  // namespace

void RegisterTurretRoutines(ZakoRoutineList& t) {
  t[kMoveRingOrb] = RingOrb;
  t[kMoveConvergeFans] = ConvergeFans;
  t[kMoveChargeLaserFans] = ChargeLaserFans;
  t[kMoveTurnAndDrift] = TurnAndDrift;
  t[kMoveAimedTurret] = AimedTurret;
  t[kMoveForwardTurret] = ForwardTurret;
  t[kMoveFanTurret] = FanTurret;
  t[kMoveEraser] = Eraser;
  t[kMoveSweepingFans] = SweepingFans;
  t[kMoveProgrammeTurret] = ProgrammeTurret;
  t[kMoveGrowAndDrop] = GrowAndDrop;
  t[kMoveBillboardCameo] = BillboardCameo;
}

}  // namespace qv::routines
