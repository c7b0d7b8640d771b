// What a replay being watched shows over the field: the speed or the pause, the chapter's
// timeline with its marks, and the theatre's buttons.
#pragma once

namespace qv {

// Draws nothing unless a replay is being watched in uninterrupted play.
void DrawTheatreOverlay();

}  // namespace qv
