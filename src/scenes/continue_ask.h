// After a game over: continue, save the replay and continue, save it and end, or end.
#pragma once
#include "app/task.h"

namespace qv {

class C_Continue final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int ch = 0;
  int choice = 0;  // 0 continue, 1 save and continue, 2 save and end, 3 end
  bool decided = false;

 private:
  void Act();
};

}  // namespace qv
