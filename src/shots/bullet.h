// Enemy bullets: the object, its pool and the basic fire operation. The hit sweeps read
// alive, fading, polarity, position, hit size and owner, and mark hit and noReward.
#pragma once
#include <vector>

#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

// One scheduled change of a bullet or laser; timelines are arrays of it.
struct BulletEvent {
  int type = 0;
  int frame = 0;
  double value = 0;
  int count = 0;
  double burstAngle = 0;
  double burstSpeed = 0;
  double burstSpread = 0;
  int burstKind = 0;
  int newPolarity = 0;
  bool killParent = false;
  int burstGroup = -1;
};

enum class BulletMotion : int { Basic };
enum class BulletDraw : int { Bullet };

class C_BulletObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  std::vector<BulletEvent> events;
  int fadeInFrames = 0;
  double baseScale = 0;
  double rotation = 0;
  double spin = 0;
  int bounces = 0;
  double gravityX = 0, gravityY = 0;
  bool fading = false;
  bool swell = false;
  bool noReward = false;
  const C_ObjBase* owner = nullptr;  // its touch does not absorb this bullet
  BulletMotion motion = BulletMotion::Basic;
  BulletDraw drawRoutine = BulletDraw::Bullet;
};

using C_Bullet = C_MasterBase<C_BulletObj, 2000>;
extern C_Bullet bulletPool;

// The slot taken, or -1 when the pool is full (nothing else happens then).
int FireBullet(int kind, int graceFrames, int fadeInFrames, double x, double y, double angle, double speed,
               int polarity);

}  // namespace qv
