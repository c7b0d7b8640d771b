#include "threats.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss.h"
#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"

namespace qv::sim {

namespace {

constexpr double kLineStep = 16, kLineRadius = 12, kLineLength = 900;

// A beam still showing its warning line: it will fire along all of it.
bool WarmingBeam(const C_LaserObj& l) {
  bool beam = l.motion == LaserMotion::StraightBeam || l.motion == LaserMotion::AttachedBeam;
  return beam && l.age < l.segmentLife;
}

bool InRange(double x, double y, double range) {
  double dx = x - player.x, dy = y - player.y;
  return dx * dx + dy * dy <= range * range;
}

// The warning line as still points along it, the stretch near the ship only.
void AddLine(std::vector<Threat>& out, const C_LaserObj& l, double range) {
  double c = std::cos(l.angle * kDegToRad), s = std::sin(l.angle * kDegToRad);
  for (double d = 0; d < kLineLength; d += kLineStep) {
    double x = l.x + c * d, y = l.y + s * d;
    if (InRange(x, y, range)) out.push_back({x, y, 0, 0, kLineRadius, l.polarity});
  }
}

}  // namespace

void GatherThreats(std::vector<Threat>& out, double range, const std::function<bool(int)>& harmful) {
  out.clear();
  // Bullets and enemies also ride the field's drift, which their own velocity leaves out.
  double driftX = zakoState.fieldDriftX, driftY = zakoState.fieldDriftY;
  auto add = [&](const C_ObjBase& o, double r, int polarity) {
    if (InRange(o.x, o.y, range)) out.push_back({o.x, o.y, o.vx + driftX, o.vy + driftY, r, polarity});
  };
  bulletPool.ForEachUsed([&](const C_BulletObj& b) {
    if (!b.fading && b.hitW > 0 && harmful(b.polarity)) add(b, b.hitW, b.polarity);
  });
  laserPool.ForEachUsed([&](const C_LaserObj& l) {
    if (l.fading || !harmful(l.polarity)) return;
    if (l.hitW > 0) add(l, l.hitW, l.polarity);
    else if (WarmingBeam(l)) AddLine(out, l, range);
  });
  zakoPool.ForEachUsed([&](const C_ZakoObj& e) {
    if (!e.noContact && e.hitW > 0) add(e, std::max(e.hitW, e.hitH), kNoPolarity);
  });
  for (const auto& b : bossPool.objects)
    if (b && b->alive && !b->noContact && b->hitW > 0) out.push_back({b->x, b->y, 0, 0, double(b->hitW), kNoPolarity});
}

}  // namespace qv::sim
