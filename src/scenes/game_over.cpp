/*
 * Runs a fixed timeline on ch: the music stops at frame 0, the band opens and closes, and frame
 * 151 brings up the result.
 */
#include "scenes/game_over.h"

#include "platform/platform.h"
#include "scenes/result.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_factory.h"
#include "sound/sound.h"
#include "stage/game_flow.h"

namespace qv {
namespace {
constexpr int kResultFrame = 151;  // the first frame past 150
constexpr int kWordsFrame = 35;
}  // namespace

void C_GameOver::Update() {
  if (ch == 0) StopMusic();
  // Steps of 2 take the band to its limit of 30 in 15 frames, 31 to 45; it closes just as fast
  // from 131.
  if (ch >= 31 && ch <= 79 && band < 30) band += 2;
  if (ch >= 131 && ch <= 149 && band > 0) band -= 2;
  if (ch == kResultFrame) {
    // A replay goes back to the title, while a real game goes on to the continue question.
    int next = game.replayPlayback ? kResultThenTitle : kResultThenContinue;
    changer_->ChangeOverlay(std::make_unique<C_Result>(changer_, next), 255, kGameHalted);
    RecordResult();
  }
  ch += 1;
}

void C_GameOver::Draw() {
  plat::DrawBox(0, 300 - band, plat::kScreenW, 300 + band, kWhite, true);
  if (ch >= kWordsFrame) DrawText(335, 281, "遍体鳞伤", 3, kBlack);
}

TaskPtr NewGameOver(ISceneChanger* changer) { return std::make_unique<C_GameOver>(changer); }

}  // namespace qv
