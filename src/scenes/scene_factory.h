// Builders of the scenes that other folders hand over to, so that a caller needs no scene's
// header of its own.
#pragma once
#include "app/task.h"
#include "stage/scene_changes.h"

namespace qv {

TaskPtr NewTitle(ISceneChanger* changer);
TaskPtr NewNameAsk(ISceneChanger* changer);
TaskPtr NewGameOver(ISceneChanger* changer);
// The pause button during a game.
TaskPtr NewPauseMenu(ISceneChanger* changer);
TaskPtr NewResult(ISceneChanger* changer, int next);
TaskPtr NewBadEnding(ISceneChanger* changer);
TaskPtr NewGoodEnding(ISceneChanger* changer);
TaskPtr NewExEnding(ISceneChanger* changer);

}  // namespace qv
