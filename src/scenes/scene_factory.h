// Builders of the scenes that other folders hand over to, so that a caller needs no scene's
// header of its own.
#pragma once
#include "app/task.h"

namespace qv {

TaskPtr NewTitle(ISceneChanger* changer);
TaskPtr NewNameAsk(ISceneChanger* changer);
TaskPtr NewGameOver(ISceneChanger* changer);

}  // namespace qv
