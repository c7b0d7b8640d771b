// The play field as the frame loop draws it under the scene while a game runs.
#pragma once

namespace qv {

void DrawPlayField();

}  // namespace qv
