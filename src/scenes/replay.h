// The replay slots, ten to a page over ten pages: watch a saved replay, or save the game
// just played into a slot.
#pragma once
#include <array>

#include "app/task.h"
#include "persist/replay_file.h"

namespace qv {

enum ReplayMode : int {
  kReplayWatch = 0,
  kReplaySaveThenContinue = 1,  // from the continue prompt
  kReplaySaveThenTitle = 2,     // from the continue or the save prompt
};

// Kept between visits, so the browser opens on the slot last chosen.
struct ReplayBrowse {
  int replayPage = 0;
  int replayRow = 0;
  int Slot() const { return replayPage * 10 + replayRow; }
};
extern ReplayBrowse replayBrowse;

class C_Replay final : public C_BaseScene {
 public:
  // Reads the headers of the current page.
  C_Replay(ISceneChanger* changer, int mode);
  void Update() override;
  void Draw() override;

  std::array<ReplayHeader, 10> headers;
  int mode;
  int counter = 0;

 private:
  void ReadPage();
  void Confirm();
  void Cancel();
};

}  // namespace qv
