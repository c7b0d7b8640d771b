/*
 * Slides a three-line prompt in and waits for any key or button before handing over to
 * C_NameEntry. Update and Draw test the same counter, so the key help goes with the time in which
 * presses count.
 */
#include "scenes/name_ask.h"

#include "assets/text.h"
#include "input/buttons.h"
#include "platform/input_dev.h"
#include "scenes/name_entry.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_factory.h"

namespace qv {
namespace {

constexpr int kQuietFrames = 120;

bool AnyInput() {
  if (input.ButtonMask != 0 || plat::PadWord() != 0) return true;
  uint8_t keys[256];
  plat::KeyState(keys);
  for (uint8_t k : keys)
    if (k) return true;
  return false;
}

}  // namespace

void C_NameAsk::Update() {
  // Input is polled as held state, so the wait keeps a key still down from before from skipping
  // the prompt.
  if (counter > kQuietFrames && AnyInput())
    changer_->ChangeScene(std::make_unique<C_NameEntry>(changer_), -1, -1, -1.0, -1, true);
  if (counter < 999) counter += 1;
}

void C_NameAsk::Draw() {
  int x = 850 - SlideOffset(counter, 60, 60);
  DrawText(x + 230, 230, "本作品开始前、", 2);
  DrawText(x + 170, 280, "请告诉我你的名字。", 2);
  DrawText(x + 100, 330, "将在录像·排行榜登录时使用。", 2);
  // Shown once a press is taken.
  if (counter > kQuietFrames) DrawKeyHelp("", "", "任意键：输入姓名");
}

TaskPtr NewNameAsk(ISceneChanger* changer) { return std::make_unique<C_NameAsk>(changer); }

}  // namespace qv
