/*
 * Runs the splash on one frame counter and requests the next scene once, at count 300.
 */
#include "scenes/weakup.h"

#include "assets/registry.h"
#include "persist/settings.h"
#include "scenes/scene_factory.h"
#include "sound/sound.h"

namespace qv {

void C_WeakUp::Update() {
  // Opacity reaches 250 after 50 updates, holds, then falls from count 150 and is back at 0 after
  // count 199.
  if (counter <= 50 && splashAlpha < 250) splashAlpha += 5;
  if (counter >= 150 && counter <= 250 && splashAlpha > 0) splashAlpha -= 5;
  if (counter == 300) {
    if (Settings.progress != kProgressNoName) changer_->ChangeScene(NewTitle(changer_), 400, 300, 1.0, 255, true);
    else changer_->ChangeScene(NewNameAsk(changer_), -1, -1, -1.0, -1, true);
    StopMusic();
    StartMusic(kMusicTitle, true, false);
  }
  counter += 1;
}

void C_WeakUp::Draw() {
  plat::SetBlend(plat::kBlendAlpha, splashAlpha);
  plat::DrawImage(0, 0, SysHandle(kSysWeakup, 0), true);
}

}  // namespace qv
