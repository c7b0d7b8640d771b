#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/platform.h"
#include "shots/bullet.h"
#include "stage/scene_changes.h"

namespace qv::sim {

namespace {

constexpr int kSettledAge = 15;  // past the fade-in
constexpr double kRingRadius = 16;
constexpr int kRingPoints = 16;
constexpr double kFaint = 60;  // a core this close to its surroundings is hard to find

double Luma(const std::vector<uint8_t>& px, int x, int y) {
  x = std::clamp(x, 0, plat::kScreenW - 1);
  y = std::clamp(y, 0, plat::kScreenH - 1);
  const uint8_t* p = &px[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
  return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// The median keeps a neighbouring bullet on the ring from counting as background.
double RingMedian(const std::vector<uint8_t>& px, double cx, double cy) {
  double ring[kRingPoints];
  for (int k = 0; k < kRingPoints; ++k) {
    double a = 2 * M_PI * k / kRingPoints;
    ring[k] = Luma(px, int(cx + kRingRadius * std::cos(a)), int(cy + kRingRadius * std::sin(a)));
  }
  std::nth_element(ring, ring + kRingPoints / 2, ring + kRingPoints);
  return ring[kRingPoints / 2];
}

struct Tally {
  int bullets = 0, faint = 0;
  double sum = 0;
};

}  // namespace

std::string ContrastReport(int frame) {
  // Under a dialog, the game-over darkening or a scene change the field is not what a player
  // reads the bullets against.
  if (!PlayUninterrupted()) return "";
  std::vector<uint8_t> px;
  if (!plat::ReadScreenPixels(px)) return "contrast: the frame could not be read\n";
  Tally tally[2];
  bulletPool.ForEachUsed([&](const C_BulletObj& b) {
    if (b.fading || b.age < kSettledAge || b.polarity > kBlack) return;
    if (b.x < kFieldLeft + kRingRadius || b.x > kFieldRight - kRingRadius || b.y < kFieldTop + kRingRadius ||
        b.y > kFieldBottom - kRingRadius)
      return;
    double core = Luma(px, int(b.x), int(b.y));
    double c = std::abs(core - RingMedian(px, b.x, b.y));
    Tally& t = tally[b.polarity];
    t.bullets += 1;
    t.sum += c;
    t.faint += c < kFaint ? 1 : 0;
  });
  std::string out;
  const char* names[2] = {"white", "black"};
  for (int p = 0; p < 2; ++p) {
    const Tally& t = tally[p];
    char line[160];
    std::snprintf(line, sizeof line, "contrast %d %s bullets %d mean %.0f faint %d\n", frame, names[p], t.bullets,
                  t.bullets ? t.sum / t.bullets : 0.0, t.faint);
    out += line;
  }
  return out;
}

}  // namespace qv::sim
