// The key bindings: eight buttons bound to a pad button and a key each, the slow-movement
// type, a reset to the defaults.
#pragma once
#include "app/task.h"

namespace qv {

class C_OptionConfig final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int row = 0;  // 0..7 buttons 4..11, 8 slow type, 9 reset, 10 done
  int typeTimer = 0;
  // Whether every pad button and key has been up since the screen opened: until then the
  // confirm that opened it is still down and would be bound to the first row.
  bool armed = false;
};

}  // namespace qv
