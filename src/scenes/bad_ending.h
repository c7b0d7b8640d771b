// The bad ending: the great tree did not bloom. One line, then the result.
#pragma once
#include "app/task.h"

namespace qv {

class C_BadEnding final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int ch = 0;
};

}  // namespace qv
