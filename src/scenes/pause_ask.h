// The pause menu's confirmation of a retry or of giving up: the game so far is thrown away.
#pragma once
#include "app/task.h"

namespace qv {

class C_PauseAsk final : public C_BaseScene {
 public:
  C_PauseAsk(ISceneChanger* changer, int kind) : C_BaseScene(changer), kind(kind) {}
  void Update() override;
  void Draw() override;

  int ch = 0;
  int kind;        // 0 retry, 1 give up
  int choice = 0;  // 0 yes, 1 no

 private:
  void Decide();
};

}  // namespace qv
