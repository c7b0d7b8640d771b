// The head-up display's drawing: the frame and portrait behind the play field, the readouts
// over it. It reads the game flow, the player and what bosses and scripts set in `hud`.
#pragma once
#include <cstdint>
#include <string>

namespace qv {

// Frame loop, first of the play field: the frame picture, the portraits and the white field
// under the scenery (hud_backdrop.h), replacing what the frame's picture held.
void DrawHudBack();
// Frame loop, after the objects and the running event: the score line, the counters, the
// dial, the enemy bar, the time left and the two special panels, each by its switch.
void DrawHud();

// The readouts' texts and looks, for the drawing and for tests.
std::string CategoryLabel(int chapter, int category);
std::string LivesText(int lives);
// "%02d分%02d秒%02d": minutes, seconds and hundredths (sixtieths scaled by 1.65).
std::string BattleTimeText(int frames);
std::string SpringCountdownText(int countdown);

struct Rgb3 {
  int r, g, b;
  bool operator==(const Rgb3&) const = default;
};
// Dial segment i (0..11): lit once the gauge reaches 30 (i + 1); a full gauge pulses with
// the flash counter.
bool DialSegmentLit(int segment, int gauge);
Rgb3 DialSegmentColour(int segment, int gauge, int colour, int flash);
// Where the gauge's count of thirties is written: two digits start further left.
int DialNumberX(int gauge);

// The enemy bar: 360 hit points a layer, each layer in the next colour over the last.
struct HpBarLook {
  Rgb3 back;       // the full-width bar
  Rgb3 front;      // the part of the top layer
  int frontWidth;  // pixels of it
};
HpBarLook HpBarOf(int hp);

}  // namespace qv
