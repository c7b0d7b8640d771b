// The game-over band: the field darkens while the game runs on under it, a white band
// opens with the words, closes, and the result follows.
#pragma once
#include "app/task.h"

namespace qv {

class C_GameOver final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int ch = 0;
  int band = 0;  // half height, 0..30
};

}  // namespace qv
