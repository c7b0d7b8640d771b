#include "scenes/ex_game.h"

#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "scenes/controls_card.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"

namespace qv {

void C_ExGame::Update() {
  // The special chapter has no choices: its category and lives are fixed by the game flow.
  if (Pressed(kBtnConfirm)) StartLiveGame(changer_, kSpecialChapter, 0);
  if (Pressed(kBtnCancel)) BackToMenu(changer_);
  if (counter < kScreenClockCap) counter += 1;
}

void C_ExGame::Draw() {
  static const std::vector<std::string> kLines = {"気がつくと私は不思議な空間に居た。",
                                                  "但是，感觉并不是第一次来到这里。", "《好怀恋···》",
                                                  "我心中充斥着这样的感情。"};
  DrawText(50, 50, "■任性", 2);
  DrawTypedLines(counter, 100, 100, int(kLines.size()), kLines);
  DrawKeyHelp("开始", "返回", "");
}

}  // namespace qv
