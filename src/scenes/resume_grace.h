// After the pause menu resumes: the field stays frozen for a second with a count and a ring
// on the ship, so the player finds it before the game runs on. It only lengthens the pause:
// the game's ticks are the same with it or without it. Never in a replay, and the player can
// turn it off.
#pragma once
#include "app/task.h"

namespace qv {

constexpr int kResumeGraceFrames = 60;

class C_ResumeGrace final : public C_BaseScene {
 public:
  using C_BaseScene::C_BaseScene;
  void Update() override;
  void Draw() override;

  int ch = 0;
};

// Whether a resume waits the grace: a live game whose player has not turned it off.
bool ResumeGraceApplies();
// The game runs again: the music plays on from where the pause stopped it.
void RunGameAgain(ISceneChanger* changer);

}  // namespace qv
