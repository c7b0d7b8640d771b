// The first-start prompt for the player's name, shown once while no name has been entered.
#pragma once
#include "app/task.h"

namespace qv {

class C_NameAsk final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
};

}  // namespace qv
