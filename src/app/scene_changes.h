// The fixed scene changes used by the game flow and the scenes.
#pragma once

namespace qv {

void ToTitle();
void ToDummy();
// The player is out of lives: the game keeps running under the darkening.
void ToGameOver();

}  // namespace qv
