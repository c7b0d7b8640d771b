// The player ship: movement, the polarity switch and its barrier, volleys, the Kaihou,
// being hit, and its drawing with the option ghosts.
#pragma once
#include <cstdint>

#include "objects/obj_base.h"

namespace qv {

struct AnimSet;

// Animation sets of the player's body and of its option ghosts.

class C_Player final : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  // White, at (400, 500), alive; the slow type is left as the game start set it.
  void Init() override;
  // Marks the hit centre above everything in the field while moving slowly, or always.
  void DrawHitCentre(bool always) const;
  bool MovingSlowly() const;

  // The animation sets are the asset table's, set by every Init.
  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("invincible", invincible);
    v("shotDir", shotDir);
    v("shotWait", shotWait);
    v("switchTo", switchTo);
    v("switchTimer", switchTimer);
    v("slowToggle", slowToggle);
    v("kaihouReq", kaihouReq);
    v("barrierW", barrierW);
    v("barrierH", barrierH);
    v("barrierAngle", barrierAngle);
    v("barrierScale", barrierScale);
    v("ghostFrame", ghostFrame);
    v("ghostWait", ghostWait);
    v("chapterCleared", chapterCleared);
    v("missFree", missFree);
    v("autoMove", autoMove);
    v("autoVx", autoVx);
    v("autoVy", autoVy);
  }

  int invincible = 0;
  int shotDir = -90;  // -90 forwards (up), 90 backwards
  int shotWait = 30;
  int switchTo = kNoPolarity;  // the polarity being switched to; none when idle
  int switchTimer = 0;
  uint8_t slowToggle = 0;  // 0: slow while held; otherwise each press toggles
  uint8_t kaihouReq = 0;
  int barrierW = 35, barrierH = 0;
  int barrierAngle = 0;
  double barrierScale = 1.0;
  int ghostFrame = 0;
  int ghostWait = 0;
  uint8_t chapterCleared = 0;  // the chapter's last boss is beaten: no firing
  uint8_t missFree = 0;        // a hit costs nothing
  // Frames of a scripted glide (a chapter's entrance): the player moves by (autoVx,
  // autoVy) a frame, unclamped, and every button is ignored.
  int autoMove = 0;
  double autoVx = 0, autoVy = 0;
  const AnimSet* bodySet = nullptr;
  const AnimSet* ghostSet = nullptr;

 private:
  void Move();
  void AutoMove();
  void SlowSpeed();
  void PolaritySwitch();
  void Fire();
  void Collide();
  void MissCheck();
  void RotateBarrier();
  void AnimateGhosts();
  void DrawBody(int anim);
  void DrawSwitching();
  void DrawBarrier();
  void DrawGhosts(int row, int blend, int param);
};

extern C_Player player;

// Degrees from the object to the player.
double AngleToPlayer(const C_ObjBase& obj);

}  // namespace qv
