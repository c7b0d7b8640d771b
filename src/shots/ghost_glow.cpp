#include "shots/ghost_glow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gfx.h"
#include "platform/platform.h"
#include "shots/bullet.h"

namespace qv {

namespace {

// Patches about a ghost's size; a ghost's light is weighed over its patch and the eight
// around it, since a ghost at three times its size reaches into them.
constexpr int kPatch = 32;
constexpr int kPatchesX = (plat::kScreenW + kPatch - 1) / kPatch;
constexpr int kPatchesY = (plat::kScreenH + kPatch - 1) / kPatch;

std::array<int, kPatchesX * kPatchesY> g_light{};

int PatchX(double x) { return std::clamp(int(std::floor(x / kPatch)), 0, kPatchesX - 1); }
int PatchY(double y) { return std::clamp(int(std::floor(y / kPatch)), 0, kPatchesY - 1); }

bool IsGhost(const C_BulletObj& b) {
  return !b.fading && b.blendMode == plat::kBlendAdd && b.age <= b.fadeInFrames;
}

int LightAround(int px, int py) {
  int sum = 0;
  for (int y = std::max(py - 1, 0); y <= std::min(py + 1, kPatchesY - 1); ++y) {
    for (int x = std::max(px - 1, 0); x <= std::min(px + 1, kPatchesX - 1); ++x) sum += g_light[size_t(y * kPatchesX + x)];
  }
  return sum;
}

}  // namespace

void MeasureGhostGlow() {
  g_light.fill(0);
  bulletPool.ForEachUsed([](const C_BulletObj& b) {
    if (IsGhost(b)) g_light[size_t(PatchY(b.y) * kPatchesX + PatchX(b.x))] += std::max(b.alpha, 0);
  });
}

int GhostDrawAlpha(const C_BulletObj& b) {
  if (!IsGhost(b)) return b.alpha;
  int light = LightAround(PatchX(b.x), PatchY(b.y));
  if (light <= kGhostGlowCeiling) return b.alpha;
  return int(std::lround(double(b.alpha) * kGhostGlowCeiling / light));
}

}  // namespace qv
