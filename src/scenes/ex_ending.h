// The special ending: two pictures, then four pages of the heroine's monologue that wait
// for confirm at their stops; after a real game it opens the release battle and counts a
// clear. A replay shows the pictures.
#pragma once
#include <array>

#include "app/task.h"
#include "scenes/achievement_texts.h"
#include "platform/gfx.h"
#include "scenes/scene_pictures.h"

namespace qv {

class C_ExEnding final : public C_BaseScene {
 public:
  // Loads the pictures.
  explicit C_ExEnding(ISceneChanger* changer);
  void Update() override;
  void Draw() override;

  int ch = 0;
  int phase = 0;  // 0, 1 pictures; 2..5 pages
  ScenePictures loaded;  // before the pictures it holds
  std::array<plat::Image, 2> pictures;
  int fade = 0;
  bool finished = false;  // the result has been asked for; nothing more happens

 private:
  void AdvancePicture(int end);
  void AdvancePage();
  void Finish();
  // At a stop or the page's end: the reveal waits for confirm.
  bool WaitsForConfirm(const EndingPage& page) const;
};

}  // namespace qv
