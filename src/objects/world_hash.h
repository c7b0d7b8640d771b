// One number for the whole game world: every listed object's state, in list order, and the
// game-wide counters. Equal runs give equal hashes (the simulator prints it, replays are
// checked against it).
#pragma once
#include <cstdint>

namespace qv {

uint64_t WorldHash();

}  // namespace qv
