// One number for the whole game world: every field of world_fields.h that can change the
// game. Equal runs give equal hashes (the simulator prints it, replays are checked against
// it).
#pragma once
#include <cstdint>

namespace qv {

uint64_t WorldHash();
// The world hash as a replay can reproduce it: what a replay sets up differently from the
// recorded game (its continues count) counts as zero.
uint64_t ReplayHash();

}  // namespace qv
