// The title: the changer's backdrop at scale 1 with the logos; the scene draws nothing.
#pragma once
#include "app/task.h"

namespace qv {

class C_Title final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
};

}  // namespace qv
