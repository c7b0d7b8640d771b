// Lasers: many small pieces of one pool. A head flies like a bullet (homing, turning,
// swinging or weaving) and drops a trail of segments; a beam shows a warning line, then
// emits pieces every frame that stream out or form a rigid line turning with it. The hit
// sweeps read alive, polarity, position, hit size, pushes and angle, and mark hit and
// noReward (absorbed by an eraser).
#pragma once
#include <vector>

#include "objects/obj_base.h"
#include "shots/bullet_events.h"
#include "shots/shot_pool.h"

namespace qv {

enum class LaserMotion : int {
  None,          // SpawnLaser's; the caller sets a motion
  HomingHead,    // ShootLaser
  TurningHead,   // ShootLaserCurved, ShootLaserTimed
  SwingingHead,  // ShootLaserSwing
  WeavingHead,   // ShootLaserWave
  TrailSegment,
  StraightBeam,  // SpawnBeam
  AttachedBeam,  // AttachBeam
  StreamPiece,
  RigidPiece,
};
enum class LaserDraw : int { Plain, Thin, Beam };

class C_LaserObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("followedAngle", angleSource ? *angleSource : angle);
    v("width", width);
    v("fadeStep", fadeStep);
    v("segmentInterval", segmentInterval);
    v("pushes", pushes);
    v("absorbGain", absorbGain);
    v("segmentLife", segmentLife);
    v("chargeGlow", chargeGlow);
    v("fireSound", fireSound);
    v("headIndex", headIndex);
    v("headHit", headHit);
    v("fading", fading);
    v("noReward", noReward);
    v("keepWhenAbsorbed", keepWhenAbsorbed);
    v("segmentStep", segmentStep);
    v("events", events);
    v("hasHead", head != nullptr);
    v("rigid", rigid);
    v("motion", motion);
    v("drawRoutine", drawRoutine);
  }
  template <class F>
  void Links(F& fix) {
    C_ObjBase::Links(fix);
    fix(angleSource);
    fix(head);
  }

  const double* angleSource = nullptr;  // the angle a beam or rigid piece follows; null = own
  double width = 0;                     // a beam narrows by width / 10 per frame at its end
  int fadeStep = 10;                    // alpha a trail segment loses per frame after its life
  int segmentInterval = 0;              // frames between two trail segments of a head
  bool pushes = false;                  // absorbing it pushes the player along its angle
  int absorbGain = 0;                   // gauge points paid when absorbed; 0 = no reward
  int segmentLife = 0;                  // head: life of its segments; beam: warm-up frames
  bool chargeGlow = false;              // beam: a directed charge glow through the warm-up
  bool fireSound = false;               // beam: sound 4 when it fires
  int headIndex = -1;                   // segment or piece: the slot of its maker
  int headHit = 0;                      // head: 999 once touched; its segments read it
  bool fading = false;
  bool noReward = false;  // absorbed by an eraser: pays nothing
  bool keepWhenAbsorbed = false;
  int segmentStep = 1;  // rigid beam: pieces per frame, and age gained per frame by each
  std::vector<BulletEvent> events;
  C_LaserObj* head = nullptr;  // segment or piece: its maker
  int rigid = 0;               // beam: 0 streaming pieces, 1 a rigid line
  LaserMotion motion = LaserMotion::None;
  LaserDraw drawRoutine = LaserDraw::Plain;
};

class C_Laser : public ShotPool<C_LaserObj, 1500> {};
extern C_Laser laserPool;

// Frames between two trail segments of a head of this speed (truncated): 1 -> 15, 2 -> 6,
// 3 -> 4, 4 -> 3, 5..8 -> 2, anything else 1. Keeps the segments 10 to 16 pixels apart.
int SegmentInterval(double speed);

// Spawn operations: each returns the slot, or -1 when the pool is full (nothing else
// happens then).
// Laser.png at scale `width`, additive, layer 10, plain draw; the caller sets the motion.
int SpawnLaser(double x, double y, double angle, double speed, double width, int polarity);
// A fixed beam lasting `duration` frames, sounding as it fires when asked; a row with
// designated initialisers.
struct BeamShot {
  double x = 0, y = 0;
  double angle = 0, width = 0;
  int polarity = 0;
  int duration = 0;
  bool fireSound = false;
};
int SpawnBeam(const BeamShot& beam);
// A beam riding on a followed position, with its fire sound.
int AttachBeam(double angle, double width, int polarity, int duration, PosRef followed);
// A homing head (thick: plain draw at 1.5, else thin at 0.5) that homes for `homing` frames,
// pushes and pays 30; a row with designated initialisers.
struct LaserShot {
  int polarity = 0;
  bool thick = false;
  double x = 0, y = 0;
  double angle = 0, speed = 0;
  int homing = 0;
};
int ShootLaser(const LaserShot& shot);
// A head that turns by its angular velocity instead of homing.
int ShootLaserCurved(double x, double y, double angle, double speed, int polarity, bool thick);
// A thick turning head playing a copy of registry timeline `id`.
int ShootLaserTimed(int id, double x, double y, double angle, double speed, int polarity);
// A head sweeping 180 degrees across `angle` and back at `swingRate` degrees per frame, its
// trail segments lasting `trailLife` frames; a row with designated initialisers.
struct LaserSwing {
  int polarity = 0;
  bool thick = false;
  double x = 0, y = 0;
  double angle = 0, swingRate = 0, speed = 0;
  int trailLife = 0;
};
int ShootLaserSwing(const LaserSwing& swing);
// A thin head weaving towards the player for 45 frames; no push.
int ShootLaserWave(int polarity, bool noReward, double x, double y, double angle, double speed);

// Set-up operations on a slot obtained above; a slot outside 0..1499 is ignored.
void SetLaserWarmup(int slot, int frames, bool glow);
void SetLaserRigid(int slot);
void SetLaserAngleSource(int slot, const double* angle);
// The beam fades once this flag is false.
void SetLaserOwner(int slot, const LiveFlag* alive);
// knife.png instead of Laser.png, with its hit size at the laser's scale.
void SetLaserKnife(int slot);
// Gives a SpawnLaser laser the settings of ShootLaser's homing head (interval from its
// speed, push, reward 30, segment life 1) homing for `grace` frames; the draw is kept.
void SetLaserHoming(int slot, int grace);
void LaserAddAngVel(int slot, int frame, double value);
void LaserAddAngle(int slot, double value);     // at frame 120; 999 aims at the player then
void LaserAddPolarity(int slot, int polarity);  // at frame 120

// The beams' width flicker, a scale of 0.90..1.10 the frame loop draws anew every frame.
extern double laserFlicker;

// Every laser starts fading.
void CancelLasers();
// The laser in a slot, or null outside the pool.
C_LaserObj* LaserAt(int slot);

}  // namespace qv
