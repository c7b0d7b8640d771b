// The roots of every game object: the three operations the object list calls, and the
// field set shared by everything that moves and is drawn.
#pragma once
#include <cstdint>

#include "objects/fields.h"

namespace qv {

// The game's own circle constant (3.1415 / 180 and back): replays depend on these bits.
constexpr double kDegToRad = 0.01745277777777778;
constexpr double kRadToDeg = 57.29746936176985;

enum Polarity : int { kWhite = 0, kBlack = 1, kNoPolarity = 2 };

// The play field, in screen pixels.
constexpr double kFieldLeft = 190, kFieldTop = 20, kFieldRight = 610, kFieldBottom = 580;

// Draw layers, from the bottom up (8 is not used).
enum DrawLayer : int {
  kLayerBackground = 0,
  kLayerItems = 1,
  kLayerUnderEnemies = 2,
  kLayerEnemies = 3,
  kLayerBosses = 4,
  kLayerPlayerShots = 5,
  kLayerPlayer = 6,
  kLayerOverPlayer = 7,
  kLayerEffects = 9,
  kLayerLasers = 10,
  kLayerBullets = 11,
  kLayerSmallBullets = 12,  // drawn over the larger bullets
  kLayerTop = 13,
};
constexpr int kLayerCount = 14;

// A count of frames that never runs out in play (invincibility, grace, an auto-move, the
// end of a firing schedule); as a frame to wait for, one that never comes.
constexpr int kForever = 9999;

class C_ObjProcess {
 public:
  virtual ~C_ObjProcess() = default;
  // One frame of behaviour; false once the object is finished (it then leaves the list).
  virtual bool Update() = 0;
  virtual void Draw() = 0;
  // Every field back to the class defaults; leaves the object not alive.
  virtual void Init() = 0;

  // The fields every kind shares; the entry's ticket is the list's business, not the object's.
  template <class V>
  void Fields(V& v) const {
    v("layer", layer);
  }

  int layer = kLayerBackground;  // a DrawLayer
  // Which object-list entry stands for this object: an entry whose ticket differs is
  // left over from an earlier life of the slot and is dropped unseen.
  uint32_t listTicket = 0;
};

// A followed position: two coordinates that an attached object copies every frame.
struct PosRef {
  const double* x = nullptr;
  const double* y = nullptr;
};

class C_ObjBase : public C_ObjProcess {
 public:
  void Init() override { ResetBase(); }
  virtual void Stop() {
    vx = 0;
    vy = 0;
  }
  // One tick of the sprite animation; true on the tick that wraps back to frame 0.
  bool Animate();

  // The owner's alive flag and the followed coordinates; null stands for the object's own,
  // so that copying or resetting an object never leaves them pointing at another.
  bool OwnerAlive() const { return ownerAlive ? *ownerAlive : alive; }
  double FollowedX() const { return followX ? *followX : x; }
  double FollowedY() const { return followY ? *followY : y; }
  PosRef Position() const { return {&x, &y}; }

  // The attachments (owner, followed position) count by what they read now.
  template <class V>
  void Fields(V& v) const {
    C_ObjProcess::Fields(v);
    v("alive", alive);
    v("ownerAlive", OwnerAlive());
    v("index", index);
    v("x", x);
    v("y", y);
    v("vx", vx);
    v("vy", vy);
    v("followedX", FollowedX());
    v("followedY", FollowedY());
    v("speed", speed);
    v("angle", angle);
    v("accel", accel);
    v("angVel", angVel);
    v("hitW", hitW);
    v("hitH", hitH);
    v("age", age);
    v("grace", grace);
    v("imageId", imageId);
    v("alpha", alpha);
    v("bright", bright);
    v("blendMode", blendMode);
    v("colour", colour);
    v("scale", scale);
    v("animFrame", animFrame);
    v("animCount", animCount);
    v("animWait", animWait);
    v("animStep", animStep);
    v("hit", hit);
    v("polarity", polarity);
  }
  // The raw pointers to other objects' values, for a snapshot to point at the objects it
  // brings back; each kind adds its own.
  template <class F>
  void Links(F& fix) {
    fix(ownerAlive);
    fix(followX);
    fix(followY);
  }

  bool alive = false;
  const bool* ownerAlive = nullptr;
  int index = 0;
  double x = 0, y = 0;
  // The hit area sits next to the position: the sweeps read these four for every object.
  int hitW = 0;  // radius, or half-width of a box
  int hitH = 0;  // half-height; 0 makes the area a circle
  double vx = 0, vy = 0;
  const double* followX = nullptr;
  const double* followY = nullptr;
  double speed = 0;
  double angle = 0;  // degrees: 0 right, 90 down
  double accel = 0;
  double angVel = 0;
  int age = 0;
  int grace = 0;
  int imageId = 0;
  int alpha = 0;
  int bright = 0;
  int blendMode = 0;
  int colour = 0;
  double scale = 1.0;
  int animFrame = 0;
  int animCount = 0;
  int animWait = 0;
  int animStep = 1;
  int hit = 0;
  int polarity = kNoPolarity;

 protected:
  void ResetBase();
};

}  // namespace qv
