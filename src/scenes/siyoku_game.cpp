/*
 * Starts a live purple-wing game on confirm or goes back to the menu on cancel, while a counter
 * types out the play and clear counts.
 */
#include "scenes/siyoku_game.h"

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "scenes/controls_card.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"

namespace qv {
namespace {
}

void C_SiyokuGame::Update() {
  if (Pressed(kBtnConfirm)) StartLiveGame(changer_, kPurpleWing, 0);
  if (Pressed(kBtnCancel)) BackToMenu(changer_, 1.5);
  // The cap keeps the counter bounded however long the screen stays open.
  if (counter < 999) counter += 1;
}

void C_SiyokuGame::Draw() {
  DrawText(50, 50, "■！？", 2);
  DrawKeyHelp("开始", "返回", "");
  DrawTypedText(counter, 100, 500, Format("挑战次数　%d", Settings.playCount[kSiyoku]));
  DrawTypedText(counter, 100, 525, Format("完成次数　%d", Settings.clearCount[kSiyoku]));
}

}  // namespace qv
