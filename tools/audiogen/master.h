// Mastering a piece by its role: the low end cleaned below hearing, the level set in
// integrated loudness, the peaks held under a true-peak ceiling that still holds once the
// piece is encoded.
#pragma once
#include <cstdint>
#include <vector>

#include "dsp.h"

namespace ag {

// What a piece is for decides how loud it sits: battles press, chapters leave room for the
// effects of play, the title and the ending are listened to.
enum class Role { Title, Chapter, Battle, Ending };

double TargetLufs(Role role);
// The highest true peak a piece may have after encoding.
constexpr double kCeilingDbtp = -1.5;

// Everything below this is rumble the speakers cannot play and the limiter would react to.
constexpr double kLowCutHz = 35;
// A looping piece is filtered as a circle: its end warms the filter for its start.
void LowCut(Stereo& mix, bool loops);

// Gain to `lufs`, then a look-ahead limiter holding the true peak under `ceilingDb`. A
// looping piece is limited as a circle, so its gain runs on across the join.
void MasterTo(Stereo& mix, double lufs, double ceilingDb, bool loops);

struct Encoded {
  std::vector<uint8_t> ogg;
  double lufs = 0, truePeakDb = 0;  // measured on the decoded file
};
// Masters and encodes, lowering the ceiling while the decoded file's true peak is over
// kCeilingDbtp (the encoder's ripple adds to the peaks).
Encoded MasterAndEncode(const Stereo& mix, Role role, bool loops, const char* title);

}  // namespace ag
