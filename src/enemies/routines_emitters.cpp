// Boss emitters: invisible points a boss scatters over the field that gather light, flash a
// contracting ring and burst into a ring of bullets; mines that wait for the player; and
// the emitter of a slowly sweeping beam. All of them go as soon as the boss does.
#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "objects/hit_test.h"
#include "persist/random.h"
#include "player/player.h"
#include "shots/laser.h"
#include "sound/sound.h"

namespace qv::routines {

namespace {

// The six posts of EmitterPost, by moveParam.
constexpr FieldPoint kPosts[6] = {{570, 150}, {570, 430}, {390, 540}, {210, 430}, {210, 150}, {390, 40}};

bool OutsideBox(const C_ZakoObj& e) { return e.x < 200 || e.x > 600 || e.y < 30 || e.y > 570; }

// The gathering and burst every boss emitter shares: shards until `at` + 15, the
// contracting ring at `at`, then at `at` + 30 the burst, its bang, and gone.
template <class BurstFn>
void GatherAndBurst(C_ZakoObj& e, int at, double shardSpeed, double shardScale, bool ownRow, BurstFn burst) {
  if (e.age <= at + 15) EmitterShard(e, shardSpeed, shardScale, ownRow);
  if (e.age == at) RippleIn(30, e.Position(), shardScale);
  if (e.age != at + 30) return;
  burst();
  PlaySe(e.x, kSeKillOther);
  e.vanish = true;
}

void FireBurstRing(C_ZakoObj& e, double count, double angle) {
  if (RegularDifficulty()) RingFrom(e, kImgBulletM, count, angle, 3.0);
}

// Flies to one of six posts round the field (moveParam 0..5, each coordinate up to 20
// further), gathers light and bursts at a random frame 75..120.
void EmitterPost(C_ZakoObj& e) {
  if (BossEmitterGone(e)) return;
  if (e.age == 0) {
    const FieldPoint& post = kPosts[size_t(std::clamp(e.moveParam, 0, 5))];
    int oy = Random(20);
    int ox = Random(20);
    e.MoveTo(30, post.x + ox, post.y + oy);
    e.moveParam = Random(45) + 75;
  }
  if (e.age == 30) e.Stop();
  GatherAndBurst(e, e.moveParam, 7, 3, false, [&] { FireBurstRing(e, ByCategory(6, 12, 24), 0); });
}

// Flies on its spawn velocity and bursts after 30..90 frames, or at once where it first
// leaves the box x 200..600, y 30..570.
void EmitterFlight(C_ZakoObj& e) {
  if (BossEmitterGone(e)) return;
  if (e.age == 0) e.workInt = Random(60) + 30;
  if (OutsideBox(e) && e.age < e.workInt + 30) {
    e.Stop();
    e.age = e.workInt + 30;
  }
  GatherAndBurst(e, e.workInt, 5, 2, true, [&] { FireBurstRing(e, ByCategory(6, 12, 24), 0); });
}

// As EmitterFlight but falling, later (60..90), and with a ring of moveParam bullets at
// moveValue.
void EmitterFall(C_ZakoObj& e) {
  if (BossEmitterGone(e)) return;
  if (e.age == 0) e.workInt = Random(30) + 60;
  if (!e.workFlag) {
    e.vy += 0.1;
    if (OutsideBox(e)) {
      e.workFlag = true;
      e.Stop();
      e.age = e.workInt + 30;
    }
  }
  GatherAndBurst(e, e.workInt, 5, 2, true, [&] { RingFrom(e, kImgBulletM, e.moveParam, 0, e.moveValue); });
}

// An invisible mine that sinks until it rests at the box edge and goes off 30 frames
// after the player first touches it, in a ring aimed at the player.
void EmitterMine(C_ZakoObj& e) {
  if (BossEmitterGone(e)) return;
  if (e.age == 0) {
    e.workInt = kForever;
    e.hitW = 30;
    e.hitH = 0;
  }
  if (!e.workFlag) {
    e.vy += 0.1;
    if (OutsideBox(e)) {
      e.workFlag = true;
      e.Stop();
    }
  }
  if (e.workInt == kForever && player.alive && HitTest(e, player)) e.workInt = e.age;
  if (e.workInt == kForever) return;
  GatherAndBurst(e, e.workInt, 5, 2, true, [&] { FireBurstRing(e, ByCategory(6, 9, 18), Aim(e)); });
}

// A beam emitter placed at (spawn speed, spawn angle) while its leader runs its sweep: from
// 90 a beam along moveValue, and from 150 the emitter bobs while the beam turns.
void SweepBeamEmitter(C_ZakoObj& e) {
  constexpr int kLeaderSweep = 2;  // the leader's routine the beam belongs to
  if (BossEmitterGone(e)) return;
  const C_ZakoObj* l = Leader(e);
  if (!l || l->routineNo != kLeaderSweep) {
    e.vanish = true;
    return;
  }
  if (e.age == 0) {
    e.Stop();
    e.x = e.speed;
    e.y = e.angle;
  }
  if (e.age == 90) SetLaserAngleSource(OwnBeam(e, e.moveValue, 1.0, kForever), &e.moveValue);
  if (e.age < 150) return;
  e.vy = Sin(e.moveValue * kDegToRad);
  e.moveValue += 0.75;
}

}  // namespace

void RegisterEmitterRoutines(ZakoRoutineList& t) {
  t[kMoveEmitterPost] = EmitterPost;
  t[kMoveEmitterFlight] = EmitterFlight;
  t[kMoveEmitterFall] = EmitterFall;
  t[kMoveEmitterMine] = EmitterMine;
  t[kMoveSweepBeamEmitter] = SweepBeamEmitter;
}

}  // namespace qv::routines
