/*
 * Decides whether a new game starts at once or goes through the card, and runs the card itself.
 * StartLiveGame reads the seen flag; the card carries the mode and chapter it was given and passes
 * them on unchanged when it is closed. Its one counter drives both the fade in and the wait before
 * input counts.
 */
#include "scenes/controls_card.h"

#include <algorithm>

#include "assets/text.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "persist/settings.h"
#include "platform/gfx.h"
#include "scenes/scene_draw.h"

namespace qv {
namespace {

// Long enough that the press which opened the card cannot also close it.
constexpr int kQuietFrames = 30;
// Full opacity comes at frame 26 (260 capped to 255), just before the card starts to take input at
// frame 30.
constexpr int kFadeStep = 10;  // alpha gained per frame as the card appears

constexpr double kLabelX = 100, kKeysX = 330, kRowStep = 28;
constexpr double kControlsTop = 110, kRuleTitleY = 340, kRuleTop = 385;

const std::vector<std::string> kRule = {
    "自机总是白或黑之一，按属性转换键切换。",
    "与自机同色的子弹碰到周围的结界会被吸收，积攒解放槽。",
    "异色的子弹碰到判定点（低速移动时显示的中心小点）就会中弹。",
    "异色的射击对敌人造成双倍伤害。",
};

std::string Binding(int button) {
  return KeyName(KeyConfig.keyCode[button]) + "　／　" + PadName(KeyConfig.padBit[button] - 3);
}

}  // namespace

// The rows are built anew at each call, so they follow the current key configuration, including
// whether slow movement is held or toggled.
std::vector<ControlLine> ControlLines() {
  const char* slow = KeyConfig.slowType == 0 ? "低速移动（按住）" : "低速移动（按一次切换）";
  return {
      {"移动", "↑↓←→　／　十字键·左摇杆"},
      {"死蝶　前方（射击）", Binding(kBtnShot)},
      {"死蝶　后方（向后射击）", Binding(kBtnBackShot)},
      {"死灵解放（消耗解放槽）", Binding(kBtnKaihou)},
      {"属性转换（白⇔黑）", Binding(kBtnSwitch)},
      {slow, Binding(kBtnSlow)},
      {"暂停", Binding(kBtnPause)},
  };
}

void StartLiveGame(ISceneChanger* changer, int mode, int chapter) {
  if (Settings.controlsCardSeen)
    changer->RequestGame(mode, chapter, -1);
  else
    changer->ChangeScene(std::make_unique<C_ControlsCard>(changer, mode, chapter), -1, -1, -1.0, -1, true);
}

void C_ControlsCard::Update() {
  // Either button starts the game, as the card offers no way back. The started flag keeps a second
  // press from requesting the game again while this scene still runs.
  if (!started && counter >= kQuietFrames && (Pressed(kBtnConfirm) || Pressed(kBtnCancel))) {
    started = true;
    Settings.controlsCardSeen = 1;
    SaveSettings(Settings);
    changer_->RequestGame(mode, chapter, -1);
  }
  // The counter can stop at 30, since both the wait and the fade are done by then.
  if (counter < kQuietFrames) counter += 1;
}

void C_ControlsCard::Draw() {
  plat::SetBlend(plat::kBlendAlpha, std::min(kFadeStep * counter, 255));
  DrawText(50, 50, "■操作说明", 2);
  DrawText(kKeysX, kControlsTop - kRowStep, "键盘　／　手柄", 1);
  std::vector<ControlLine> lines = ControlLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    double y = kControlsTop + kRowStep * double(i);
    DrawText(kLabelX, y, lines[i].action, 1);
    DrawText(kKeysX, y, lines[i].keys, 1);
  }
  DrawText(50, kRuleTitleY, "■白与黑", 2);
  for (size_t i = 0; i < kRule.size(); ++i) DrawText(kLabelX, kRuleTop + kRowStep * double(i), kRule[i], 1);
  if (counter >= kQuietFrames) DrawKeyHelp("开始", "", "");
  // Restores full opacity so that the card's fade does not carry over to whatever is drawn next.
  plat::SetBlend(plat::kBlendAlpha, 255);
}

}  // namespace qv
