// Tests on the real GL back end (Mesa's offscreen driver): the back end starts before each
// test and ends after it with whatever the test loaded, and the frame drawn so far is read
// back on demand.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/platform.h"

namespace qv {

class GLTest : public ::testing::Test {
 protected:
  // A fixture that adds to this returns at once when it has failed: see HasFatalFailure.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_TRUE(plat::Init(plat::Backend::GL, {})) << "no GL context (Mesa offscreen)";
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::SetBright(255, 255, 255);
    plat::ResetClip();
  }
  void TearDown() override {
    plat::ReleaseAllModels();
    plat::DeleteAllFonts();
    plat::ReleaseAllImages();
    plat::SetDataRoots({});
    plat::Shutdown();
  }
  // RGBA of a pixel of the frame drawn so far; the frame is read once, until Reread.
  const uint8_t* PixelAt(int x, int y) {
    if (pixels_.empty()) plat::ReadScreenPixels(pixels_);
    return &pixels_[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
  }
  void Reread() { pixels_.clear(); }

  std::vector<uint8_t> pixels_;
};

}  // namespace qv
