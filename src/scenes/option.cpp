#include "scenes/option.h"

#include <string>
#include <vector>

#include "app/program.h"
#include "assets/pictures_in_language.h"
#include "assets/text.h"
#include "input/buttons.h"
#include "lang/translate.h"
#include "persist/settings.h"
#include "scenes/menu.h"
#include "scenes/name_entry.h"
#include "scenes/option_config.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "sound/sound.h"

namespace qv {
namespace {

// 250 / 25 gives ten steps, matching the ten marks of DrawVolume; changing one of the two
// constants alone breaks that match.
constexpr int kVolumeStep = 25;
constexpr int kVolumeMax = 250;

enum Row : int {
  kMusicRow, kEffectsRow, kDisplayRow, kFrameRateRow, kHitDotRow, kGraceRow, kKeysRow, kNameRow, kLanguageRow,
  kRowCount
};

const std::vector<std::string> kRowHelp[kRowCount] = {
    {"设置音乐音量。"},   {"设置效果音音量。"},
    {"屏幕显示行为设置。"}, {"帧速率显示切换。"},
    {"自机判定点（中弹的中心）的显示：", "低速移动时，或常时显示。"},
    {"从暂停返回时，先静止1秒，", "以便找到自机。"},
    {"进行按键设置。"},   {"进行姓名变更。", "进行排行榜·录像的登录。"},
    {"切换文字的语言：", "原文（中文・日语）或英语，立即生效。"},
};

constexpr int kRowFont = 2;
constexpr int kChoicesX = 320;

void DrawChoiceRow(int y, std::string_view choices, int chosen) { DrawChoices(kChoicesX, y, choices, chosen, kRowFont); }

// Nine rows fit above the help from 150 at this pitch.
int RowY(int row) { return 150 + 40 * row; }

// The value and ten marks of a volume row: large where the volume reaches the mark.
void DrawVolume(int y, int volume) {
  // Mark k is large while 25 * k is below the volume: at 75 the number is 3 and marks 0, 1 and 2
  // are large, at 0 none is.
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
  if (StepUpDown(kMusicRow, kLanguageRow, row)) typeTimer = 0;
  switch (row) {
    case kMusicRow:
      if (StepLeftRight(0, kVolumeMax, Settings.musicVolume, kVolumeStep)) SetVolumes(Settings.musicVolume, Settings.seVolume);
      break;
    case kEffectsRow:
      if (StepLeftRight(0, kVolumeMax, Settings.seVolume, kVolumeStep)) SetVolumes(Settings.musicVolume, Settings.seVolume);
      break;
    case kDisplayRow:
      if (StepLeftRight(0, 2, Settings.windowMode)) ChangeWindowMode(Settings.windowMode);
      break;
    case kFrameRateRow: StepLeftRight(0, 1, Settings.showFrameRate); break;
    case kHitDotRow: StepFlag(Settings.hitDotAlways); break;
    case kGraceRow: StepFlag(Settings.resumeGraceOff); break;
    case kKeysRow:
      if (Pressed(kBtnConfirm)) Leave(std::make_unique<C_OptionConfig>(changer_), false);
      break;
    case kNameRow:
      if (Pressed(kBtnConfirm)) Leave(std::make_unique<C_NameEntry>(changer_), false);
      break;
    default: {
      int english = lang::CurrentLanguage() == lang::Language::English ? 1 : 0;
      if (StepLeftRight(0, 1, english)) ChangeLanguage(english ? lang::Language::English : lang::Language::Original);
      break;
    }
  }
  if (input.ButtonHold[kBtnCancel] != 0) Leave(nullptr, true);
  if (typeTimer < kScreenClockCap) typeTimer += 1;
}

void C_Option::StepFlag(uint8_t& flag) {
  int value = flag;
  if (StepLeftRight(0, 1, value)) flag = uint8_t(value);
}

void C_Option::Leave(TaskPtr next, bool toMenu) {
  if (toMenu)
    BackToMenu(changer_);
  else
    changer_->ChangeScene(std::move(next), -1, -1, -1.0, -1, true);
}

void C_Option::Draw() {
  DrawText(50, 50, "■构成", 2);
  DrawText(100, RowY(kMusicRow), "音乐音量", 2);
  DrawVolume(RowY(kMusicRow), Settings.musicVolume);
  DrawText(100, RowY(kEffectsRow), "效果音音量", 2);
  DrawVolume(RowY(kEffectsRow), Settings.seVolume);
  DrawText(100, RowY(kDisplayRow), "屏幕设置", 2);
  DrawChoiceRow(RowY(kDisplayRow), "全屏　　窗口　　启动时选择", Settings.windowMode);
  DrawText(100, RowY(kFrameRateRow), "帧速率", 2);
  // Shown is 1 in the settings, and the first word.
  DrawChoiceRow(RowY(kFrameRateRow), "显示　　隐藏", Settings.showFrameRate != 0 ? 0 : 1);
  DrawText(100, RowY(kHitDotRow), "判定点", 2);
  DrawChoiceRow(RowY(kHitDotRow), "低速　　常时", Settings.hitDotAlways != 0 ? 1 : 0);
  DrawText(100, RowY(kGraceRow), "恢复缓冲", 2);
  DrawChoiceRow(RowY(kGraceRow), "开启　　关闭", Settings.resumeGraceOff != 0 ? 1 : 0);
  DrawText(100, RowY(kKeysRow), "按键设置", 2);
  DrawText(100, RowY(kNameRow), "姓名变更", 2);
  DrawText(100, RowY(kLanguageRow), "语言", 2);
  DrawChoiceRow(RowY(kLanguageRow), "原文　　English", lang::CurrentLanguage() == lang::Language::English ? 1 : 0);
  DrawWhiteLine(50, RowY(row) + 30, 750, RowY(row) + 30);
  DrawTypedLines(typeTimer, 100, 510, 2, kRowHelp[row]);
  DrawKeyHelp("设置", "返回", "↑↓：项目选择　←→：设置变更");
}

}  // namespace qv
