// Bullets and lasers through the real GL back end: the thin draw stretches along the
// laser's own direction, a beam's warning line runs along its angle, a bullet shows its
// colour row, and a burst's stacked ghosts stay short of a white blob.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/program.h"
#include "assets/registry.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "shots/bullet.h"
#include "shots/ghost_glow.h"
#include "shots/laser.h"
#include "world/world.h"
#include "gl_support.h"

namespace qv {
namespace {

class RenderShots : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    LoadAllImages();
    ResetWorld();
    laserFlicker = 1.0;
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
  }
  void TearDown() override {
    ResetWorld();
    GLTest::TearDown();
  }
  // The sum of the three channels at a pixel of the frame drawn so far.
  int Light(int x, int y) {
    const uint8_t* p = PixelAt(x, y);
    return p[0] + p[1] + p[2];
  }
};

TEST_F(RenderShots, AThinLaserIsLongAlongItsAngleAndNarrowAcrossIt) {
  int slot = SpawnLaser(400, 300, 90, 0, 0.5, kWhite);
  LaserAt(slot)->drawRoutine = LaserDraw::Thin;
  LaserAt(slot)->Draw();
  EXPECT_GT(Light(400, 300), 150) << "its centre";
  EXPECT_GT(Light(400, 325), 60) << "along its angle (down)";
  EXPECT_LT(Light(425, 300), 30) << "across it";
}

TEST_F(RenderShots, ABeamWarmingUpDrawsItsWarningLineAlongItsAngle) {
  int slot = SpawnBeam({.x = 300, .y = 100, .width = 1.0, .polarity = kWhite, .duration = 200});
  SetLaserWarmup(slot, 60, false);
  LaserAt(slot)->Draw();
  EXPECT_GT(Light(500, 100), 600) << "white line to the right at full warning alpha";
  EXPECT_LT(Light(500, 130), 30) << "beside the line";
}

TEST_F(RenderShots, ABulletShowsItsColourRow) {
  int white = FireBullet({.kind = kImgBulletM, .x = 300, .y = 300, .polarity = kWhite, .grace = 30, .fadeIn = 0});
  int black = FireBullet({.kind = kImgBulletM, .x = 500, .y = 300, .polarity = kBlack, .grace = 30, .fadeIn = 0});
  BulletAt(white)->Update();  // past its (empty) fade-in: alpha blending at full alpha
  BulletAt(black)->Update();
  BulletAt(white)->Draw();
  BulletAt(black)->Draw();
  EXPECT_GT(Light(300, 300), Light(500, 300) + 150) << "the White sprite is the light one";
}

// Fires n bullets at one point and updates each once: ghosts at their first fade-in frame.
void BurstOfGhosts(int n, double x, double y, int polarity) {
  for (int i = 0; i < n; ++i) {
    int slot = FireBullet({.kind = kImgBulletM, .x = x, .y = y, .angle = 360.0 * i / n, .speed = 0, .polarity = polarity});
    BulletAt(slot)->Update();
  }
}

TEST_F(RenderShots, ABurstsStackedGhostsLeaveWhatIsUnderThemVisibleWhileALoneGhostKeepsItsLight) {
  BurstOfGhosts(40, 300, 300, kWhite);
  BurstOfGhosts(1, 500, 300, kWhite);
  MeasureGhostGlow();
  bulletPool.ForEachUsed([](C_BulletObj& b) { b.Draw(); });
  EXPECT_LT(Light(300, 300), 3 * 200) << "forty ghosts at one point do not burn to white";
  EXPECT_GT(Light(300, 300), 30) << "the burst still shows where it comes from";
  EXPECT_GT(Light(500, 300), 30) << "a lone ghost is drawn as it is";
}

}  // namespace
}  // namespace qv
