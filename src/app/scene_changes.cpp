#include "app/scene_changes.h"

#include "app/menu_system.h"
#include "scenes/dummy.h"
#include "scenes/scene_factory.h"

namespace qv {

void ToTitle() {
  MenuSystem.nextScene = NewTitle(&MenuSystem);
  MenuSystem.MoveTo(400, 300);
  MenuSystem.ZoomTo(1.0);
  MenuSystem.FadeAlphaTo(255, 90);
  MenuSystem.backdropOn = true;
  MenuSystem.gameState = 2;
}

void ToDummy() {
  MenuSystem.nextScene = std::make_unique<C_Dummy>(&MenuSystem);
  MenuSystem.FadeAlphaTo(0, 30);
  MenuSystem.backdropOn = false;
  MenuSystem.gameState = 0;
}

void ToGameOver() {
  MenuSystem.nextScene = NewGameOver(&MenuSystem);
  MenuSystem.FadeAlphaTo(255, 60);
  MenuSystem.backdropOn = false;
  MenuSystem.gameState = 3;
}

}  // namespace qv
