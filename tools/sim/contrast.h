// How well both colours read on the frame just drawn: for every settled bullet in the field,
// the brightness of its core against the median brightness of a ring of the field around
// it, summed up per colour.
#pragma once
#include <string>

namespace qv::sim {

// One line per colour for the frame on screen: bullets measured, their mean contrast
// (0-255) and how many fall under the faint mark.
std::string ContrastReport(int frame);

}  // namespace qv::sim
