#include "scenes/start_choices.h"

#include "scenes/labels.h"
#include "scenes/scene_draw.h"

namespace qv {

StartChoices startChoices;

void DrawDifficultyRow(int chosen, bool focused) {
  constexpr int kX[3] = {167, 367, 577};
  for (int d = 0; d < 3; ++d) DrawText(kX[d], 282, DifficultyName(d), 3);
  if (chosen < 0 || chosen > 2) return;
  int x = kX[chosen];
  // Around the name as drawn: a translation's is longer than the original's two letters.
  int end = int(WordEnd(x, DifficultyName(chosen), 3));
  DrawOutline(x - 2, 280, end + 2, 320);
  if (focused) DrawOutline(x - 12, 270, end + 12, 330);
}

const std::vector<std::string>& DifficultyHelpLines() {
  static const std::vector<std::string> lines = {"难易度选择。", "初心　：　适合所有人", "熟练　：　慣れた方へ",
                                                 "狂气　：　親愛なる貴方へ"};
  return lines;
}

}  // namespace qv
