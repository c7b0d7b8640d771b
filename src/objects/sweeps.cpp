#include "objects/sweeps.h"

namespace qv {

// Here with its declaration; the sweeps that use it are the world's (world/sweeps.cpp).
SweepState sweeps;

}  // namespace qv
