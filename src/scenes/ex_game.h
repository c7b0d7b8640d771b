// The special chapter's start screen: no choices, a few lines of story.
#pragma once
#include "app/task.h"

namespace qv {

class C_ExGame final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
};

}  // namespace qv
