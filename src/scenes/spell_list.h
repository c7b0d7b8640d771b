// The spell list of the practice screen: every listed spell at the chosen difficulty, named
// once the player has met it there (a `?` row until then), with its captures and attempts.
// Confirm fights a met spell at once; cancel goes back to the practice screen.
#pragma once
#include "app/task.h"

namespace qv {

class C_SpellList final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int cursor = 0;  // the spell's number
  int counter = 0;

 private:
  void DrawRow(int spell, int y) const;
};

// The spell list with its cursor on `spell` (the first row for none).
TaskPtr NewSpellList(ISceneChanger* changer, int spell);

// The text of a spell's row: its number, boss and name once met at `category`, else `?`s.
std::string SpellRowText(int spell, int category);

}  // namespace qv
