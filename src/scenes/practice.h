// Practice of one main-story chapter already reached: difficulty, lives, chapter, start; or
// the spell list, at the difficulty chosen.
#pragma once
#include "app/task.h"

namespace qv {

class C_Practice final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  // Writes the settings, which hold the last confirmed choice.
  ~C_Practice() override;
  void Update() override;
  void Draw() override;

  int row = 0;  // 0 difficulty, 1 lives, 2 chapter, 3 start, 4 the spell list
  int counter = 0;
};

// The highest chapter practice offers: the progress, at most 5 (at least 1).
int PracticeChapterLimit();

}  // namespace qv
