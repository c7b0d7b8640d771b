// The title: the changer's backdrop at scale 1 with the logos; the scene draws only its key
// help, fading in.
#pragma once
#include "app/task.h"

namespace qv {

class C_Title final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
};

}  // namespace qv
