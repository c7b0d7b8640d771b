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
  // Brings `angle` up to date with the heading it follows while homing (see below).
  void SettleHeading();

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("spinAngle", spinAngle);
    v("pickupDelay", pickupDelay);
  }

  double spinAngle = 0;
  int pickupDelay = 0;  // no collection before `age` reaches it
  // While homing, `angle` is the direction of the velocity, which nothing in play reads (the
  // petal is drawn by its spin): the arc tangent is worked out only when the angle is read
  // or the velocity is about to change otherwise. Not a field: the angle it stands for is.
  bool headingPending = false;
};

// Settles every item's heading; whatever reads the items' angles (the world's hash and dump)
// calls it first.
void SettleItemHeadings();

using C_Item = C_MasterBase<C_ItemObj, 1000>;
extern C_Item itemPool;

// Falls for `grace` frames (kForever: never homes) before it homes in; the slot or -1.
int CreateItem(int grace, int pickupDelay, double x, double y, double angle, double speed);
// Up to `count` items at speeds 0.50..maxSpeed (a dying enemy's drop); stops when full.
void ItemBurst(double x, double y, double maxSpeed, int count);
// Up to 200 items that never home and cannot be taken for 30 frames (the player's hit).
void SpringBurst(double x, double y, double maxSpeed);

}  // namespace qv
