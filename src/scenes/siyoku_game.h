// The hidden purple-wing battle's start screen, with its play and clear counts.
#pragma once
#include "app/task.h"

namespace qv {

class C_SiyokuGame final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
};

}  // namespace qv
