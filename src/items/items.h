// Spring items: petals that fall, then fly to the player; touching one feeds the spring
// count, the Kaihou gauge and the score.
#pragma once
#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

class C_ItemObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("spinAngle", spinAngle);
    v("pickupDelay", pickupDelay);
  }

  double spinAngle = 0;
  int pickupDelay = 0;  // no collection before `age` reaches it
};

using C_Item = C_MasterBase<C_ItemObj, 1000>;
extern C_Item itemPool;

// Falls for `grace` frames (kForever: never homes) before it homes in; the slot or -1.
int CreateItem(int grace, int pickupDelay, double x, double y, double angle, double speed);
// Up to `count` items at speeds 0.50..maxSpeed (a dying enemy's drop); stops when full.
void ItemBurst(double x, double y, double maxSpeed, int count);
// Up to 200 items that never home and cannot be taken for 30 frames (the player's hit).
void SpringBurst(double x, double y, double maxSpeed);

}  // namespace qv
