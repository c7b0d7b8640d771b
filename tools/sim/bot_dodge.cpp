#include "bot_dodge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/buttons.h"
#include "player/player.h"
#include "threats.h"

namespace qv::sim {

namespace {

constexpr int kHorizon = 14;            // frames looked ahead
constexpr double kThreatRange = 170;    // nothing farther can reach it within the horizon
constexpr double kComfort = 10;         // clearance the wanted move must keep
constexpr double kNormalSpeed = 5, kSlowSpeed = 2;
constexpr double kWantedBonus = 0.5;    // room the wanted move is given over the others

int Bit(int button) { return 1 << button; }

void Gather(std::vector<Threat>& out) {
  // While it switches, a bullet of either colour may catch it without one.
  GatherThreats(out, kThreatRange, [](int polarity) { return polarity != player.polarity || player.switchTimer > 0; });
}

// How far a bound must clear the least room found for the room it bounds to be surely no
// less: the rounding of the room's few operations is far smaller.
constexpr double kBoundMargin = 1e-6;

// The ship's look-ahead keeps inside the field's margin.
double KeepX(double x) { return std::clamp(x, kFieldLeft + 16, kFieldRight - 16); }
double KeepY(double y) { return std::clamp(y, kFieldTop + 16, kFieldBottom - 16); }

// A threat's distance from the ship's place (kept inside the margin) and its speed: with the
// ship's own speed they bound its room over the whole horizon from below, since keeping
// inside the margin never moves a place farther than the step does.
struct Reach {
  double distance, speed;
};

void MeasureReach(const std::vector<Threat>& threats, std::vector<Reach>& out) {
  out.clear();
  const double sx = KeepX(player.x), sy = KeepY(player.y);
  for (const Threat& t : threats) {
    double ex = t.x - sx, ey = t.y - sy;
    out.push_back({std::sqrt(ex * ex + ey * ey), std::sqrt(t.vx * t.vx + t.vy * t.vy)});
  }
}

// The least its room can be over the horizon, the ship moving `step` a frame: the gap closes
// by at most both speeds a frame, while the weight of later frames grows, so the least is
// at the first frame or the last.
double LeastRoomBound(const Threat& t, const Reach& reach, double step, double hitW) {
  double closing = reach.speed + step;
  double first = reach.distance - closing - t.r - hitW;
  double last = reach.distance - kHorizon * closing - t.r - hitW + 0.6 * (kHorizon - 1);
  return std::min(first, last);
}

// The least room between the ship and one threat over the horizon along the path, or the
// least so far where that is less; below `floor` the search may stop early.
double FollowThreat(const Threat& t, const double* pathX, const double* pathY, double hitW, double least,
                    double floor) {
  for (int k = 1; k <= kHorizon; ++k) {
    // A near frame counts fully, a far one less: it may still be dodged later.
    const double later = 0.6 * (k - 1);
    double ex = t.x + t.vx * k - pathX[k], ey = t.y + t.vy * k - pathY[k];
    double d2 = ex * ex + ey * ey;
    // The root only where the room could be below the least.
    double root = least - later + t.r + hitW + kBoundMargin;
    if (root > kBoundMargin && d2 > root * root) continue;
    double room = std::sqrt(d2) - t.r - hitW;
    least = std::min(least, room + later);
    if (least < floor) return least;
  }
  return least;
}

// The least room between the ship and any threat over the horizon, moving by (dx, dy). The
// caller has no use for a room below `floor`: once the least is below it the search stops
// and returns that (a room as low or lower is certain). The threat that may come nearest is
// followed first; after it, only those whose bound is below the least so far. The least of
// the same rooms, in any order, is the same value (a NaN room is passed over either way).
double Clearance(const std::vector<Threat>& threats, const std::vector<Reach>& reach, double dx, double dy,
                 double floor) {
  double pathX[kHorizon + 1], pathY[kHorizon + 1];
  pathX[0] = player.x;
  pathY[0] = player.y;
  for (int k = 1; k <= kHorizon; ++k) {
    pathX[k] = KeepX(pathX[k - 1] + dx);
    pathY[k] = KeepY(pathY[k - 1] + dy);
  }
  const double step = std::sqrt(dx * dx + dy * dy);
  const double hitW = player.hitW;
  static std::vector<double> bounds;
  bounds.clear();
  size_t nearest = 0;
  for (size_t i = 0; i < threats.size(); ++i) {
    bounds.push_back(LeastRoomBound(threats[i], reach[i], step, hitW));
    if (bounds[i] < bounds[nearest]) nearest = i;
  }
  double least = FollowThreat(threats[nearest], pathX, pathY, hitW, kThreatRange, floor);
  for (size_t i = 0; i < threats.size() && least >= floor; ++i) {
    if (i == nearest || bounds[i] > least + kBoundMargin) continue;
    least = FollowThreat(threats[i], pathX, pathY, hitW, least, floor);
  }
  return least;
}

struct Candidate {
  int buttons;
  double dx, dy;
};

void Step(int buttons, double speed, double& dx, double& dy) {
  dx = dy = 0;
  if (buttons & Bit(kBtnUp)) dy = -speed;
  if (buttons & Bit(kBtnDown)) dy = speed;
  if (buttons & Bit(kBtnLeft)) dx = -speed;
  if (buttons & Bit(kBtnRight)) dx = speed;
}

}  // namespace

BotMove SafeMove(int wanted) {
  static std::vector<Threat> threats;
  static std::vector<Reach> reach;
  Gather(threats);
  if (threats.empty()) return {wanted};
  MeasureReach(threats, reach);
  double dx, dy;
  Step(wanted, player.speed, dx, dy);
  if (Clearance(threats, reach, dx, dy, kComfort) >= kComfort) return {wanted};
  // Slow moves only where slow is held (a toggle would have to be pressed back).
  bool canSlow = player.slowToggle == 0;
  const int dirs[3] = {0, Bit(kBtnLeft), Bit(kBtnRight)};
  const int vert[3] = {0, Bit(kBtnUp), Bit(kBtnDown)};
  BotMove best{wanted};
  double bestRoom = -1e9;
  for (int slow = 0; slow <= (canSlow ? 1 : 0); ++slow) {
    for (int h : dirs) {
      for (int v : vert) {
        int buttons = h | v;
        Step(buttons, slow ? kSlowSpeed : kNormalSpeed, dx, dy);
        // Between equals, the move it wanted. A room that cannot beat the best is not
        // needed exactly.
        double bonus = buttons == wanted ? kWantedBonus : 0;
        double room = Clearance(threats, reach, dx, dy, bestRoom - bonus - kBoundMargin);
        room += bonus;
        if (room > bestRoom) {
          bestRoom = room;
          best.buttons = buttons | (slow ? Bit(kBtnSlow) : 0);
        }
      }
    }
  }
  return best;
}

}  // namespace qv::sim
