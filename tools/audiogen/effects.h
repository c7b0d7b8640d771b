// The game's twenty sound effects, each synthesised for what plays it.
#pragma once
#include <vector>

#include "dsp.h"

namespace ag {

struct Effect {
  const char* name;  // the file SE/<name>.wav
  const char* use;   // what plays it, for the tool's listing
  Mono (*make)();
};

const std::vector<Effect>& Effects();

}  // namespace ag
