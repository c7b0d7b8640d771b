// The play field as the frame loop draws it, through the real GL back end: chapter 1's
// scenery covers the white field inside the field and nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "objects/world.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "stage/bg3d.h"
#include "stage/game_flow.h"
#include "stage/play_field.h"
#include "stage/stage_state.h"

namespace qv {
namespace {

class RenderPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_TRUE(plat::Init(plat::Backend::GL, {})) << "no GL context (Mesa offscreen)";
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    LoadFonts();
    LoadAllImages();
    LoadModels();
    ResetWorld();
    Settings = SettingsRecord{};
    Settings.lives = kInfiniteLives;
  }
  void TearDown() override {
    ResetWorld();
    Settings = SettingsRecord{};
    plat::ReleaseAllModels();
    plat::DeleteAllFonts();
    plat::ReleaseAllImages();
    plat::SetDataRoots({});
    plat::Shutdown();
  }

  // The frame drawn afresh; the share of field pixels that are pure white, and one pixel
  // left of the field.
  struct Look {
    double whiteShare;
    uint32_t beside;
  };
  static Look Draw() {
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
    DrawPlayField();
    std::vector<uint8_t> px;
    EXPECT_TRUE(plat::ReadScreenPixels(px));
    auto at = [&](int x, int y) {
      const uint8_t* p = &px[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
      return plat::Rgb(p[0], p[1], p[2]);
    };
    int white = 0, all = 0;
    for (int y = 30; y < 570; y += 10) {
      for (int x = 200; x < 600; x += 10) {
        white += at(x, y) == plat::Rgb(255, 255, 255) ? 1 : 0;
        ++all;
      }
    }
    Look look{double(white) / all, at(186, 300)};
    plat::Present();
    return look;
  }
};

TEST_F(RenderPlay, TheSceneryFillsTheFieldBehindTheObjects) {
  StartGame(1, false, -1, kMainStory);
  while (stage.stageFrame < 960) GameTick();  // past the opening and its white cover
  Look scene = Draw();
  EXPECT_LT(scene.whiteShare, 0.05);
  for (C_BGObj_3D& s : bg3dPool.objects) s.Init();
  Look bare = Draw();
  EXPECT_GT(bare.whiteShare, 0.8);  // without it, the white field shows
  EXPECT_EQ(scene.beside, bare.beside);  // the scenery stays inside the field
}

}  // namespace
}  // namespace qv
