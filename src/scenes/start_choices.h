// What the game-start screens remember for the rest of the run (never read back from the
// settings), and the difficulty row two of them share.
#pragma once
#include <string>
#include <vector>

namespace qv {

struct StartChoices {
  int storyDifficulty = 1;
  int storyLives = 2;
  int practiceDifficulty = 1;
  int practiceLives = 2;  // 9 is the infinite choice
  int practiceChapter = 1;
  int battleDifficulty = 1;
};
extern StartChoices startChoices;

// The three names in the large font, framed around the chosen one; a second frame when
// the row has the focus.
void DrawDifficultyRow(int chosen, bool focused);

// The difficulty help of the story and practice screens.
const std::vector<std::string>& DifficultyHelpLines();

}  // namespace qv
