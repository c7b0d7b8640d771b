// What the behaviour routine families share: the firing shorthands (from the enemy, in its
// polarity), entrances and exits, circling, explosions, boss emitters, children, and the
// registration of each family into the routine table by number.
#pragma once
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/obj_routines.h"
#include "persist/game_kinds.h"

namespace qv::routines {

// The running difficulty: kSyosin, kZyukuren or kKyouki; the others fire nothing where a
// routine's fire depends on the difficulty.
int Difficulty();
bool RegularDifficulty();

// Degrees from the enemy to the player.
double Aim(const C_ZakoObj& e);
// Nothing is born within this reach of the ship: it could not be seen coming.
constexpr double kNoFireReach = 60;
// The ship's step a frame at full speed.
constexpr double kShipStep = 5;
// The first step of the fastest ordinary shots.
constexpr double kFastShotStep = 5;
// An enemy decides before the ship makes this frame's step, and its shot is first seen after
// its own first step: it holds its fire that much farther out.
constexpr double kHoldReach = kNoFireReach + kShipStep + kFastShotStep;
// Those that fly past the ship's posts, and fast throws, hold their fire a little farther
// out: the reach, the shot's first step and the ship's fast step for a few frames beyond it.
constexpr double kPassingHoldReach = 80;
// Whether the ship is within `reach` of the enemy, so that it holds its fire.
bool ShipTooClose(const C_ZakoObj& e, double reach = kHoldReach);
// The programme turret's orbs that burst short of the ship (its move parameter).
constexpr int kBurstShortOfShip = 4;
// Velocity `speed` along `angle` degrees (angle and speed fields untouched).
void SetVelocity(C_ZakoObj& e, double angle, double speed);
// Leaves upwards at s.
void LeaveUp(C_ZakoObj& e, double s);
// Ages 0..60: loses a 60th of the spawn speed a frame along its angle; stops at 60.
void DecelerateIn(C_ZakoObj& e);

// One bullet, a spread or a ring fired from the enemy in its polarity (grace 30, fade-in 15).
int BulletFrom(const C_ZakoObj& e, int kind, double angle, double speed);
void SpreadFrom(const C_ZakoObj& e, int kind, double count, double angle, double spread, double speed);
void RingFrom(const C_ZakoObj& e, int kind, double count, double angle, double speed);
// A still bullet the enemy itself does not erase (it carries the enemy as its owner).
int OwnBullet(const C_ZakoObj& e, int kind, int fadeIn, double angle, double speed);
// A beam riding on the enemy that fades when the enemy dies.
int OwnBeam(const C_ZakoObj& e, double angle, double width, int duration);

// The death effect, then gone at the end of this update without reward.
void Explode(C_ZakoObj& e);
// A boss emitter's rule, run first every frame: invisible, contact kept, and gone as soon
// as boss slot 0 is empty or out of hit points. True when it has gone.
bool BossEmitterGone(C_ZakoObj& e);
// n fading shards of the laser picture around the enemy, in its colour.
void Particles(const C_ZakoObj& e, int n);
// One shard of a boss emitter's gathering: White in row 0 added; Black in `blackRow`
// subtracted (the dark row for EmitterPost) or added (its own row for the other emitters).
void EmitterShard(const C_ZakoObj& e, double speed, double scale, bool ownRow);

// SpawnZako followed by LinkToLeader(child, leader); the slot or -1.
int SpawnLinked(C_ZakoObj* leader, int group, const ZakoSpawn& z);
// The centre a follower circles: its leader's position while that lives, afterwards the
// last one seen (kept in moveFromX/Y, which circling followers never move by).
FieldPoint FollowCentre(C_ZakoObj& e);
// The enemy at (cx + cos(a) r, cy + sin(a) r yFactor): a circle for factor 1, else the
// flattened or stretched orbits several routines ride.
void PlaceOnEllipse(C_ZakoObj& e, double cx, double cy, double r, double yFactor, double angle);
// `from` turned towards `to` by at most `step` degrees, the short way round.
double TurnAngle(double from, double to, double step);

// A mid-boss's polarity switch: the body cross-fades and so does the portrait.
void SwitchZakoPolarity(C_ZakoObj& e);
// The portrait indicator shows system picture `id` in `colour`, cross-fading from the last.
void ShowPortrait(int mode, int id, int colour);
// Back to the player's own portrait.
void PortraitToPlayer();

// Each family fills the entries of the numbers it has.
void RegisterApproachRoutines(ZakoRoutineList& t);
void RegisterOrbitRoutines(ZakoRoutineList& t);
void RegisterFormationRoutines(ZakoRoutineList& t);
void RegisterEmitterRoutines(ZakoRoutineList& t);
void RegisterTurretRoutines(ZakoRoutineList& t);
void RegisterMidBossRoutines(ZakoRoutineList& t);
void RegisterFamiliarRoutines(ZakoRoutineList& t);
void RegisterSatelliteRoutines(ZakoRoutineList& t);
void RegisterSakuraRoutines(ZakoRoutineList& t);

}  // namespace qv::routines
