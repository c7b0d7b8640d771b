#include "scenes/theatre_overlay.h"

#include <algorithm>
#include <string>

#include "input/buttons.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "platform/gfx.h"
#include "scenes/scene_draw.h"
#include "stage/replay_theatre.h"
#include "world/stage_state.h"

namespace qv {

namespace {

// Along the foot of the field, clear of the boss gauge at its head.
constexpr int kBarLeft = 200, kBarRight = 600, kBarTop = 548, kBarBottom = 554;
constexpr int kMarkRise = 4;
constexpr double kSpeedX = 200, kSpeedY = 524;
constexpr double kHelpX = 196, kHelpY = 560;
constexpr int kSmallFont = 0;

const char* const kSpeedNames[kSpeedCount] = {"¼×", "½×", "1×", "2×", "4×", "8×"};
// Boss arrivals, spell declarations, misses.
constexpr uint32_t kMarkColours[kMarkKinds] = {plat::Rgb(255, 200, 80), plat::Rgb(120, 200, 255),
                                               plat::Rgb(255, 90, 90)};

int BarX(int frame, int length) {
  if (length <= 0) return kBarLeft;
  return kBarLeft + int(int64_t(std::clamp(frame, 0, length)) * (kBarRight - kBarLeft) / length);
}

std::string Clock(int frames) {
  int seconds = frames / 60;
  return Format("%d:%02d", seconds / 60, seconds % 60);
}

void DrawBar() {
  const ChapterTimeline& t = theatre.Timeline();
  int length = std::max(t.Length(), 1);
  plat::SetBlend(plat::kBlendAlpha, 160);
  plat::DrawBox(kBarLeft, kBarTop, kBarRight, kBarBottom, plat::Rgb(40, 40, 60), true);
  // What has been seen, then how far it is played.
  plat::DrawBox(kBarLeft, kBarTop, BarX(t.Furthest(), length), kBarBottom, plat::Rgb(90, 90, 120), true);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawBox(kBarLeft, kBarTop, BarX(stage.stageFrame, length), kBarBottom, plat::Rgb(230, 230, 255), true);
  for (const TimelineMark& m : t.Marks()) {
    int x = BarX(m.frame, length);
    plat::DrawBox(x - 1, kBarTop - kMarkRise, x + 1, kBarBottom + kMarkRise, kMarkColours[m.kind], true);
  }
  DrawOutline(kBarLeft, kBarTop, kBarRight, kBarBottom);
}

std::string Key(int button) { return KeyName(KeyConfig.keyCode[button]); }

void DrawState() {
  std::string played = Clock(stage.stageFrame), length = Clock(theatre.Timeline().Length());
  std::string state = theatre.Paused() ? Format("‖ 暂停　%s / %s", played.c_str(), length.c_str())
                                       : Format("▶ %s　%s / %s", kSpeedNames[theatre.Speed()], played.c_str(), length.c_str());
  DrawText(kSpeedX, kSpeedY, state, 1);
}

void DrawKeys() {
  std::string help = Format("%s：暂停　%s：逐帧　↑↓：速度　←→：跳转　%s+←→：标记　%s：接管", Key(kBtnSwitch).c_str(),
                            Key(kBtnShot).c_str(), Key(kBtnSlow).c_str(), Key(kBtnSpare).c_str());
  DrawText(kHelpX, kHelpY, help, kSmallFont);
}

}  // namespace

void DrawTheatreOverlay() {
  if (!theatre.Controllable()) return;
  plat::SetBright(255, 255, 255);
  DrawBar();
  plat::SetBlend(plat::kBlendAlpha, 255);
  DrawState();
  DrawKeys();
}

}  // namespace qv
