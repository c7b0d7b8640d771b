#include "scenes/bad_ending.h"

#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "scenes/scene_factory.h"
#include "stage/scene_changes.h"

namespace qv {
namespace {
constexpr int kQuietFrames = 200;
}

void C_BadEnding::Update() {
  if (ch >= kQuietFrames && Pressed(kBtnConfirm)) ToResult(kResultThenSave);
  ch += 1;
}

void C_BadEnding::Draw() {
  static const std::vector<std::string> kLine = {"春度还不够···"};
  DrawTypedLines(ch, 320, 290, 1, kLine);
  if (ch >= kQuietFrames) DrawKeyHelp("继续", "", "");
}

TaskPtr NewBadEnding(ISceneChanger* changer) { return std::make_unique<C_BadEnding>(changer); }

}  // namespace qv
