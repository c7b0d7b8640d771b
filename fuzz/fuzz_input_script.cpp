// The simulator's input scripts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim_options.h"

// Feeds arbitrary bytes, embedded zeros included, to the input script parser; accepted and
// rejected scripts alike return 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<qv::sim::InputLine> lines;
  std::string error;
  qv::sim::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), lines, error);
  return 0;
}
