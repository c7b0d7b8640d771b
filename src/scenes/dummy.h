// The empty scene while a game runs or a transition is pending.
#pragma once
#include "app/task.h"

namespace qv {

class C_Dummy final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
};

}  // namespace qv
