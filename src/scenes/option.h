// The settings screen: volumes (applied at once), display mode (applied on leaving), the
// frame-rate readout, the hit centre's mark, and the ways to the key bindings and the name
// entry.
#pragma once
#include <cstdint>

#include "app/task.h"

namespace qv {

class C_Option final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  // Writes the settings.
  ~C_Option() override;
  void Update() override;
  void Draw() override;

  // 0 music, 1 effects, 2 display, 3 frame rate, 4 hit centre, 5 resume grace, 6 keys, 7 name,
  // 8 language
  int row = 0;
  int typeTimer = 0;

 private:
  void Leave(TaskPtr next, bool toMenu);
  // A yes-or-no setting of one byte, stepped with Left and Right.
  static void StepFlag(uint8_t& flag);
};

}  // namespace qv
