// The release battle's start screen: the difficulty alone.
#pragma once
#include "app/task.h"

namespace qv {

class C_PhGame final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
};

}  // namespace qv
