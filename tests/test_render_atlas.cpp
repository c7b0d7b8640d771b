// Trimmed atlas pages on the real GL back end: cells and the white block still sample right,
// and a picture damaged past its header leaves its cells empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/memory_use.h"
#include "platform/picture_batch.h"
#include "platform/platform.h"
#include "test_support.h"
#include "gl_support.h"

namespace qv {
namespace {

class RenderAtlas : public GLTest {};

TEST_F(RenderAtlas, ATrimmedPageSamplesItsCellAndItsWhiteBlock) {
  // A red cell alone on a page made just large enough for it.
  std::vector<uint8_t> red(20 * 10 * 4);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  plat::Image img = plat::MakeImage(20, 10, red.data());
  ASSERT_TRUE(img.valid());
  plat::DrawStretch(100, 100, 180, 140, img, true);
  plat::DrawBox(200, 100, 240, 140, plat::Rgb(0, 255, 0), true);  // the page's white block, tinted
  const uint8_t* inside = PixelAt(140, 120);
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[1], 0);
  const uint8_t* corner = PixelAt(176, 136);  // towards the page's trimmed edge
  EXPECT_EQ(corner[0], 255);
  EXPECT_EQ(corner[1], 0);
  const uint8_t* box = PixelAt(220, 120);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[1], 255);
  EXPECT_EQ(box[2], 0);
}

TEST_F(RenderAtlas, APictureDamagedPastItsHeaderLeavesItsCellsEmpty) {
  TempDir dir;
  plat::SetDataRoots({dir.path});
  std::vector<uint8_t> png;
  ASSERT_TRUE(plat::ReadFile(std::string(QV_BUILD_DIR) + "/data/img/Shot/Bullet_S.png", png));
  std::vector<uint8_t> broken = png;
  // The header still reads; the compressed pixels after it do not.
  for (size_t i = 60; i < broken.size() - 16; ++i) broken[i] = uint8_t(i * 37);
  plat::MakeDir(dir.path + "/img");
  plat::WriteFileAtomic(dir.path + "/img/good.png", png.data(), png.size());
  plat::WriteFileAtomic(dir.path + "/img/broken.png", broken.data(), broken.size());
  plat::ClearDebugHistory();
  std::vector<plat::PictureCells> loaded =
      plat::LoadPictures({{"data/img/broken.png", 2, 2, 1, 32, 32}, {"data/img/good.png", 2, 2, 1, 32, 32}});
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_FALSE(loaded[0].whole);
  EXPECT_FALSE(loaded[0].cells[0].valid());
  EXPECT_FALSE(loaded[0].cells[1].valid());
  EXPECT_TRUE(loaded[1].whole);
  EXPECT_TRUE(loaded[1].cells[1].valid());
  ASSERT_FALSE(plat::DebugHistory().empty());
  EXPECT_EQ(plat::DebugHistory().back(), "picture data/img/broken.png is damaged");
}

TEST_F(RenderAtlas, TextOfEverySizeDrawsFromOneGlyphPage) {
  TempDir dir;
  std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  dir.path + "/data2.zolb");
  plat::SetDataRoots({dir.path});
  std::vector<plat::Font> fonts;
  for (int size : {12, 18, 26, 34}) fonts.push_back(plat::CreateFont("data/data2.zolb", size));
  for (size_t i = 0; i < fonts.size(); ++i) plat::DrawString(10, 10 + 50 * int(i), "得分 1,234", 0xFFFFFF, fonts[i]);
  plat::FlushDrawing();
  plat::ResetDrawStats();
  for (size_t i = 0; i < fonts.size(); ++i) plat::DrawString(10, 10 + 50 * int(i), "得分 1,234", 0xFFFFFF, fonts[i]);
  plat::FlushDrawing();
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 1) << "glyphs already cached, all on one page";
  EXPECT_EQ(plat::GlyphPageUse().count, 1);
  plat::DeleteAllFonts();
  EXPECT_EQ(plat::GlyphPageUse().count, 0) << "the pages go with the fonts";
}

TEST_F(RenderAtlas, TextMovesIntoTheRoomABatchKeepsAndLeavesWithIt) {
  TempDir dir;
  std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  dir.path + "/data2.zolb");
  plat::SetDataRoots({dir.path, std::string(QV_BUILD_DIR) + "/data"});
  plat::Font font = plat::CreateFont("data/data2.zolb", 18);
  plat::DrawString(10, 10, "残机 2", 0xFFFFFF, font);  // cached on a page of the glyphs' own
  plat::FlushDrawing();
  EXPECT_EQ(plat::GlyphPageUse().count, 1);

  std::vector<plat::PictureCells> icons = plat::LoadPictures({{"data\\img\\Shot\\Bullet_S.png", 2, 2, 1, 32, 32}}, true);
  ASSERT_TRUE(icons[0].whole);
  EXPECT_EQ(plat::GlyphPageUse().count, 0) << "the glyphs' own page is gone";
  plat::DrawString(140, 100, "残机 2", 0xFFFFFF, font);  // renders them into the room
  plat::FlushDrawing();
  plat::ResetDrawStats();
  plat::DrawImage(100, 100, icons[0].cells[0], true);
  plat::DrawString(140, 100, "残机 2", 0xFFFFFF, font);
  plat::DrawImage(100, 140, icons[0].cells[1], true);
  plat::FlushDrawing();
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 1) << "icons and text from one texture";
  const uint8_t* ink = nullptr;
  for (int x = 140; x < 200 && !ink; ++x)
    for (int y = 100; y < 120 && !ink; ++y)
      if (PixelAt(x, y)[0] > 200) ink = PixelAt(x, y);
  EXPECT_NE(ink, nullptr) << "the text shows";

  plat::ReleaseAllImages();
  Reread();
  plat::ClearDrawScreen(0, 255);
  plat::DrawString(140, 100, "残机 2", 0xFFFFFF, font);  // rendered again, on a page of its own
  plat::FlushDrawing();
  EXPECT_EQ(plat::GlyphPageUse().count, 1);
  bool shows = false;
  for (int x = 140; x < 200; ++x)
    for (int y = 100; y < 120; ++y) shows = shows || PixelAt(x, y)[0] > 200;
  EXPECT_TRUE(shows);
}

}  // namespace
}  // namespace qv
