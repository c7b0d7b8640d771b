// The good ending: four cards, five pictures with their texts, and a closing line; after a
// real game it unlocks the special chapter and counts a clear. A replay shows the cards.
#pragma once
#include <array>
#include <vector>

#include "app/task.h"
#include "platform/gfx.h"
#include "scenes/scene_pictures.h"

namespace qv {

// A text cell of a picture stage and where its top-left corner stands.
struct GoodEndingText {
  int cell, x, y;
};
// The text cells of picture stage 1..5 (none for the others).
const std::vector<GoodEndingText>& GoodEndingTexts(int stage);

class C_GoodEnding final : public C_BaseScene {
 public:
  // Loads the pictures.
  explicit C_GoodEnding(ISceneChanger* changer);
  void Update() override;
  void Draw() override;

  int ch = 0;
  int cover = 255;
  int pictureAlpha = 0;
  int textAlpha = 0;
  int card = 0;
  ScenePictures loaded;  // before the pictures it holds
  std::array<plat::Image, 5> graphics;
  std::array<std::vector<plat::Image>, 7> texts;
  int stage = 0;          // 0 cards, 1..5 pictures, 6 closing
  bool finished = false;  // the result has been asked for; nothing more happens

 private:
  // One step of the current stage.
  void Advance();
  void AdvanceCards();
  void AdvancePicture();
  void AdvanceClosing();
  void Finish();
  void DrawStage() const;
};

}  // namespace qv
