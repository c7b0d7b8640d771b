// Lasers: the object and its pool. The hit sweeps read alive, polarity, position, hit size,
// pushes and angle, and mark hit and noReward; the spawn operations and motions of heads,
// trails and beams build on this.
#pragma once
#include <vector>

#include "objects/obj_base.h"
#include "objects/obj_pool.h"
#include "shots/bullet.h"

namespace qv {

enum class LaserMotion : int { None };
enum class LaserDraw : int { Plain };

class C_LaserObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  const double* angleSource = nullptr;
  double width = 0;
  int fadeStep = 10;
  int segmentInterval = 0;
  bool pushes = false;
  int absorbGain = 0;
  int segmentLife = 0;
  bool chargeGlow = false;
  bool fireSound = false;
  int headIndex = -1;
  int headHit = 0;
  bool fading = false;
  bool noReward = false;  // absorbed by an eraser: pays nothing
  bool keepWhenAbsorbed = false;
  int segmentStep = 1;
  std::vector<BulletEvent> events;
  C_LaserObj* head = nullptr;
  int rigid = 0;
  LaserMotion motion = LaserMotion::None;
  LaserDraw drawRoutine = LaserDraw::Plain;
};

using C_Laser = C_MasterBase<C_LaserObj, 1500>;
extern C_Laser laserPool;

}  // namespace qv
