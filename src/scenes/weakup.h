// The opening splash: fades the splash picture in and out, then hands over to the title
// (or to the name prompt on a first start) with the title music.
#pragma once
#include "app/task.h"

namespace qv {

class C_WeakUp final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int counter = 0;
  int splashAlpha = 0;
};

}  // namespace qv
