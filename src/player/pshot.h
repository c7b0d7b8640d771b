// Everything the player side fires: volleys, Kaihou homing shots and their afterimages,
// and the petal shots one boss lends the player.
#pragma once
#include "enemies/zako_ref.h"
#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

enum class PShotMotion : int { Straight, Homing, Fade, Petal };
enum class PShotDraw : int { Shot, Trail, Petal };

class C_PShotObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("damage", damage);
    v("targetSet", target.IsSet());
    v("targetX", TargetX());
    v("targetY", TargetY());
    v("dying", dying);
    v("spinAngle", spinAngle);
    v("motion", motion);
    v("drawRoutine", drawRoutine);
  }
  // The target's position while it is there, else 0.
  double TargetX() const;
  double TargetY() const;

  int damage = 0;  // per strike; 10 marks a Kaihou shot
  ZakoRef target;  // homing target; reads as none once it is gone
  bool dying = false;
  double spinAngle = 0;
  PShotMotion motion = PShotMotion::Straight;
  PShotDraw drawRoutine = PShotDraw::Shot;

 private:
  void MoveStraight();
  void MoveHoming();
  void MoveFade();
  void MovePetal();
  void LeaveAfterimage();
  void DrawShot();
  void DrawTrail();
};

using C_PShot = C_MasterBase<C_PShotObj, 500>;
extern C_PShot pshotPool;

// The slot or -1; the shot is listed on layer 5 with alpha 255.
int CreatePShot(int polarity, int imageId, int blendMode, double x, double y, double angle, double speed,
                double scale);
// Five shots from the player and its ghosts; direction -90 forwards, 90 backwards.
void FireVolley(int direction, int polarity);
// n homing shots (1..12 units of gauge), shared out over the nearest targets.
void Kaihou(int polarity, int n);
// A homing petal from the player towards `target`.
void FirePetal(C_ZakoObj* target);
// The nearest live enemy or boss to the object that can be a target, or null.
C_ZakoObj* FindTarget(const C_ObjBase& from);

}  // namespace qv
