// The replay file format's version, in one place. The version is in every replay's file name
// ("Replay/ZOLB02_Rep_07.zolb"), so the game, the simulator, the tests and the scripts (which
// ask the simulator for the name) all take the name from here; a format that changes what a
// replay holds gets a new version and so new names, and old files are never misread.
#pragma once
#include <cstdint>

namespace qv {

constexpr int kReplayFormatVersion = 2;
// The file name's stem: the game's mark and the version in two digits.
inline constexpr char kReplayFileStem[] = "ZOLB02";
static_assert(kReplayFileStem[4] - '0' == kReplayFormatVersion / 10 &&
                  kReplayFileStem[5] - '0' == kReplayFormatVersion % 10,
              "the file name carries the format version");
// The header's tag, which tells a saved replay from an empty slot, and the trailer's magic
// ("QVH1", far outside any chapter number) belong to this version.
constexpr int32_t kReplayHeaderTag = 763;
constexpr int32_t kReplayTrailerMagic = 0x31485651;

}  // namespace qv
