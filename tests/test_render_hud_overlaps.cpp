// The right panel's readouts never stand over each other: a spell's name keeps to the band
// between the time left and the boss's name, and the seconds, however many digits, end
// before their label.
#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "bosses/boss.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "platform/gfx.h"
#include "stage/event_classes.h"
#include "stage/hud.h"
#include "world/world.h"
#include "gl_support.h"

namespace qv {
namespace {

class RenderHudOverlaps : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    LoadFonts();
    LoadAllImages();
    ResetWorld();
  }
  void TearDown() override {
    ResetWorld();
    GLTest::TearDown();
  }
  bool Lit(int x, int y) {
    const uint8_t* p = PixelAt(x, y);
    return p[0] + p[1] + p[2] > 0;
  }
  // Lit pixels of the right panel in rows [y0, y1).
  int LitInRows(int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 615; x < plat::kScreenW; ++x) n += Lit(x, y) ? 1 : 0;
    return n;
  }
};

TEST_F(RenderHudOverlaps, ASpellsNameKeepsClearOfTheTimeLeftAndTheBossName) {
  for (int titleNo : {1, 2, 3, 4, 5, 7}) {
    C_EventSpell spell(titleNo, 0, {});
    for (int i = 0; i < 10; ++i) spell.Update();  // the opening stretch has settled
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
    spell.Draw();
    Reread();
    EXPECT_EQ(LitInRows(0, int(kSpellBandTop)), 0) << "title " << titleNo << ": over the time left";
    EXPECT_EQ(LitInRows(int(kSpellBandBottom), plat::kScreenH), 0) << "title " << titleNo << ": over the name";
    EXPECT_GT(LitInRows(int(kSpellBandTop), int(kSpellBandBottom)), 1000) << "title " << titleNo;
    plat::Present();
  }
}

TEST_F(RenderHudOverlaps, TheSecondsEndBeforeTheirLabelAtAnyLength) {
  constexpr int kLabelX = 720, kRowTop = 30, kRowBottom = 56;
  for (int seconds : {5, 59, 177, 290}) {
    hud.hudSwitch.fill(false);
    hud.hudSwitch[kHudTimeLeft] = true;
    bossState.bossTimer = seconds * 60;
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
    DrawHud();
    Reread();
    int rightmost = 0;
    for (int y = kRowTop; y < kRowBottom; ++y)
      for (int x = 615; x < kLabelX - 1; ++x)
        if (Lit(x, y)) rightmost = x;
    EXPECT_GT(rightmost, 700) << seconds << " s: right-aligned, near the label";
    for (int y = kRowTop; y < kRowBottom; ++y)
      EXPECT_FALSE(Lit(kLabelX - 2, y) || Lit(kLabelX - 1, y)) << seconds << " s: no gap before the label";
    plat::Present();
  }
}

}  // namespace
}  // namespace qv
