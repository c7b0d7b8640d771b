// A clean game world in one call: every pool, the object list, the player and the game-wide
// values of the flow, the stage, the enemies, the bosses and the display, as at start-up.
// Tables of code (stage scripts, behaviour routines) are left as they are.
#pragma once

namespace qv {

void ResetWorld();
// The object list cleared (every listed object Init) and the bosses retired since freed.
void ClearObjectList();

}  // namespace qv
