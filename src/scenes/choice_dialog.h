// The look shared by the four in-game choice dialogs (pause, its confirmation, continue,
// save): a title, text lines and choices sliding in from the right, and the key help and
// the marker lines around the chosen item fading in; leaving, all of it slides out left.
#pragma once
#include <string_view>
#include <vector>

namespace qv {

// Input is ignored for this many frames, so a button still held from the game does not
// choose anything.
constexpr int kDialogQuietFrames = 15;

struct DialogLine {
  int dx, y;  // dx from the dialog's left edge
  std::string_view text;
};

struct DialogLayout {
  int slideFrom;                    // the left edge starts here and comes to rest 800 to the left
  std::vector<DialogLine> lines;    // font entry 1
  std::vector<DialogLine> choices;  // at the left edge + 50 (dx unused), font entry 2
  int markerX1, markerX2;
  int markerY;  // the lines above and below the chosen item: markerY + 50 c and + 30 more
};

// The dialog's left edge at frame ch, choosing or leaving.
int DialogEdge(const DialogLayout& layout, int ch, bool leaving);
void DrawChoiceDialog(const DialogLayout& layout, std::string_view title, int ch, bool leaving, int choice);

}  // namespace qv
