#include "scenes/option.h"

#include <string>
#include <vector>

#include "app/program.h"
#include "assets/text.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "scenes/menu.h"
#include "scenes/name_entry.h"
#include "scenes/option_config.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "sound/sound.h"

namespace qv {
namespace {

constexpr int kVolumeStep = 25;
constexpr int kVolumeMax = 250;

const std::vector<std::string> kRowHelp[6] = {
    {"设置音乐音量。"},   {"设置效果音音量。"}, {"屏幕显示行为设置。"},
    {"帧速率显示切换。"}, {"进行按键设置。"},   {"进行姓名变更。", "进行排行榜·录像的登录。"},
};

// The value and ten marks of a volume row: large where the volume reaches the mark.
void DrawVolume(int y, int volume) {
  DrawText(320, y, Format("%d", volume / kVolumeStep), 2);
  for (int k = 0; k < 10; ++k) {
    int x = 370 + 30 * k;
    if (kVolumeStep * k < volume)
      plat::DrawBox(x, y + 5, x + 20, y + 25, kWhite, true);
    else
      plat::DrawBox(x + 5, y + 10, x + 15, y + 20, kWhite, true);
  }
}

}  // namespace

C_Option::~C_Option() { SaveSettings(Settings); }

void C_Option::Update() {
  if (StepUpDown(0, 5, row)) typeTimer = 0;
  switch (row) {
    case 0:
      if (StepLeftRight(0, kVolumeMax, Settings.musicVolume, kVolumeStep)) ApplyVolumes();
      break;
    case 1:
      if (StepLeftRight(0, kVolumeMax, Settings.seVolume, kVolumeStep)) ApplyVolumes();
      break;
    case 2: StepLeftRight(0, 2, Settings.windowMode); break;
    case 3: StepLeftRight(0, 1, Settings.showFrameRate); break;
    case 4:
      if (Pressed(kBtnConfirm)) Leave(std::make_unique<C_OptionConfig>(changer_), false);
      break;
    default:
      if (Pressed(kBtnConfirm)) Leave(std::make_unique<C_NameEntry>(changer_), false);
      break;
  }
  if (input.ButtonHold[kBtnCancel] != 0) Leave(nullptr, true);
  if (typeTimer < kScreenClockCap) typeTimer += 1;
}

// The display mode takes effect only as the screen is left, whichever way.
void C_Option::Leave(TaskPtr next, bool toMenu) {
  if (toMenu)
    BackToMenu(changer_);
  else
    changer_->ChangeScene(std::move(next), -1, -1, -1.0, -1, true);
  ChangeWindowMode(Settings.windowMode);
}

void C_Option::Draw() {
  DrawText(50, 50, "■构成", 2);
  DrawText(100, 150, "音乐音量", 2);
  DrawVolume(150, Settings.musicVolume);
  DrawText(100, 200, "效果音音量", 2);
  DrawVolume(200, Settings.seVolume);
  DrawText(100, 250, "屏幕设置", 2);
  DrawText(320, 250, "全屏　　窗口　　启动时选择", 2);
  constexpr int kModeFrame[3][2] = {{318, 376}, {420, 480}, {522, 662}};
  if (Settings.windowMode >= 0 && Settings.windowMode <= 2)
    DrawOutline(kModeFrame[Settings.windowMode][0], 248, kModeFrame[Settings.windowMode][1], 281);
  DrawText(100, 300, "帧速率", 2);
  DrawText(320, 300, "显示　　隐藏", 2);
  // Shown is 1 in the settings, and the first word.
  int shownWord = Settings.showFrameRate != 0 ? 0 : 1;
  DrawOutline(kModeFrame[shownWord][0], 298, kModeFrame[shownWord][1], 331);
  DrawText(100, 350, "按键设置", 2);
  DrawText(100, 400, "姓名变更", 2);
  DrawWhiteLine(50, 180 + 50 * row, 750, 180 + 50 * row);
  DrawTypedLines(typeTimer, 100, 500, 2, kRowHelp[row]);
  DrawKeyHelp("设置", "返回", "↑↓：项目选择　←→：设置变更");
}

}  // namespace qv
