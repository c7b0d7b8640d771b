// The pause menu over the frozen game: resume, retry, give up. A closing instance only
// slides out and lets the game run again.
#pragma once
#include "app/task.h"

namespace qv {

class C_PauseMenu final : public C_BaseScene {
 public:
  C_PauseMenu(ISceneChanger* changer, bool closing) : C_BaseScene(changer), closing(closing) {}
  void Update() override;
  void Draw() override;

  int ch = 0;
  int choice = 0;  // 0 resume, 1 retry, 2 give up
  bool closing;
};

}  // namespace qv
