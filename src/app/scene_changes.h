// The fixed scene changes used by the game flow and the scenes.
#pragma once

namespace qv {

void ToTitle();
void ToDummy();

}  // namespace qv
