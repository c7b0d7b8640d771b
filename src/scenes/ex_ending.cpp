#include "scenes/ex_ending.h"

#include <algorithm>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "scenes/achievement_texts.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_pictures.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"

namespace qv {
namespace {

constexpr int kFirstPageEnd = 500, kSecondPageEnd = 550;
constexpr int kFirstTextPhase = 2, kLastPhase = 5;

}  // namespace

C_ExEnding::C_ExEnding(ISceneChanger* changer)
    : C_BaseScene(changer),
      pictures{loaded.Whole("data\\img\\System\\ChEx\\ChEx_Text9.png"),
               loaded.Whole("data\\img\\System\\ChEx\\ChEx_Text10.png")} {}

void C_ExEnding::Update() {
  if (finished) return;
  if (phase == 0)
    AdvancePicture(kFirstPageEnd);
  else if (phase == 1)
    AdvancePicture(kSecondPageEnd);
  else
    AdvancePage();
}

// The fade climbs for frames 0 to 249, holds at 250 on frame 250, where both steps apply, and is
// back at 0 after frame 500. The second picture can therefore start from the same value without a
// reset, and its end at 550 leaves 50 blank frames.
void C_ExEnding::AdvancePicture(int end) {
  if (ch >= 0 && ch <= 250) fade += 1;
  if (ch >= 250 && ch <= 500) fade -= 1;
  if (ch != end) {
    ch += 1;
    return;
  }
  ch = 0;
  // A replay ends here, before the pages, so it never reaches the code that changes progress and
  // clear counts.
  if (phase == 1 && game.replayPlayback)
    Finish();
  else
    phase += 1;
}

// The reveal runs on by itself and waits for confirm at each stop and at the page's end.
void C_ExEnding::AdvancePage() {
  const EndingPage& page = ExEndingPage(phase - kFirstTextPhase);
  if (ch == page.last) {
    if (!Pressed(kBtnConfirm)) return;
    ch = 0;
    if (phase < kLastPhase) {
      phase += 1;
      return;
    }
    Settings.progress = kProgressBattleOpen;
    if (game.category >= 0 && game.category < SettingsRecord::kCategories)
      CountUp(Settings.clearCount[size_t(game.category)]);
    Finish();
    return;
  }
  if (!WaitsForConfirm(page) || Pressed(kBtnConfirm)) ch += 1;
}

void C_ExEnding::Finish() {
  finished = true;
  ToResult(kResultThenSave);
}

void C_ExEnding::Draw() {
  if (phase < kFirstTextPhase) {
    SetOpacity(fade);
    plat::DrawRota(400, 300, 1.0, 0, pictures[size_t(phase)], true);
    return;
  }
  const EndingPage& page = ExEndingPage(phase - kFirstTextPhase);
  DrawTypedLines(ch, 100, 100, int(page.lines.size()), page.lines);
  if (WaitsForConfirm(page)) DrawKeyHelp("继续", "", "");
}

bool C_ExEnding::WaitsForConfirm(const EndingPage& page) const {
  return ch == page.last || std::find(page.stops.begin(), page.stops.end(), ch) != page.stops.end();
}

TaskPtr NewExEnding(ISceneChanger* changer) { return std::make_unique<C_ExEnding>(changer); }

}  // namespace qv
