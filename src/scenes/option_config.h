// The key bindings: eight buttons bound to a pad button and a key each, the slow-movement
// type, a reset to the defaults.
#pragma once
#include <string>

#include "app/task.h"
#include "input/key_config.h"

namespace qv {

class C_OptionConfig final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int row = 0;  // 0..7 buttons 4..11, 8 slow type, 9 reset, 10 done
  int typeTimer = 0;
  // Confirm on a button's row waits for the pad button or key to bind; cancel backs out.
  bool listening = false;
  // Whether every pad button and key has been up since listening began: until then the
  // confirm that began it is still down and would be bound.
  bool armed = false;
  std::string message;  // what the last binding did, shown until the row changes

 private:
  void Listen();
  void Report(const BindResult& result);
};

}  // namespace qv
