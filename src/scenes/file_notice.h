// The notice of a damaged file or a failed save, drawn over whatever screen is up.
#pragma once

namespace qv {

// Once a frame, after the screen: draws the notice showing now, if any, and steps it on.
void DrawFileNotice();

}  // namespace qv
