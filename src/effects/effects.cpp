/*
 * Builds short-lived pictures in one shared pool and steps them frame by frame. A constructor
 * claims a slot, puts the object on the object list and stores the numbers its motion will read;
 * after that Update runs the chosen motion and Draw the chosen picture until the effect ends.
 * Fields such as speed, spread and alphaStep mean different things to different motions, so a
 * constructor and the motion it selects have to be changed together. When the pool is full the
 * picture is simply left out.
 */
#include "effects/effects.h"

#include "assets/asset_ids.h"
#include "effects/effects_internal.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "sound/sound.h"

namespace qv {

C_Effect effectPool;

namespace {

int BlendForColour(int colour) { return colour == kLaserDarkRow ? plat::kBlendSub : plat::kBlendAdd; }

// There is no range check: a slot of -1 would become a huge index, so constructors test for slot <
// 0 before they come here.
C_EffectObj& At(int slot) { return effectPool.objects[size_t(slot)]; }

// Keeps pointers, not a copy, so the effect tracks a moving target; the coordinates must stay
// valid for as long as the effect runs.
void Follow(C_EffectObj& e, PosRef p) {
  e.followX = p.x;
  e.followY = p.y;
}

struct ChargeLook {
  double scale, speed, scaleX, scaleY;
};
// By size 1..4; other sizes keep the plain picture and no sparks' reach.
ChargeLook ChargeLookOf(int size) {
  switch (size) {
    case 1: return {1.0, 100, 1.0, 0.5};
    case 2: return {1.5, 150, 1.5, 0.75};
    case 3: return {1.8, 200, 1.8, 0.9};
    case 4: return {2.0, 250, 2.0, 1.2};
    default: return {1.0, 0, 1.0, 1.0};
  }
}

int MakeCharge(int n, PosRef followed, int size, int colour, double direction, double spread) {
  int slot = CreateEffect(255, kImgLaser, BlendForColour(colour), *followed.x, *followed.y, 0, 0, 1.0, colour);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  Follow(e, followed);
  e.grace = n;
  e.angle = direction;
  e.baseAngle = direction;
  e.spread = spread;
  ChargeLook look = ChargeLookOf(size);
  e.scale = look.scale;
  // Not a motion, as the glow was created with speed 0: MoveCharge reads this as the reach of its
  // sparks.
  e.speed = look.speed;
  e.scaleX = look.scaleX;
  e.scaleY = look.scaleY;
  e.motion = EffectMotion::Charge;
  e.drawRoutine = EffectDraw::Grow;
  return slot;
}

}  // namespace

// Constructors set only the fields their own motion needs, so the rest must start neutral:
// LaserShard never sets spinStep, yet MoveFadeShrink adds it every frame.
void C_EffectObj::Init() {
  ResetBase();
  baseAngle = spread = scaleStep = alphaStep = radiusStep = spinStep = 0;
  scaleX = scaleY = 1.0;
  sparkTail = 30;
  motion = EffectMotion::None;
  drawRoutine = EffectDraw::Plain;
}

bool C_EffectObj::Update() {
  RunEffectMotion(*this);
  // Leaving the field counts only after the grace, so a spark that starts outside can still fly
  // in. The age rises last, so a motion sees age 0 on its first run.
  if (IsOffField(*this, 1) && age > grace) alive = false;
  age += 1;
  return alive;
}

void C_EffectObj::Draw() { RunEffectDraw(*this); }

int CreateEffect(int alpha, int imageId, int blendMode, double x, double y, double angle, double speed,
                 double scale, int colour) {
  int slot = effectPool.FindFree();
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  SetupObj(e, imageId, colour, slot, alpha, blendMode, x, y, angle, speed, scale);
  e.layer = kLayerEffects;
  e.drawRoutine = EffectDraw::Plain;
  ObjList_Push(&e);
  return slot;
}

int FadeImage(int n, int imageId, int blendMode, double x, double y, double angle, double speed, double scale,
              int colour) {
  // Lengths below one frame would divide by zero: they count as one frame, here and below.
  if (n < 1) n = 1;
  int slot = CreateEffect(255, imageId, blendMode, x, y, angle, speed, scale, colour);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  // Whole-number division: n = 30 gives -8 a frame, which leaves alpha at 15 after 30 frames, and
  // it is the scale reaching zero that ends the effect. Above n = 255 the step is 0 and the
  // picture only shrinks.
  e.alphaStep = -255 / n;
  e.scaleStep = -(scale / n);
  e.motion = EffectMotion::FadeShrink;
  return slot;
}

int LaserShard(int n, double x, double y, double angle, double speed, double scale, int colour) {
  return FadeImage(n, kImgLaser, BlendForColour(colour), x, y, angle, speed, scale, colour);
}

int Ripple(double a, double x, double y, double g) {
  int slot = CreateEffect(255, kImgRipple, plat::kBlendAdd, x, y, 0, 0, 0, 0);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  e.scaleStep = g;
  // Stored positive, as MoveRipple subtracts it. It must be at least 1, because a smaller step
  // truncates to 0 and the ring would never fade out.
  e.alphaStep = a;
  e.motion = EffectMotion::Ripple;
  return slot;
}

int RippleIn(int n, PosRef followed, double startScale) {
  if (n < 1) n = 1;
  int slot = CreateEffect(0, kImgRipple, plat::kBlendAdd, *followed.x, *followed.y, 0, 0, startScale, 0);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  Follow(e, followed);
  e.scaleStep = -(startScale / n);
  e.alphaStep = 255 / n;
  e.motion = EffectMotion::RippleIn;
  return slot;
}

int Charge(int n, PosRef followed, int size, bool sound, int colour) {
  if (sound) PlaySe(400, n > 90 ? kSeChargeLong : kSeChargeShort);
  // A half-width of 180 degrees lets sparks come from all round; ChargeDir's 30 narrows them to a
  // 60-degree cone.
  return MakeCharge(n, followed, size, colour, 0, 180);
}

int ChargeDir(int n, PosRef followed, int size, double direction, int colour) {
  PlaySe(400, n > 90 ? kSeChargeLong : kSeChargeShort);
  return MakeCharge(n, followed, size, colour, direction, 30);
}

int Spark(const C_EffectObj& parent, int n, double angle, double distance) {
  if (n < 1) n = 1;
  int slot = CreateEffect(0, parent.imageId, parent.blendMode, parent.x, parent.y, angle, distance, parent.scale,
                          parent.colour);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  // Follows the glow's own coordinates, so sparks already in flight still converge on it when it
  // moves.
  Follow(e, parent.Position());
  e.grace = n;
  e.layer = parent.layer;
  e.alphaStep = 255.0 / n;
  e.spread = distance;
  e.radiusStep = distance / n;
  e.scaleX = parent.scaleX + (Random(40) - 20) / 100.0;
  e.scaleY = parent.scaleY + (Random(40) - 20) / 100.0;
  e.motion = EffectMotion::Spark;
  e.drawRoutine = EffectDraw::Stretched;
  return slot;
}

int SparkFixed(int imageId, PosRef followed, int n, double angle, double distance, double scale, int colour) {
  if (n < 1) n = 1;
  int slot = CreateEffect(0, imageId, plat::kBlendAdd, *followed.x, *followed.y, angle, 0, scale, colour);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  Follow(e, followed);
  e.grace = n;
  e.alphaStep = 255.0 / n;
  e.spread = distance;
  e.radiusStep = distance / n;
  e.motion = EffectMotion::Spark;
  return slot;
}

int RingBurst(double x, double y, double m, int life, int colour) {
  if (life < 1) life = 1;
  int slot = CreateEffect(255, kImgRing, plat::kBlendAlpha, x, y, 0, 0, 0, colour);
  if (slot < 0) return slot;
  C_EffectObj& e = At(slot);
  e.grace = life;
  // Holds the final scale, not a step: MoveRing works out scale and alpha afresh from the age.
  e.alphaStep = m;
  e.motion = EffectMotion::Ring;
  e.drawRoutine = EffectDraw::Tinted;
  return slot;
}

int Burst(int count, int life, double x, double y, double distance, double maxScale, int colour) {
  if (life < 1) life = 1;
  int made = 0;
  for (int i = 0; i < count; ++i) {
    double s0 = RandReal(maxScale - 0.5, maxScale);
    // A distance of 50 or less gives 0, so those petals shrink and spin on the spot.
    double r = distance > 50 ? RandReal(50, distance) : 0;
    double a = RandAngle();
    int slot = effectPool.FindFree();
    if (slot < 0) continue;
    C_EffectObj& e = At(slot);
    // r goes in as the speed, but MoveBurst multiplies the velocity by an easing over the petal's
    // life instead of adding it each frame, so r is the whole distance flown.
    SetupObj(e, kImgPetalEffect, colour, slot, 150, plat::kBlendAlpha, x, y, a, r, s0);
    e.layer = kLayerEffects;
    ObjList_Push(&e);
    e.scaleX = x;
    e.scaleY = y;
    e.grace = life;
    e.spinStep = (Random(600) - 300) / 100.0;
    e.alphaStep = s0;
    e.motion = EffectMotion::Burst;
    e.drawRoutine = EffectDraw::TintedAdd;
    made += 1;
  }
  return made;
}

}  // namespace qv
