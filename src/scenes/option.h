// The settings screen: volumes (applied at once), display mode (applied on leaving), the
// frame-rate readout, the hit centre's mark, and the ways to the key bindings and the name
// entry.
#pragma once
#include "app/task.h"

namespace qv {

class C_Option final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  // Writes the settings.
  ~C_Option() override;
  void Update() override;
  void Draw() override;

  int row = 0;  // 0 music, 1 effects, 2 display, 3 frame rate, 4 hit centre, 5 keys, 6 name
  int typeTimer = 0;

 private:
  void Leave(TaskPtr next, bool toMenu);
  void StepHitDot();
};

}  // namespace qv
