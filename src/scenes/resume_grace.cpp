#include "scenes/resume_grace.h"

#include <cstdio>

#include "assets/fonts.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "player/player.h"
#include "scenes/dummy.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "scenes/scene_factory.h"
#include "sound/sound.h"
#include "stage/game_flow.h"

namespace qv {
namespace {
constexpr double kCountX = 400, kCountY = 280;
constexpr double kRingRadius = 40;
constexpr int kPauseDimming = 200;
constexpr int kCountFont = 3;
// The ship's header names its polarities White and Black, so the colour is spelt out here.
constexpr uint32_t kCountColour = plat::Rgb(255, 255, 255);
}  // namespace

bool ResumeGraceApplies() { return !game.replayPlayback && Settings.resumeGraceOff == 0; }

void RunGameAgain(ISceneChanger* changer) {
  ResumeMusic();
  changer->ChangeOverlay(std::make_unique<C_Dummy>(changer), 0, kGameRunning);
}

void C_ResumeGrace::Update() {
  ch += 1;
  // Pause again: back to the menu, the game still frozen.
  if (Pressed(kBtnPause)) {
    changer_->ChangeOverlay(NewPauseMenu(changer_), kPauseDimming, -1);
    return;
  }
  if (ch == kResumeGraceFrames) RunGameAgain(changer_);
}

void C_ResumeGrace::Draw() {
  int left = kResumeGraceFrames - ch;
  char count[16];
  std::snprintf(count, sizeof count, "%.1f", left / 60.0);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawString(kCountX - 20, kCountY, count, kCountColour, Fonts[kCountFont].handle);
  plat::DrawCircle(player.x, player.y, kRingRadius * left / kResumeGraceFrames + 8, kCountColour, false);
}

}  // namespace qv
