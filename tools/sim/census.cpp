#include "census.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdio>

#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "stage/game_flow.h"
#include "threats.h"

namespace qv::sim {

namespace {

// The search: a grid of kCell px cells around the ship, kHorizon frames ahead, one cell a
// frame (the fast speed). The ship's margin is where the player's movement stops.
constexpr int kReach = 16, kSide = 2 * kReach + 1, kHorizon = 16;
constexpr double kCell = 5, kShipMargin = 16;
// A switch: the old colour to frame 6, none on 7 and 8, the new one from 9.
constexpr int kSwitchOldUntil = 6, kSwitchNewFrom = 9;
constexpr double kThreatRange = kReach * kCell + 160;
constexpr double kBornNear = 60;
constexpr int kOldReleaseShot = 600;
constexpr int kCurveStep = 600;
constexpr int kForcedListed = 8;

using Grid = std::bitset<kSide * kSide>;
int Cell(int cx, int cy) { return cy * kSide + cx; }

// What the ship may be at frame k of the search: White, Black or nothing (either kills).
enum Wearing { kWearWhite, kWearBlack, kWearNone, kWearings };

bool Kills(const Threat& t, int wearing) {
  if (wearing == kWearNone || t.polarity == kNoPolarity) return true;
  return t.polarity != (wearing == kWearWhite ? kWhite : kBlack);
}

// Cells the ship cannot stand on at frame k, for each thing it may be wearing.
std::array<std::array<Grid, kWearings>, kHorizon + 1> Blocked(const std::vector<Threat>& threats) {
  std::array<std::array<Grid, kWearings>, kHorizon + 1> blocked{};
  double ox = player.x - kReach * kCell, oy = player.y - kReach * kCell;
  Grid walls;
  for (int cy = 0; cy < kSide; ++cy) {
    for (int cx = 0; cx < kSide; ++cx) {
      double x = ox + cx * kCell, y = oy + cy * kCell;
      bool out = x < kFieldLeft + kShipMargin || x > kFieldRight - kShipMargin || y < kFieldTop + kShipMargin ||
                 y > kFieldBottom - kShipMargin;
      walls[size_t(Cell(cx, cy))] = out;
    }
  }
  for (int k = 0; k <= kHorizon; ++k) {
    for (auto& g : blocked[size_t(k)]) g = walls;
    for (const Threat& t : threats) {
      double x = t.x + t.vx * k, y = t.y + t.vy * k, r = t.r + player.hitW;
      int x0 = std::max(0, int(std::ceil((x - r - ox) / kCell))), x1 = std::min(kSide - 1, int((x + r - ox) / kCell));
      int y0 = std::max(0, int(std::ceil((y - r - oy) / kCell))), y1 = std::min(kSide - 1, int((y + r - oy) / kCell));
      for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
          double dx = ox + cx * kCell - x, dy = oy + cy * kCell - y;
          if (dx * dx + dy * dy > r * r) continue;
          for (int w = 0; w < kWearings; ++w)
            if (Kills(t, w)) blocked[size_t(k)][size_t(w)][size_t(Cell(cx, cy))] = true;
        }
      }
    }
  }
  return blocked;
}

// Every cell one step (eight ways or standing) from a reached one.
Grid Spread(const Grid& g) {
  Grid out;
  for (int cy = 0; cy < kSide; ++cy) {
    for (int cx = 0; cx < kSide; ++cx) {
      if (!g[size_t(Cell(cx, cy))]) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = cx + dx, ny = cy + dy;
          if (nx >= 0 && ny >= 0 && nx < kSide && ny < kSide) out[size_t(Cell(nx, ny))] = true;
        }
      }
    }
  }
  return out;
}

template <class WearingAt>
bool RouteExists(const std::array<std::array<Grid, kWearings>, kHorizon + 1>& blocked, WearingAt wearingAt) {
  Grid reached;
  reached[size_t(Cell(kReach, kReach))] = true;
  for (int k = 1; k <= kHorizon && reached.any(); ++k) reached = Spread(reached) & ~blocked[size_t(k)][size_t(wearingAt(k))];
  return reached.any();
}

// Alive and inside the area it can move in: not flying in from below after a miss.
bool ShipInPlay() {
  return player.alive && player.x >= kFieldLeft + kShipMargin && player.x <= kFieldRight - kShipMargin &&
         player.y >= kFieldTop + kShipMargin && player.y <= kFieldBottom - kShipMargin;
}

int WearingOf(int polarity) { return polarity == kBlack ? kWearBlack : kWearWhite; }

}  // namespace

Routes SearchRoutes() {
  static std::vector<Threat> threats;
  GatherThreats(threats, kThreatRange, [](int) { return true; });
  auto blocked = Blocked(threats);
  Routes r;
  r.white = RouteExists(blocked, [](int) { return kWearWhite; });
  r.black = RouteExists(blocked, [](int) { return kWearBlack; });
  int from = WearingOf(player.polarity), to = from == kWearWhite ? kWearBlack : kWearWhite;
  r.viaSwitch = RouteExists(blocked, [&](int k) {
    if (k <= kSwitchOldUntil) return from;
    return k < kSwitchNewFrom ? int(kWearNone) : to;
  });
  return r;
}

void Census::AfterFrame(int frame) {
  inGame = game.InGame;
  if (!inGame) return;
  sawGame = true;
  framesInGame += 1;
  int live = 0;
  bulletPool.ForEachUsed([&](const C_BulletObj&) { ++live; });
  bulletSum += live;
  curveSum += live;
  bulletPeak = std::max(bulletPeak, live);
  if (framesInGame % kCurveStep == 0) {
    curve.push_back(int(curveSum / kCurveStep));
    curveSum = 0;
  }
  CountBirths(frame);
  CountReleaseShots(frame);
  if (ShipInPlay() && frame % options.every == 0) Sample(frame);
}

// A bullet is new when its slot holds a list entry it did not hold last frame.
void Census::CountBirths(int) {
  bulletTickets.resize(size_t(C_Bullet::capacity), 0);
  for (int s = 0; s < C_Bullet::capacity; ++s) {
    const C_BulletObj& b = bulletPool.objects[size_t(s)];
    if (!b.alive || b.listTicket == bulletTickets[size_t(s)]) continue;
    bulletTickets[size_t(s)] = b.listTicket;
    // A disc grows from the ship by design and touches nothing until it closes.
    if (!player.alive || b.polarity == player.polarity || b.motion == BulletMotion::Disc) continue;
    double dx = b.x - player.x, dy = b.y - player.y;
    if (dx * dx + dy * dy < kBornNear * kBornNear) bornNear += 1;
  }
}

// A release shot's own age restarts when it turns to a new target, so its life is counted
// here from the frame its slot took it.
void Census::CountReleaseShots(int frame) {
  shotTickets.resize(size_t(C_PShot::capacity), 0);
  shotBirth.resize(size_t(C_PShot::capacity), 0);
  shotCounted.resize(size_t(C_PShot::capacity), false);
  for (int s = 0; s < C_PShot::capacity; ++s) {
    const C_PShotObj& p = pshotPool.objects[size_t(s)];
    if (!p.alive || p.motion != PShotMotion::Homing) continue;
    if (p.listTicket != shotTickets[size_t(s)]) {
      shotTickets[size_t(s)] = p.listTicket;
      shotBirth[size_t(s)] = frame;
      shotCounted[size_t(s)] = false;
    }
    int life = frame - shotBirth[size_t(s)];
    longestReleaseLife = std::max(longestReleaseLife, life);
    if (life > kOldReleaseShot && !shotCounted[size_t(s)]) {
      shotCounted[size_t(s)] = true;
      oldReleaseShots += 1;
    }
  }
}

void Census::Sample(int frame) {
  Routes r = SearchRoutes();
  samples += 1;
  noWhite += r.white ? 0 : 1;
  noBlack += r.black ? 0 : 1;
  bool stay = player.polarity == kBlack ? r.black : r.white;
  noStay += stay ? 0 : 1;
  trapped += stay || r.viaSwitch ? 0 : 1;
  NoteForced(frame, r);
}

// A colour is forced out while it has no route and the other has one; the window is how
// long the other colour had already had a route when that began.
void Census::NoteForced(int frame, const Routes& r) {
  const bool open[2] = {r.white, r.black};
  for (int c = 0; c < 2; ++c) {
    int other = 1 - c;
    if (!open[other]) otherOpenSince[c] = -1;
    else if (otherOpenSince[c] < 0) otherOpenSince[c] = frame;
    bool forcedNow = !open[c] && open[other];
    if (forcedNow && forcedSince[c] < 0) {
      forcedSince[c] = frame;
      forced.push_back({frame, 0, c, frame - otherOpenSince[c]});
    }
    if (!forcedNow && forcedSince[c] >= 0) {
      for (auto it = forced.rbegin(); it != forced.rend(); ++it) {
        if (it->colour == c && it->start == forcedSince[c]) {
          it->length = frame - forcedSince[c];
          break;
        }
      }
      forcedSince[c] = -1;
    }
  }
}

std::string Census::Summary() const {
  char line[512];
  double mean = framesInGame ? double(bulletSum) / framesInGame : 0;
  int shortest = -1;
  for (const ForcedStretch& f : forced) shortest = shortest < 0 ? f.window : std::min(shortest, f.window);
  std::snprintf(line, sizeof line,
                "census frames %d bullets mean %.1f peak %d | born-near-60 %d | release-shots>600 %d longest %d | "
                "samples %d no-route white %d black %d own-colour %d trapped %d | forced %zu shortest-window %d\n",
                framesInGame, mean, bulletPeak, bornNear, oldReleaseShots, longestReleaseLife, samples, noWhite,
                noBlack, noStay, trapped, forced.size(), shortest);
  std::string out = line;
  out += "census curve";
  for (int c : curve) {
    out += ' ';
    out += std::to_string(c);
  }
  out += "\n";
  for (size_t i = 0; i < forced.size() && i < size_t(kForcedListed); ++i) {
    const ForcedStretch& f = forced[i];
    std::snprintf(line, sizeof line, "census forced frame %d %s no route for %d frames, window %d\n", f.start,
                  f.colour == 0 ? "white" : "black", f.length, f.window);
    out += line;
  }
  return out;
}

}  // namespace qv::sim
