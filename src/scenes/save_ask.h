// After a finished game: save its replay, or go back to the title.
#pragma once
#include "app/task.h"

namespace qv {

class C_SaveAsk final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int ch = 0;
  int choice = 0;  // 0 yes, 1 no
  bool decided = false;
};

}  // namespace qv
