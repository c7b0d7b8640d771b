// The operations that make lasers and the set-up operations routines apply to them.
#include <cmath>

#include "assets/registry.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "sound/sound.h"

namespace qv {

namespace {

// The settings of ShootLaser's homing head, shared with heads routines build themselves.
void MakeHoming(C_LaserObj& l, int grace) {
  // The trail rhythm is worked out once, from the speed held now, so the speed must be set first;
  // a later change leaves the rhythm alone.
  l.segmentInterval = SegmentInterval(l.speed);
  l.pushes = true;
  l.grace = grace;
  l.absorbGain = 30;
  l.segmentLife = 1;
  l.motion = LaserMotion::HomingHead;
}

// 180 / v truncated: the swing's half-period. A rate of 0 (or one so small that the
// half-period leaves the integer range) never turns back.
int SwingHalfPeriod(double rate) {
  // The sign is kept: -4 gives -45, which the swing's remainder test treats like 45. A rate of 7
  // gives 25.7, cut to 25 frames. A rate of 0 gives an infinity, which fails the range test and
  // becomes 0.
  double half = 180 / rate;
  return std::fabs(half) < 2147483647.0 ? int(half) : 0;
}

}  // namespace

int SpawnLaser(double x, double y, double angle, double speed, double width, int polarity) {
  int slot = laserPool.TakeFreeSlot();
  if (slot < 0) return -1;
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  SetupObj(l, kImgLaser, polarity, slot, 255, plat::kBlendAdd, x, y, angle, speed, width);
  l.width = width;
  l.layer = kLayerLasers;
  l.drawRoutine = LaserDraw::Plain;
  ObjList_Push(&l);
  return slot;
}

int SpawnBeam(const BeamShot& beam) {
  int slot = SpawnLaser(beam.x, beam.y, beam.angle, 0, beam.width, beam.polarity);
  if (slot < 0) return -1;
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  l.fireSound = beam.fireSound;
  l.grace = beam.duration;
  l.hitW = 0;  // the origin never collides; its pieces do
  l.motion = LaserMotion::StraightBeam;
  l.drawRoutine = LaserDraw::Beam;
  return slot;
}

int AttachBeam(double angle, double width, int polarity, int duration, PosRef followed) {
  // Without a followed position the beam stays where it is.
  double x = followed.x ? *followed.x : 0, y = followed.y ? *followed.y : 0;
  int slot = SpawnBeam({.x = x, .y = y, .angle = angle, .width = width, .polarity = polarity, .duration = duration,
                        .fireSound = true});
  if (slot < 0) return -1;
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  l.followX = followed.x;
  l.followY = followed.y;
  l.motion = LaserMotion::AttachedBeam;
  l.Stop();
  return slot;
}

int ShootLaser(const LaserShot& shot) {
  int slot = SpawnLaser(shot.x, shot.y, shot.angle, shot.speed, shot.thick ? 1.5 : 0.5, shot.polarity);
  if (slot < 0) return -1;
  PlaySe(400, kSeLaser);
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  MakeHoming(l, shot.homing);
  l.drawRoutine = shot.thick ? LaserDraw::Plain : LaserDraw::Thin;
  return slot;
}

int ShootLaserCurved(double x, double y, double angle, double speed, int polarity, bool thick) {
  int slot = ShootLaser({.polarity = polarity, .thick = thick, .x = x, .y = y, .angle = angle, .speed = speed,
                         .homing = 120});
  if (slot >= 0) laserPool.objects[size_t(slot)].motion = LaserMotion::TurningHead;
  return slot;
}

int ShootLaserTimed(int id, double x, double y, double angle, double speed, int polarity) {
  int slot = ShootLaser({.polarity = polarity, .thick = true, .x = x, .y = y, .angle = angle, .speed = speed,
                         .homing = 120});
  if (slot < 0) return -1;
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  l.motion = LaserMotion::TurningHead;
  CopyTimeline(id, l.events);
  return slot;
}

int ShootLaserSwing(const LaserSwing& swing) {
  double start = swing.swingRate < 0 ? swing.angle + 90 : swing.angle - 90;
  int slot = ShootLaser({.polarity = swing.polarity, .thick = swing.thick, .x = swing.x, .y = swing.y, .angle = start,
                         .speed = swing.speed, .homing = 120});
  if (slot < 0) return -1;
  PlaySe(400, kSeLaser);
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  l.vx = l.vx / 2;
  l.vy = l.vy / 2;
  l.x += l.vx;
  l.y += l.vy;
  l.grace = SwingHalfPeriod(swing.swingRate);
  l.angVel = swing.swingRate;
  l.segmentLife = swing.trailLife;
  l.motion = LaserMotion::SwingingHead;
  return slot;
}

int ShootLaserWave(int polarity, bool noReward, double x, double y, double angle, double speed) {
  int slot = SpawnLaser(x, y, angle, speed, 0.3, polarity);
  if (slot < 0) return -1;
  PlaySe(400, kSeLaser);
  C_LaserObj& l = laserPool.objects[size_t(slot)];
  l.segmentInterval = SegmentInterval(speed);
  l.pushes = false;
  l.grace = 45;
  l.absorbGain = noReward ? 0 : 30;
  l.segmentLife = 0;
  // Segments copy this step, and with a life of 0 they fade at once: from alpha 255, seven steps
  // reach 80, where they stop colliding, and eleven end them.
  l.fadeStep = 25;
  l.motion = LaserMotion::WeavingHead;
  l.drawRoutine = LaserDraw::Thin;
  return slot;
}

void SetLaserWarmup(int slot, int frames, bool glow) {
  if (C_LaserObj* l = LaserAt(slot)) {
    // Set this before the beam's first update, because BeamStep starts the glow at age 0 and at no
    // later age.
    l->segmentLife = frames;
    l->chargeGlow = glow;
  }
}

void SetLaserRigid(int slot) {
  if (C_LaserObj* l = LaserAt(slot)) l->rigid = 1;
}

void SetLaserAngleSource(int slot, const double* angle) {
  // The pointer is read every frame, so its target must outlive the beam and its pieces. With a
  // source, angVel is a fixed offset from it; without one, it adds up frame by frame.
  if (C_LaserObj* l = LaserAt(slot)) l->angleSource = angle;
}

void SetLaserOwner(int slot, const LiveFlag* alive) {
  if (C_LaserObj* l = LaserAt(slot)) l->ownerAlive = alive;
}

void SetLaserKnife(int slot) {
  C_LaserObj* l = LaserAt(slot);
  if (!l) return;
  const ImageEntry& knife = assets.images[kImgKnife];
  l->imageId = kImgKnife;
  l->hitW = int(knife.hitW * l->scale);
  l->hitH = int(knife.hitH * l->scale);
}

void SetLaserHoming(int slot, int grace) {
  if (C_LaserObj* l = LaserAt(slot)) MakeHoming(*l, grace);
}

void LaserAddAngVel(int slot, int frame, double value) {
  // An event fires when its frame equals the age, so one added for a past age never does. Swinging
  // and weaving heads do not run their events.
  if (C_LaserObj* l = LaserAt(slot)) l->events.push_back(ValueEvent(kSetAngVel, frame, value));
}

void LaserAddAngle(int slot, double value) {
  if (C_LaserObj* l = LaserAt(slot)) l->events.push_back(ValueEvent(kSetAngle, 120, value));
}

void LaserAddPolarity(int slot, int polarity) {
  if (C_LaserObj* l = LaserAt(slot)) l->events.push_back(PolarityEvent(120, polarity));
}

}  // namespace qv
