#include "scenes/title.h"

#include "scenes/dummy.h"
#include "scenes/scene_factory.h"

namespace qv {

// The main menu comes with the menu screens; until then the title holds.
void C_Title::Update() {}

TaskPtr NewTitle(ISceneChanger* changer) { return std::make_unique<C_Title>(changer); }
// The name prompt comes with the name-entry screens; the title stands in for it until then.
TaskPtr NewNameAsk(ISceneChanger* changer) { return std::make_unique<C_Title>(changer); }
// The game-over screen comes with the in-game dialogs; until then the empty scene holds.
TaskPtr NewGameOver(ISceneChanger* changer) { return std::make_unique<C_Dummy>(changer); }

}  // namespace qv
