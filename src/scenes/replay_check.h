// One replay's details, and its playback: a main-story replay from any chapter it recorded.
#pragma once
#include "app/task.h"
#include "persist/replay_file.h"

namespace qv {

class C_ReplayCheck final : public C_BaseScene {
 public:
  // Reads the slot's header again from its file.
  C_ReplayCheck(ISceneChanger* changer, int slot);
  void Update() override;
  void Draw() override;

  int slot;
  ReplayHeader header;
  int chapterCursor = 1;  // 1..5
  int counter = 0;

 private:
  void DrawRecords() const;
};

}  // namespace qv
