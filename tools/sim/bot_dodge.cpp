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

int Bit(int button) { return 1 << button; }

void Gather(std::vector<Threat>& out) {
  // While it switches, a bullet of either colour may catch it without one.
  GatherThreats(out, kThreatRange, [](int polarity) { return polarity != player.polarity || player.switchTimer > 0; });
}

// The least room between the ship and any threat over the horizon, moving by (dx, dy).
double Clearance(const std::vector<Threat>& threats, double dx, double dy) {
  // Two running minima, over the even and the odd threats, so that each waits on half the
  // comparisons; the least of both is the least of all (a NaN room is passed over by either).
  double least[2] = {kThreatRange, kThreatRange};
  double px = player.x, py = player.y;
  const double hitW = player.hitW;
  const size_t n = threats.size();
  for (int k = 1; k <= kHorizon; ++k) {
    px = std::clamp(px + dx, kFieldLeft + 16, kFieldRight - 16);
    py = std::clamp(py + dy, kFieldTop + 16, kFieldBottom - 16);
    // A near frame counts fully, a far one less: it may still be dodged later.
    const double later = 0.6 * (k - 1);
    for (size_t i = 0; i < n; ++i) {
      const Threat& t = threats[i];
      double ex = t.x + t.vx * k - px, ey = t.y + t.vy * k - py;
      double room = std::sqrt(ex * ex + ey * ey) - t.r - hitW;
      least[i % 2] = std::min(least[i % 2], room + later);
    }
  }
  return std::min(least[0], least[1]);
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
  Gather(threats);
  if (threats.empty()) return {wanted};
  double dx, dy;
  Step(wanted, player.speed, dx, dy);
  if (Clearance(threats, dx, dy) >= kComfort) return {wanted};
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
        double room = Clearance(threats, dx, dy);
        if (buttons == wanted) room += 0.5;  // between equals, the move it wanted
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
