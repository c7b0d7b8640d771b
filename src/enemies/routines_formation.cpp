// Leaders and the members linked to them: formations that fire together and die with their
// leader, shields and familiars circling a leader, and the chapter mid-boss that closes in
// behind four turning beams.
#include <algorithm>
#include <cmath>

#include "enemies/routine_kit.h"
#include "game/achievements.h"
#include "persist/random.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"

namespace qv::routines {

namespace {


// A follower on a circle of radius r round its centre.
void Circle(C_ZakoObj& e, double r) {
  FieldPoint c = FollowCentre(e);
  PlaceOnEllipse(e, c.x, c.y, r, 1, e.angle);
}

// A formation. The leader (moveParam 1) is a large fairy; its members are invisible
// emitters under a magic circle that drip Daen downwards and die with it.
void Formation(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 120;
    e.noContact = false;
    if (e.moveParam == 1) {
      e.size = 3;
      e.itemCount = 40;
    } else {
      e.invincible = kForever;
      e.eraseBullets = false;
      ShowAura(e, 0.5);
      e.itemCount = 10;
    }
  }
  if (FollowLeaderDeath(e)) return;
  if (e.moveParam != 0 || !RegularDifficulty()) return;
  if (!AtFrames(e, 30, 600, ByCategory(90, 60, 60))) return;
  double speed = Difficulty() == kSyosin ? 2.5 : 3.0;
  if (Difficulty() < kKyouki) {
    FireBullet({.kind = kImgEllipse, .x = e.x, .y = e.y, .angle = 90, .speed = speed, .polarity = e.polarity,
                .grace = 30, .fadeIn = 10});
  } else {
    FireBullet({.kind = kImgEllipse, .x = e.x - 10, .y = e.y, .angle = 90, .speed = speed, .polarity = e.polarity,
                .grace = 30, .fadeIn = 10});
    FireBullet({.kind = kImgEllipse, .x = e.x + 10, .y = e.y, .angle = 90, .speed = speed, .polarity = e.polarity,
                .grace = 30, .fadeIn = 10});
  }
}

// A fur ball circling the enemy in slot moveValue (its leader), on a radius growing to
// its spawn speed; solid and shooting every 150 frames from 60; dies with its leader and
// circles its last place once it has gone.
void CircleHost(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();  // the spawn speed is the radius, not a velocity
    e.workReal = 0;
    e.scale = 0;
    C_ZakoObj* host = ZakoAt(int(e.moveValue));
    if (!Leader(e) && host && host != &e && host->alive) LinkToLeader(e.index, host);
  }
  if (FollowLeaderDeath(e)) return;
  e.workReal = std::min(e.spawnSpeed, e.workReal + 1);
  e.angle += 2;
  e.scale = std::min(1.0, e.scale + 0.02);
  Circle(e, e.workReal);
  if (!AtFrames(e, 60, kForever, 150)) return;
  e.noContact = false;
  if (Difficulty() == kZyukuren) SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 4.0);
  if (Difficulty() == kKyouki) SpreadFrom(e, kImgEllipse, 5, Aim(e), 30, 5.0);
}

// A leader that gathers moveValue fur balls (CircleHost) round the centre, then holds
// still with a beam attached that lasts until shortly before it leaves; moveParam > 0 adds
// rings.
void BeamGatherer(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0;
    for (int i = 0; i < e.moveValue; ++i)
      SpawnLinked(&e, e.group, {.routine = kMoveCircleHost, .kind = kAnimKedama, .polarity = e.polarity,
                                .grace = e.grace, .x = 400, .y = 300, .speed = 50, .angle = i * 360 / e.moveValue,
                                .moveValue = double(e.index)});
  }
  e.scale = std::min(1.0, e.scale + 0.02);
  if (e.age > e.grace) SetVelocity(e, e.angle, e.speed);
  if (e.age == 60) {
    e.noContact = false;
    e.Stop();
    OwnBeam(e, Aim(e), 1.5, e.grace - 120);
  }
  if (e.moveParam <= 0 || !AtFrames(e, 120, e.grace, 60)) return;
  if (Difficulty() == kZyukuren) RingFrom(e, kImgEllipse, 12, 0, 5.0);
  if (Difficulty() == kKyouki) RingFrom(e, kImgEllipse, 24, 0, 5.0);
}

// A shield circling its leader at radius moveValue, erasing the player's way in.
void Shield(C_ZakoObj& e) {
  if (e.age == 0) {
    e.eraseBullets = true;
    e.untargetable = true;
    ShowAura(e, 0.3);
    e.Stop();  // the spawn speed is its turn per frame
    e.noContact = false;
  }
  e.angle += e.speed;
  Circle(e, e.moveValue);
}

// A mid-boss that closes in from three times its size, then holds behind four beams
// turning with it and four shields (BeamMidBossShield), and fades away after its grace.
// Beating it sets its achievement (not in replays or practice).
void BeamMidBoss(C_ZakoObj& e) {
  if (e.hp < 1) UnlockAchievement(AchievementId::kChapter2MidBoss);
  if (e.age == 0) {
    e.bright = 0;
    e.scale = 3;
    e.hp = 600;
    e.itemCount = 100;
    e.workReal = 90;
  }
  if (e.scale > 1 && !e.workFlag) {
    e.bright += 5;
    e.scale -= 0.04;
    ShowAura(e, e.scale * 0.5);
    if (e.scale <= 1) {
      e.scale = 1;
      e.workFlag = true;  // settled: the fade below grows it again
      e.Stop();
      e.noContact = false;
      double turn = Difficulty() == kKyouki ? -1.5 : -0.5;
      for (int i = 0; i < 4; ++i) {
        SpawnLinked(&e, 0, {.routine = kMoveBeamMidBossShield, .kind = kAnimNone, .polarity = e.polarity,
                            .grace = e.grace, .x = e.x, .y = e.y, .speed = 0.3, .angle = i * 90.0});
        if (C_LaserObj* beam = LaserAt(OwnBeam(e, i * 90.0, 1.0, e.grace))) beam->angVel = turn;
      }
    }
  }
  if (e.age <= e.grace + 120) e.workReal = TurnAngle(e.workReal, Aim(e), 1);
  if (e.age < e.grace + 105) return;
  e.bright -= 5;
  e.scale += 0.04;
  e.noContact = true;
  if (e.bright < 1) e.vanish = true;
}

// A shield of BeamMidBoss circling it on a radius that opens to 100 and closes after its
// grace.
void BeamMidBossShield(C_ZakoObj& e) {
  if (e.age == 0) {
    e.untargetable = true;
    e.eraseBullets = true;
    e.itemCount = 10;
    if (const C_ZakoObj* l = Leader(e)) e.grace = l->grace;
    ShowAura(e, 0.3);
    e.Stop();  // the spawn speed is its turn per frame
    e.noContact = false;
  }
  if (FollowLeaderDeath(e)) return;
  if (e.age > e.grace) {
    e.moveValue -= 2;
    if (e.moveValue <= 0) {
      e.vanish = true;
      return;
    }
  } else {
    e.moveValue = std::min(100.0, e.moveValue + 2);
  }
  e.angle += e.speed;
  Circle(e, e.moveValue);
}

// A fairy that slows in and watches the player (moveParam 0), then dashes the way it
// last looked; its satellites (moveParam 1) sit 50 pixels out along that look.
void WatchAndDash(C_ZakoObj& e) {
  if (e.moveParam == 1) {
    if (e.age == 0) {
      ShowAura(e, 0.4);
      e.itemCount = 10;
      e.Stop();
      e.noContact = false;
    }
    if (FollowLeaderDeath(e)) return;
    const C_ZakoObj* l = Leader(e);
    if (l && l->alive) PlaceOnEllipse(e, l->x, l->y, 50, 1, l->workReal);
    return;
  }
  if (e.age == 0) e.noContact = false;
  DecelerateIn(e);
  if (e.age <= e.grace) e.workReal = Aim(e);
  else SetVelocity(e, e.workReal, 3);
}

// A column member. With moveParam set it is the solid core (radius 12); otherwise an
// untouchable erasing orb that dies with its leader. Both sink, then turn back at grace,
// dropping rice they do not erase themselves.
void SinkingColumn(C_ZakoObj& e) {
  if (e.age == 0) {
    e.noContact = false;
    if (e.moveParam != 0) {
      e.hitW = 12;
      e.hitH = 0;
    } else {
      ShowAura(e, 0.4);
      e.untargetable = true;
      e.eraseBullets = true;
      e.itemCount = 5;
    }
  }
  if (e.moveParam == 0 && FollowLeaderDeath(e)) return;
  if (e.age == 30) SetVelocity(e, 90, 1);
  if (e.age == e.grace) SetVelocity(e, -90, e.speed);
  if (!AtFrames(e, 30, kForever, 30)) return;
  if (Difficulty() == kZyukuren) OwnBullet(e, kImgRice, 0, 90, 3.0);
  if (Difficulty() == kKyouki) OwnBullet(e, kImgRice, 0, 90, 4.0);
}

// A turret that sprays balls everywhere, flanked by two children of the other colour
// (invisible, invincible until it dies): aimed bursts when it is Black, lasers when White.
// All three leave upwards at grace.
void SprayTurret(C_ZakoObj& e) {
  if (e.moveParam == 0) {
    if (e.age == 0) {
      ShowAura(e, 1);
      e.hp *= 3;
      PlaySe(e.x, kSeSplash);
      Particles(e, 30);
      e.Stop();
      e.angle = RandAngle();
      e.noContact = false;
      int other = 1 - e.polarity, param = e.polarity == kBlack ? 1 : 2;
      SpawnLinked(&e, 0, {.routine = kMoveSprayTurret, .kind = kAnimNone, .polarity = other, .grace = e.grace,
                          .moveParam = param, .x = e.x, .y = e.y, .speed = 3, .angle = 30});
      SpawnLinked(&e, 0, {.routine = kMoveSprayTurret, .kind = kAnimNone, .polarity = other, .grace = e.grace,
                          .moveParam = param, .x = e.x, .y = e.y, .speed = 3, .angle = 150});
    }
    if (e.age == e.grace) LeaveUp(e, 3);
    if (e.age < 60) return;
    for (int i = 0; i < 3; ++i) {
      double direction = Random(360);
      double speed = RandReal(4, 6);
      BulletFrom(e, kImgBulletS, direction, speed);
    }
    return;
  }
  if (e.age == 0) {
    e.itemCount = 15;
    e.killScore = 300;
    ShowAura(e, 0.5);
    e.noContact = false;
  }
  if (FollowLeaderDeath(e)) return;
  if (e.age == 60) e.Stop();
  if (e.age == e.grace) LeaveUp(e, 3);
  if (!RegularDifficulty()) return;
  int t = e.age - 50;
  if (e.moveParam == 1) {
    int gap = ByCategory(6, 6, 5);
    if (t >= 0 && t % 60 % gap == 0 && t % 60 / gap < ByCategory(1, 5, 8))
      SpreadFrom(e, kImgEllipse, 1, Aim(e), 0, 5.0);
  } else if (AtFrames(e, 50, kForever, 60)) {
    ShootLaser({.polarity = e.polarity, .thick = true, .x = e.x, .y = e.y, .angle = Aim(e),
                .speed = ByCategory(5.0, 6.0, 7.0), .homing = ByCategory(0, 60, 60)});
  }
}

}  // namespace

void RegisterFormationRoutines(ZakoRoutineList& t) {
  t[kMoveFormation] = Formation;
  t[kMoveCircleHost] = CircleHost;
  t[kMoveBeamGatherer] = BeamGatherer;
  t[kMoveShield] = Shield;
  t[kMoveBeamMidBoss] = BeamMidBoss;
  t[kMoveBeamMidBossShield] = BeamMidBossShield;
  t[kMoveWatchAndDash] = WatchAndDash;
  t[kMoveSinkingColumn] = SinkingColumn;
  t[kMoveSprayTurret] = SprayTurret;
}

}  // namespace qv::routines
