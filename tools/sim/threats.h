// What can kill the ship in the next frames, as the bot and the census see it: bullets and
// laser pieces, the warning lines of beams about to fire, and enemy and boss bodies, each
// with the straight-line motion it has now.
#pragma once
#include <functional>
#include <vector>

namespace qv::sim {

struct Threat {
  double x, y, vx, vy, r;
  int polarity;  // kWhite, kBlack or kNoPolarity for a body, which kills either colour
};

// Threats within `range` of the ship whose colour `harmful` says can hurt; bodies always.
void GatherThreats(std::vector<Threat>& out, double range, const std::function<bool(int)>& harmful);

}  // namespace qv::sim
