// The fixed scene changes used by the game flow and the scenes.
#pragma once

namespace qv {

void ToTitle();
void ToDummy();
// The player is out of lives: the game keeps running under the darkening.
void ToGameOver();
// The result table over the halted game, then the results recorded. `choice` (an AfterResult)
// is what follows the table; a replay always goes back to the title.
void ToResult(int choice);
void ToBadEnding();
void ToGoodEnding();
void ToExEnding();

}  // namespace qv
