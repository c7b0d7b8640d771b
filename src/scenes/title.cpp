#include "scenes/title.h"

#include "input/buttons.h"
#include "scenes/menu.h"
#include "scenes/scene_factory.h"

namespace qv {

// The logos sit around the backdrop; zooming it to 1.5 for the menu pushes them off screen.
void C_Title::Update() {
  if (Pressed(kBtnConfirm)) changer_->ChangeScene(NewMenu(changer_, 4), 400, 300, 1.5, 50, true);
}

TaskPtr NewTitle(ISceneChanger* changer) { return std::make_unique<C_Title>(changer); }

}  // namespace qv
