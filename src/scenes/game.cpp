#include "scenes/game.h"

#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/play_rules.h"
#include "persist/settings.h"
#include "scenes/controls_card.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/start_choices.h"

namespace qv {
namespace {

const std::vector<std::string> kStory = {"散落在现世各处的春度，", "由我来一片不剩地收集起来。",
                                         "『这一次，一定要让那棵大树开花』"};
const std::vector<std::string> kLivesHelp = {"设置初始残机数量。"};

}  // namespace

void C_Game::Update() {
  StepUpDown(0, 1, row);
  if (row == 0)
    StepLeftRight(0, 2, startChoices.storyDifficulty);
  else
    StepLeftRight(0, kMostLivesGiven, startChoices.storyLives);
  if (Pressed(kBtnConfirm)) {
    Settings.category = startChoices.storyDifficulty;
    Settings.lives = startChoices.storyLives;
    StartLiveGame(changer_, kMainStory, 0);
  }
  if (Pressed(kBtnCancel)) BackToMenu(changer_, 1.5);
  if (counter < kScreenClockCap) counter += 1;
}

void C_Game::Draw() {
  DrawDifficultyRow(startChoices.storyDifficulty, row == 0);
  DrawText(50, 50, "■正篇", 2);
  DrawTypedLines(counter, 100, 100, int(kStory.size()), kStory);
  DrawTypedLines(counter, 100, 400, 1, kLivesHelp);
  constexpr std::string_view kLives = "无　一　二　三　四　五　六　七　八　九";
  DrawText(120, 460, kLives, 1);
  auto [left, right] = ChoiceBounds(120, kLives, startChoices.storyLives, 1);
  DrawOutline(int(left) - 3, 455, int(right) + 3, 485);
  if (row == 1) DrawOutline(int(left) - 8, 450, int(right) + 8, 490);
  // The focused row underlined, as on the other screens with rows.
  if (row == 0)
    DrawWhiteLine(140, 340, 670, 340);
  else
    DrawWhiteLine(100, 496, 480, 496);
  DrawTypedLines(counter, 500, 400, 4, DifficultyHelpLines());
  DrawKeyHelp("开始", "返回", "↑↓：项目选择　←→：难易度·残机设置");
}

}  // namespace qv
