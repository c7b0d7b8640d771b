// The main story's start screen: difficulty and starting lives.
#pragma once
#include "app/task.h"

namespace qv {

class C_Game final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int row = 0;  // 0 difficulty, 1 lives
  int counter = 0;
};

}  // namespace qv
