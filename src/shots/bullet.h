// Enemy bullets: the object, its pool, the basic fire operation and the cancel. The hit
// sweeps read alive, fading, polarity, position, hit size and owner, and mark hit and
// noReward; the object reacts to the marks in its own next update.
#pragma once
#include <vector>

#include "objects/obj_base.h"
#include "shots/bullet_events.h"
#include "shots/shot_pool.h"

namespace qv {

// The motion rule run every frame: basic, bounce and gravity fade in first; the trail
// drops talismans; the disc is one boss attack's closing circle.
enum class BulletMotion : int { Basic, Bounce, Gravity, Trail, Disc };
enum class BulletDraw : int { Bullet, Disc };

class C_BulletObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("events", events);
    v("fadeInFrames", fadeInFrames);
    v("baseScale", baseScale);
    v("rotation", rotation);
    v("spin", spin);
    v("bounces", bounces);
    v("gravityX", gravityX);
    v("gravityY", gravityY);
    v("fading", fading);
    v("swell", swell);
    v("noReward", noReward);
    v("hasOwner", owner != nullptr);
    v("motion", motion);
    v("drawRoutine", drawRoutine);
  }
  template <class F>
  void Links(F& fix) {
    C_ObjBase::Links(fix);
    fix(owner);
  }

  std::vector<BulletEvent> events;  // its timeline; Init keeps the storage
  int fadeInFrames = 0;
  double baseScale = 0;               // the scale it settles at after its fade-in
  double rotation = 0;                // added to angle when drawing
  double spin = 0;                    // added to rotation every frame
  int bounces = 0;                    // wall reflections left
  double gravityX = 0, gravityY = 0;  // the trail motion keeps its angle offset in gravityX
  bool fading = false;                // dying: no motion, no events, no collisions
  bool swell = false;                 // absorbed: grows and fades faster
  bool noReward = false;
  const C_ObjBase* owner = nullptr;  // its touch does not absorb this bullet
  BulletMotion motion = BulletMotion::Basic;
  BulletDraw drawRoutine = BulletDraw::Bullet;
};

class C_Bullet : public ShotPool<C_BulletObj, 2000> {};
extern C_Bullet bulletPool;

// The frames a fired bullet stays when it leaves the field, and the frames it fades in over,
// unless a shot gives its own.
constexpr int kShotGrace = 30, kShotFadeIn = 15;

// One bullet, written with designated initialisers so that a fire call names its numbers.
struct Shot {
  int kind = 0;  // picture id (asset_ids.h), which also gives the layer and the spin
  double x = 0, y = 0;
  double angle = 0, speed = 0;
  int polarity = 0;
  int grace = kShotGrace;
  int fadeIn = kShotFadeIn;
};
// The slot taken, or -1 when the pool is full (nothing else happens then). The caller may
// go on to add events or change the motion, draw, layer, hit size, gravity or owner.
int FireBullet(const Shot& shot);
// Every bullet starts fading at its size, without reward.
void CancelBullets();
// The bullet in a slot, or null outside the pool.
C_BulletObj* BulletAt(int slot);

}  // namespace qv
