// The controls card: the bindings and the White-and-Black rule, shown once before the first
// game a player starts, then remembered in the settings. It sits between a start screen
// and the game's start, so a replay or a game started any other way never meets it.
#pragma once
#include <string>
#include <vector>

#include "app/task.h"

namespace qv {

class C_ControlsCard final : public C_BaseScene {
 public:
  C_ControlsCard(ISceneChanger* changer, int mode, int chapter) : C_BaseScene(changer), mode(mode), chapter(chapter) {}
  void Update() override;
  void Draw() override;

  int mode;
  int chapter;
  int counter = 0;
  bool started = false;
};

// A start screen's start of a live game: through the card while it was never shown.
void StartLiveGame(ISceneChanger* changer, int mode, int chapter);

// The card's rows as bound now: what a button does, then its key and pad button.
struct ControlLine {
  std::string action;
  std::string keys;
};
std::vector<ControlLine> ControlLines();

}  // namespace qv
