#include "scenes/option_config.h"

#include <array>
#include <string_view>

#include "assets/text.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "platform/input_dev.h"
#include "scenes/option.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"

namespace qv {
namespace {

constexpr int kBindRows = 8;  // rows 0..7 bind buttons 4..11
// Row and button differ by this fixed offset: row 3 edits button 7.
constexpr int kFirstBound = kBtnShot;
constexpr int kSlowRow = 8, kResetRow = 9, kDoneRow = 10;

// Indexed by row together with kRowY, so a new row needs an entry in both.
constexpr std::array<std::string_view, 11> kLabels = {"死蝶　前方", "死蝶　后方", "死灵解放", "属性转换",
                                                      "低速移动",   "暂停",       "确认",     "返回",
                                                      "低速类型",   "重置设定",   "设置完成"};
constexpr std::array<int, 11> kRowY = {110, 140, 170, 200, 230, 260, 290, 320, 350, 410, 440};

// What CapturePad and CaptureKey would take: pad bits 4..27 and any key but the arrows.
bool AnyBindableDown(uint32_t pad, const uint8_t keys[256]) {
  if ((pad >> 4) & 0xFFFFFFu) return true;
  // The four codes passed over are the arrows, so holding one to move the cursor does not delay
  // arming.
  for (int k = 0; k < 256; ++k)
    if (keys[k] && k != 200 && k != 203 && k != 205 && k != 208) return true;
  return false;
}

struct RowHelp {
  std::string_view text, confirm, prefix;
};
RowHelp HelpFor(int row, bool listening) {
  if (listening) return {"请按下要分配的键或手柄按钮。", "", "任意键：分配"};
  if (row < kBindRows) return {"进行输入的分配设置。", "分配", "↑↓：选择"};
  if (row == kSlowRow) return {"进行低速移动的类型变更。", "", "↑↓：选择　←→：设置"};
  if (row == kResetRow) return {"将返回到初始状态。", "初始化", "↑↓：选择"};
  return {"将完成分配。", "完成", "↑↓：选择"};
}

void BackToOptions(ISceneChanger* changer) {
  changer->ChangeScene(std::make_unique<C_Option>(changer), -1, -1, -1.0, -1, true);
}

}  // namespace

void C_OptionConfig::Update() {
  if (listening) {
    Listen();
  } else {
    if (StepUpDown(0, kDoneRow, row)) {
      typeTimer = 0;
      message.clear();
    }
    if (row < kBindRows && Pressed(kBtnConfirm)) {
      listening = true;
      armed = false;
      message.clear();
    }
    if (row == kSlowRow) {
      if (Pressed(kBtnLeft)) KeyConfig.slowType = 0;
      if (Pressed(kBtnRight)) KeyConfig.slowType = 1;
    }
    if (row == kResetRow && Pressed(kBtnConfirm)) ResetBindings();
    bool done = (row == kDoneRow && Pressed(kBtnConfirm)) || Pressed(kBtnCancel);
    if (done) BackToOptions(changer_);
  }
  // Written as soon as a binding changes, so a crash later loses nothing.
  SaveKeyConfigIfChanged();
  if (typeTimer < kScreenClockCap) typeTimer += 1;
}

// The next pad button or key pressed is bound to the row's button; cancel backs out (on
// cancel's own row it is a key like any other: binding it again changes nothing).
void C_OptionConfig::Listen() {
  int button = kFirstBound + row;
  if (Pressed(kBtnCancel) && button != kBtnCancel) {
    listening = false;
    message = "已取消。";
    return;
  }
  uint32_t pad = plat::PadWord();
  uint8_t keys[256];
  plat::KeyState(keys);
  if (!armed) {
    armed = !AnyBindableDown(pad, keys);
    return;
  }
  BindResult r = CapturePad(button, pad);
  if (r.kind == BindResult::kNothing) r = CaptureKey(button, keys);
  if (r.kind != BindResult::kNothing) Report(r);
}

void C_OptionConfig::Report(const BindResult& r) {
  switch (r.kind) {
    case BindResult::kSwapped:
      message = "已与「" + std::string(kLabels[size_t(r.swappedWith - kFirstBound)]) + "」交换。";
      listening = false;
      break;
    case BindResult::kRefused: message = "F11用于全屏切换，不能分配。"; break;  // still listening
    default:
      message.clear();
      listening = false;
      break;
  }
}

void C_OptionConfig::Draw() {
  DrawText(50, 50, "■操作设定", 2);
  for (size_t r = 0; r < kLabels.size(); ++r) DrawText(100, kRowY[r], kLabels[r], 1);
  for (int r = 0; r < kBindRows; ++r) {
    int b = kFirstBound + r;
    DrawText(350, kRowY[size_t(r)],
             "Pad : " + PadName(KeyConfig.padBit[b] - 3) + " · KeyBoard : " + KeyName(KeyConfig.keyCode[b]), 1);
  }
  DrawText(350, kRowY[kSlowRow], KeyConfig.slowType == 0 ? "按下时进入低速" : "每按一次就会切换低速·高速", 1);
  int y = kRowY[size_t(row)];
  DrawWhiteLine(90, y + 20, 650, y + 20);
  if (listening) DrawOutline(340, y - 4, 650, y + 22);
  RowHelp help = HelpFor(row, listening);
  DrawTypedText(typeTimer, 400, 500, help.text);
  if (!message.empty()) DrawText(400, 530, message, 1);
  DrawKeyHelp(help.confirm, listening && kFirstBound + row != kBtnCancel ? "取消" : "返回", help.prefix);
}

}  // namespace qv
