/*
 * Turns a boss's place and colour into short-lived effect images through FadeImage and Ripple; the
 * boss is only read and nothing is kept here. Shock wave and sparks share one choice of blend and
 * image row, while the blast adds in both colours.
 */
#include "bosses/boss_effects.h"

#include "assets/asset_ids.h"
#include "bosses/boss.h"
#include "effects/effects.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"

namespace qv {

namespace {

constexpr int kBlastFrames = 60;
constexpr int kSparkFrames = 40;

// Black has to subtract, since adding a dark image would hardly show; any other polarity is
// treated as White.
int ShardBlend(int polarity) { return polarity == kBlack ? plat::kBlendSub : plat::kBlendAdd; }
int ShardRow(int polarity) { return polarity == kBlack ? 2 : 0; }

}  // namespace

// The pace is the faster of radius / frames and `speed`: 400 over 90 frames gives about 4.4, which
// beats a `speed` of 3. A higher `speed` carries the shards past `radius`.
void ShockWave(double x, double y, int parts, int frames, double radius, double speed, int polarity) {
  double reach = radius / (frames < 1 ? 1 : frames);
  double pace = reach > speed ? reach : speed;
  for (int k = 0; k < parts; ++k) {
    double a = 360.0 / parts * k;
    FadeImage(frames, kImgLaser, ShardBlend(polarity), x, y, a, pace, 2.0, ShardRow(polarity));
  }
}

void DefeatBlast(const C_BossObj& b) {
  double direction = RandAngle();
  double size = RandReal(0.5, 1.5);
  double speed = RandReal(1, 6);
  FadeImage(kBlastFrames, kImgColourBall, plat::kBlendAdd, b.x, b.y, direction, speed, size, b.polarity);
}

void DefeatSparks(const C_BossObj& b) {
  for (int k = 0; k < 7; ++k) {
    double direction = RandAngle();
    int distance = Random(489) + 10;
    double speed = RandReal(1, 3);
    // The divisor equals kSparkFrames, so a distance of 100 adds 2.5 to the speed and is covered
    // in the spark's life; change both together.
    FadeImage(kSparkFrames, kImgLaser, ShardBlend(b.polarity), b.x, b.y, direction, speed + distance / 40.0, 1.0,
              ShardRow(b.polarity));
  }
}

void Rings(const C_BossObj& b, int n) {
  for (int k = 0; k < n; ++k) Ripple(10 + 2 * k, b.x, b.y, 0.15 + 0.05 * k);
}

}  // namespace qv
