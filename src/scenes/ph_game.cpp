#include "scenes/ph_game.h"

#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "scenes/controls_card.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/start_choices.h"

namespace qv {

void C_PhGame::Update() {
  // Steps the shared choice itself, so Draw shows the very value that confirm will use.
  StepLeftRight(0, 2, startChoices.battleDifficulty);
  if (Pressed(kBtnConfirm)) {
    // The game flow adds 4: the battle keeps its own three categories.
    Settings.category = startChoices.battleDifficulty;
    // The last argument is the chapter when practice starts a game; this screen has no chapter
    // choice and passes 0.
    StartLiveGame(changer_, kReleaseBattle, 0);
  }
  if (Pressed(kBtnCancel)) BackToMenu(changer_);
  if (counter < kScreenClockCap) counter += 1;
}

void C_PhGame::Draw() {
  static const std::vector<std::string> kStory = {"永远的···", "给想要继续解放的你···"};
  static const std::vector<std::string> kHelp = {"难易度选择。", "初心　：　可以尽情使用BOOM的简单解放合战",
                                                 "熟练　：　增加对BOOM的限制，追加了扇形弹幕攻击的解放合战",
                                                 "狂气　：　手加減無し、本気の解放合戦"};
  DrawDifficultyRow(startChoices.battleDifficulty, true);
  DrawText(50, 50, "■解放", 2);
  DrawTypedLines(counter, 100, 100, int(kStory.size()), kStory);
  DrawTypedLines(counter, 100, 400, int(kHelp.size()), kHelp);
  DrawKeyHelp("开始", "返回", "←→：项目选择");
}

}  // namespace qv
