// The score history: the top ten of each category unlocked so far, five ranks at a time,
// with the play statistics and the total running time.
#pragma once
#include "app/task.h"

namespace qv {

// The last category the history offers at the present progress: the three difficulties,
// then the special chapter, then the three release-battle tables.
int HistoryCategoryLimit();

class C_History final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int category = 0;
  int scroll = 0;  // first rank shown, minus 1
  int counter = 0;

 private:
  void DrawEntry(int rank, int y) const;
};

}  // namespace qv
