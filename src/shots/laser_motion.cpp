// The laser motions: the four heads and their trail segments, beams and their pieces.
#include <cmath>

#include "assets/registry.h"
#include "effects/effects.h"
#include "objects/game_math.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "objects/steer.h"
#include "player/player.h"
#include "shots/laser.h"
#include "shots/laser_internal.h"
#include "sound/sound.h"

namespace qv {

namespace {

constexpr double kPieceSpacing = 24;  // pixels between beam pieces

void AimVelocity(C_LaserObj& l) {
  l.vx = Cos(l.angle * kDegToRad) * l.speed;
  l.vy = Sin(l.angle * kDegToRad) * l.speed;
}

// A new piece with its maker's look, following the maker's position and angle.
C_LaserObj* MakePiece(C_LaserObj& maker, double speed) {
  int slot = laserPool.TakeFreeSlot();
  if (slot < 0) return nullptr;
  C_LaserObj& p = laserPool.objects[size_t(slot)];
  SetupObj(p, maker.imageId, maker.polarity, slot, maker.alpha, maker.blendMode, maker.x, maker.y,
           maker.angle, speed, maker.scale);
  p.head = &maker;
  p.headIndex = maker.index;
  p.followX = &maker.x;
  p.followY = &maker.y;
  p.angleSource = &maker.angle;
  p.fading = maker.fading;
  p.keepWhenAbsorbed = maker.keepWhenAbsorbed;
  p.segmentStep = maker.segmentStep;
  p.fadeStep = maker.fadeStep;
  p.layer = kLayerLasers;
  p.absorbGain = 3;
  ObjList_Push(&p);
  return &p;
}

void DropSegment(C_LaserObj& head) {
  C_LaserObj* s = MakePiece(head, head.speed);
  if (!s) return;
  const ImageEntry& image = assets.images[kImgLaser];
  s->scale = 0.5;
  s->imageId = kImgLaser;
  s->hitW = int(0.5 * image.hitW);
  s->hitH = int(0.5 * image.hitH);
  s->absorbGain = 0;
  s->grace = head.segmentLife;
  s->drawRoutine = LaserDraw::Thin;
  s->motion = LaserMotion::TrailSegment;
}

// Every head ends with this: a segment at its rhythm, the move, the touch passed on to
// the trail, and the fade once it has left the field.
void HeadTail(C_LaserObj& h) {
  if (h.segmentInterval > 0 && h.age % h.segmentInterval == 0) DropSegment(h);
  h.x += h.vx;
  h.y += h.vy;
  if (h.hit != 0) h.headHit = 999;
  if (IsOffField(h, 1) && h.grace < h.segmentLife + h.age) h.fading = true;
}

bool MoveHomingHead(C_LaserObj& h) {
  bool killed = RunDueEvents(h);
  h.speed += h.accel;
  AimVelocity(h);
  if (h.age <= h.grace) TurnToward(h, player.x, player.y, 5);
  HeadTail(h);
  return killed;
}

bool MoveTurningHead(C_LaserObj& h) {
  bool killed = RunDueEvents(h);
  if (h.angVel != 0) {
    h.angle += h.angVel;
    AimVelocity(h);
  }
  HeadTail(h);
  return killed;
}

// grace holds the half-period: the swing turns back every grace frames.
void MoveSwingingHead(C_LaserObj& h) {
  if (h.age > 0 && h.grace != 0 && h.age % h.grace == 0) h.angVel = -h.angVel;
  h.angle += h.angVel;
  h.speed += h.accel;
  AimVelocity(h);
  HeadTail(h);
}

// Two steps a frame at the same age, each turning towards the player by a limit that
// opens up after age 10.
void MoveWeavingHead(C_LaserObj& h) {
  for (int step = 0; step < 2; ++step) {
    if (h.age <= h.grace) TurnToward(h, player.x, player.y, h.age <= 10 ? 1 : h.age - 10);
    HeadTail(h);
  }
}

// A segment stays where it was dropped, fades after its life and stops colliding at alpha
// 80; the head's touch takes the whole trail with it.
void MoveTrailSegment(C_LaserObj& s) {
  if (s.age >= s.grace) s.alpha -= s.fadeStep;
  if (s.alpha <= 80) s.hitW = s.hitH = 0;
  const C_LaserObj* head = s.head ? LaserAt(s.headIndex) : nullptr;
  if (head && head->headHit != 0) s.hit += 1;
  if (IsOffField(s, 1) && s.age > s.grace) s.alive = false;
}

void EmitPieces(C_LaserObj& b) {
  if (b.rigid == 0) {
    C_LaserObj* p = MakePiece(b, kPieceSpacing);
    if (!p) return;
    p->age = 1;
    p->absorbGain = 1;
    p->pushes = true;
    p->drawRoutine = LaserDraw::Thin;
    p->motion = LaserMotion::StreamPiece;
    return;
  }
  for (int k = 1; k <= b.segmentStep; ++k) {
    C_LaserObj* p = MakePiece(b, b.speed);
    if (!p) return;
    p->age = k;
    p->absorbGain = 1;
    p->pushes = true;
    p->drawRoutine = LaserDraw::Thin;
    p->motion = LaserMotion::RigidPiece;
  }
}

// Warm-up with its glow, the firing, the pieces and the narrowing at the end, the owner's
// death, and the angle it follows.
bool BeamStep(C_LaserObj& b) {
  bool killed = RunDueEvents(b);
  if (b.age < b.segmentLife && b.age == 0 && b.chargeGlow) {
    ChargeDir(b.segmentLife, b.Position(), 2, b.angle, b.colour);
  }
  if (b.age == b.segmentLife) {
    if (b.fireSound) PlaySe(400, kSeBeam);
    Ripple(10, b.x, b.y, 0.3);
  }
  if (b.age >= b.segmentLife && b.age < b.grace && !b.fading) {
    EmitPieces(b);
    if (b.age > b.grace - 10 && b.scale > 0) b.scale -= b.width / 10;
  }
  if (b.age >= b.grace) b.fading = true;
  if (b.ownerAlive && !*b.ownerAlive) b.fading = true;
  b.angle = (b.angleSource ? *b.angleSource : b.angle) + b.angVel;
  return killed;
}

bool MoveStraightBeam(C_LaserObj& b) {
  b.x += b.vx;
  b.y += b.vy;
  return BeamStep(b);
}

bool MoveAttachedBeam(C_LaserObj& b) {
  b.x = b.FollowedX() + b.vx;
  b.y = b.FollowedY() + b.vy;
  return BeamStep(b);
}

void MoveStreamPiece(C_LaserObj& p) {
  p.x += p.vx;
  p.y += p.vy;
  if (IsOffField(p, 2) && p.age > p.grace) p.alive = false;
}

// 24 pixels per age along the beam's angle from the beam's origin; the piece ages by
// segmentStep a frame with the update's own step, so the line grows 24 x segmentStep.
void MoveRigidPiece(C_LaserObj& p) {
  double a = p.angleSource ? *p.angleSource : p.angle;
  double distance = kPieceSpacing * p.age;
  p.x = p.FollowedX() + Cos(a * kDegToRad) * distance;
  p.y = p.FollowedY() + Sin(a * kDegToRad) * distance;
  p.angle = a;
  if (IsOffField(p, 2) && p.age > p.grace) p.alive = false;
  p.age += p.segmentStep - 1;
}

}  // namespace

bool RunLaserMotion(C_LaserObj& l) {
  switch (l.motion) {
    case LaserMotion::None: break;
    case LaserMotion::HomingHead: return MoveHomingHead(l);
    case LaserMotion::TurningHead: return MoveTurningHead(l);
    case LaserMotion::SwingingHead: MoveSwingingHead(l); break;
    case LaserMotion::WeavingHead: MoveWeavingHead(l); break;
    case LaserMotion::TrailSegment: MoveTrailSegment(l); break;
    case LaserMotion::StraightBeam: return MoveStraightBeam(l);
    case LaserMotion::AttachedBeam: return MoveAttachedBeam(l);
    case LaserMotion::StreamPiece: MoveStreamPiece(l); break;
    case LaserMotion::RigidPiece: MoveRigidPiece(l); break;
  }
  return false;
}

}  // namespace qv
