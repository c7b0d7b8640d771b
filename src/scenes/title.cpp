#include "scenes/title.h"

#include "assets/text.h"
#include "input/buttons.h"
#include "platform/gfx.h"
#include "scenes/menu.h"
#include "scenes/scene_factory.h"

namespace qv {
namespace {

constexpr int kKeyHelpFadeFrames = 60;
// Above the circle's mark at the bottom right, in the marks' colour: the backdrop is white.
constexpr double kKeyHelpBottom = 562;
constexpr uint32_t kMarkColour = plat::Rgb(0x3a, 0x1a, 0x6a);

}  // namespace

// The logos sit around the backdrop; zooming it to 1.5 for the menu pushes them off screen.
void C_Title::Update() {
  if (Pressed(kBtnConfirm)) changer_->ChangeScene(NewMenu(changer_, 4), 400, 300, kMenuZoom, kMenuBackdropAlpha, true);
  if (counter < kKeyHelpFadeFrames) counter += 1;
}

void C_Title::Draw() {
  plat::SetBlend(plat::kBlendAlpha, 255 * counter / kKeyHelpFadeFrames);
  DrawKeyHelpLine(KeyHelpText("开始", "", ""), kKeyHelpBottom, kMarkColour);
  plat::SetBlend(plat::kBlendAlpha, 255);
}

TaskPtr NewTitle(ISceneChanger* changer) { return std::make_unique<C_Title>(changer); }

}  // namespace qv
