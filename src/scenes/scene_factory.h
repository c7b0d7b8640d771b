// Builders of the scenes that other folders hand over to, so that a caller needs no scene's
// header of its own.
#pragma once
#include "app/task.h"

namespace qv {

TaskPtr NewTitle(ISceneChanger* changer);
TaskPtr NewNameAsk(ISceneChanger* changer);
TaskPtr NewGameOver(ISceneChanger* changer);
// The pause button during a game.
TaskPtr NewPauseMenu(ISceneChanger* changer);
// What follows the result table.
enum AfterResult : int { kResultThenTitle = 0, kResultThenSave = 1, kResultThenContinue = 2 };
TaskPtr NewResult(ISceneChanger* changer, int next);
TaskPtr NewBadEnding(ISceneChanger* changer);
TaskPtr NewGoodEnding(ISceneChanger* changer);
TaskPtr NewExEnding(ISceneChanger* changer);

}  // namespace qv
