// The asset registry: lookups and their messages, row-major cutting, and the generated data
// folder holding every file the tables and the screens name, at its stated size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "assets/registry_tables.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "test_support.h"

namespace qv {
namespace {

std::string DataDir() { return std::string(QV_BUILD_DIR) + "/data"; }

std::string LastLine() { return plat::DebugHistory().empty() ? "" : plat::DebugHistory().back(); }

// Width and height from a PNG's header; false when the file is not a PNG.
bool PngSize(const std::string& dataPath, int& w, int& h) {
  std::vector<uint8_t> b;
  if (!plat::ReadDataFile(dataPath, b) || b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

// The registry loaded from the generated folder on the null back end, which keeps sizes.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Null, {});
    plat::SetDataRoots({DataDir()});
    LoadAllImages();
    LoadPlayPictures();
    plat::ClearDebugHistory();
  }
  void TearDown() override {
    plat::ReleaseAllImages();
    plat::SetDataRoots({});
    plat::Shutdown();
  }
};

TEST_F(Registry, ImageLookupsAndTheirMessagesInOrder) {
  struct Case {
    int id, frame, colour;
    const char* message;  // nullptr: a valid handle
  };
  const Case cases[] = {
      {6, 0, 0, "图像加载失败"},  // the empty record
      {26, 0, 0, "图像加载失败"},
      {-1, 0, 0, "图像加载失败"},
      {17, 0, 2, nullptr},  // the laser's third colour
      {17, 0, 3, "颜色不存在"},
      {7, 4, 0, "该帧不存在"},  // the ellipse has frames 0..3
      {7, 4, 2, "颜色不存在"},  // the colour is tested before the frame
      {7, 3, 1, nullptr},
  };
  for (const Case& c : cases) {
    plat::ClearDebugHistory();
    plat::Image img = ImageHandle(c.id, c.frame, c.colour);
    if (c.message) {
      EXPECT_FALSE(img.valid()) << c.id << "," << c.frame << "," << c.colour;
      EXPECT_EQ(LastLine(), c.message) << c.id << "," << c.frame << "," << c.colour;
    } else {
      EXPECT_TRUE(img.valid()) << c.id;
      EXPECT_TRUE(plat::DebugHistory().empty());
    }
  }
  // Frame f of colour row c is element f + c * frames.
  EXPECT_EQ(ImageHandle(17, 0, 2), assets.images[17].handles[2]);
  EXPECT_EQ(ImageHandle(7, 3, 1), assets.images[7].handles[7]);
  EXPECT_EQ(assets.images[7].width, 64);
  EXPECT_EQ(assets.images[7].height, 32);
}

TEST_F(Registry, AnimationAndSystemLookups) {
  const AnimSet& player = assets.anims[1];
  EXPECT_EQ(AnimHandle(1, 5, kAttrWhite, 3), player.white[29]);
  EXPECT_EQ(AnimHandle(1, 5, kAttrBlack, 3), player.black[29]);
  EXPECT_TRUE(plat::DebugHistory().empty());
  struct Case {
    int set, frame, attribute, anim;
    const char* message;
  };
  const Case cases[] = {
      {1, 6, 0, 3, "动画帧数溢出　"},
      {0, 0, 0, 0, "动画格式指定失败　"},  // an empty set
      {3, 0, 0, 1, "动画格式指定失败　"},  // no animation 1 on a set without animations
      {1, 0, 3, 0, "动画属性指定失败"},
      {1, 4, 3, 0, "动画帧数溢出　"},  // the frame is tested before the attribute
  };
  for (const Case& c : cases) {
    plat::ClearDebugHistory();
    EXPECT_FALSE(AnimHandle(c.set, c.frame, c.attribute, c.anim).valid());
    EXPECT_EQ(LastLine(), c.message) << c.set << " " << c.frame << " " << c.attribute << " " << c.anim;
  }
  // A set without a damage file answers a damage request with its White frame.
  EXPECT_EQ(AnimHandle(28, 0, kAttrDamage, 0), assets.anims[28].white[0]);
  EXPECT_EQ(AnimHandle(4, 1, kAttrDamage, 2), assets.anims[4].damage[9]);

  plat::ClearDebugHistory();
  EXPECT_EQ(SysHandle(kSysIcon, 10), assets.sys[kSysIcon].handles[10]);
  EXPECT_TRUE(plat::DebugHistory().empty());
  EXPECT_FALSE(SysHandle(kSysIcon, 11).valid());
  EXPECT_EQ(LastLine(), "该帧不存在");
  EXPECT_FALSE(SysHandle(53, 0).valid());
  EXPECT_EQ(LastLine(), "图像加载失败");
  // Only the first 4 of the 13 cells of Orvane's overlay are taken.
  EXPECT_EQ(assets.sys[55].count, 4);
}

TEST_F(Registry, ReloadKeepsEveryIdAndEntry) {
  int total7 = assets.images[7].total, frames23 = assets.anims[23].frameCount;
  int count51 = assets.sys[51].count, hit30 = assets.anims[30].hitH;
  LoadAllImages();
  EXPECT_EQ(assets.images[7].total, total7);
  EXPECT_EQ(assets.anims[23].frameCount, frames23);
  EXPECT_EQ(assets.sys[51].count, count51);
  EXPECT_EQ(assets.anims[30].hitH, hit30);
  EXPECT_TRUE(ImageHandle(7, 3, 1).valid());
  EXPECT_TRUE(AnimHandle(23, 47, kAttrDamage, 0).valid());
}

// Every file the four tables name exists in the generated folder, cut into whole cells.
TEST_F(Registry, GeneratedTreeHoldsEveryTableFileAtItsSize) {
  auto check = [](const char* file, int cols, int rows, int cellW, int cellH) {
    if (!file) return;
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(file, w, h)) << file;
    if (cellW == 0) return;  // whole: any size
    EXPECT_EQ(w, cols * cellW) << file;
    EXPECT_EQ(h, rows * cellH) << file;
  };
  for (int i = 0; i < tables::kImageRowCount; ++i) {
    const tables::ImageRow& r = tables::kImageRows[i];
    check(r.file, r.cols, r.gridRows, r.cellW, r.cellH);
  }
  for (int i = 0; i < tables::kAnimRowCount; ++i) {
    const tables::AnimRow& r = tables::kAnimRows[i];
    for (const char* f : {r.white, r.black, r.damage}) check(f, r.cols, r.gridRows, r.cellW, r.cellH);
  }
  for (int i = 0; i < tables::kSysRowCount; ++i) {
    const tables::SysRow& r = tables::kSysRows[i];
    check(r.file, r.cols, r.gridRows, r.cellW, r.cellH);
  }
  // The HUD frame covers the screen and leaves the play field clear.
  int w = 0, h = 0;
  ASSERT_TRUE(PngSize("data\\img\\System\\ScoreFlame\\flame.png", w, h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

// Pictures the screens and events load by name, outside the tables.
TEST(GeneratedTree, PicturesNamedByTheScreens) {
  plat::SetDataRoots({DataDir()});
  struct File {
    std::string path;
    int w, h;  // 0: any size
  };
  std::vector<File> files = {
      {"data\\img\\System\\AchiveIcon.png", 640, 256},  // 10 x 4 cells of 64
      {"data\\img\\System\\ED\\ED_Text0.png", 256, 512},
      {"data\\img\\System\\ED\\ED_Text1.png", 512, 64},
      {"data\\img\\System\\ED\\ED_Text2.png", 512, 128},
      {"data\\img\\System\\ED\\ED_Text3.png", 512, 512},
      {"data\\img\\System\\ED\\ED_Text4.png", 512, 384},
      {"data\\img\\System\\ED\\ED_Text5.png", 512, 384},
      {"data\\img\\System\\ED\\ED_Text6.png", 256, 128},
      {"data\\img\\System\\WindowIcon.png", 0, 0},
      {"data\\img\\Enemy\\Siyoku.png", 0, 0},
      {"data\\img\\Enemy\\SiyokuWing.png", 0, 0},
      {"data\\img\\Enemy\\OrvaneZin_White.png", 0, 0},
      {"data\\img\\Enemy\\OrvaneZin_Black.png", 0, 0},
  };
  for (int n = 1; n <= 5; ++n) files.push_back({"data\\img\\System\\ED\\ED_Graphic" + std::to_string(n) + ".png", 0, 0});
  const int columns[11] = {1, 2, 2, 1, 3, 3, 3, 3, 3, 1, 1};  // 32 x 512 each
  for (int n = 0; n <= 10; ++n)
    files.push_back({"data\\img\\System\\ChEx\\ChEx_Text" + std::to_string(n) + ".png", 32 * columns[n], 512});
  for (const File& f : files) {
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(f.path, w, h)) << f.path;
    if (f.w == 0) continue;
    EXPECT_EQ(w, f.w) << f.path;
    EXPECT_EQ(h, f.h) << f.path;
  }
  plat::SetDataRoots({});
}

TEST(DamagedData, MissingOrDamagedPicturesAndFontsAreReportedOncePerFile) {
  TempDir dir;
  plat::Init(plat::Backend::Null, {});
  plat::SetDataRoots({dir.path});
  const std::string junk(64, 'x');
  plat::MakeDir(dir.path + "/img");  // the root stands for data/
  plat::WriteFileAtomic(dir.path + "/img/junk.png", junk.data(), junk.size());
  // A picture whose second chunk claims a gigabyte (the decoder would reserve it).
  const uint8_t huge[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 32,
                          0,    0,   0,   32,  8,    6,    0,    0,    0, 0, 0, 0,  0,   0x44, 0,   0,   'I', 'D',
                          'A',  'T', 0x78, 0x9C, 0, 0, 0, 0};
  plat::WriteFileAtomic(dir.path + "/img/huge.png", huge, sizeof huge);
  plat::ClearDebugHistory();
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_FALSE(plat::LoadImage("data/img/none.png").valid());
    EXPECT_FALSE(plat::LoadImage("data/img/junk.png").valid());
    EXPECT_FALSE(plat::LoadImage("data/img/huge.png").valid());
    EXPECT_FALSE(plat::CreateFont("data/none.ttf", 18).valid());
  }
  const std::vector<std::string> expected = {"picture data/img/none.png is missing",
                                             "picture data/img/junk.png is damaged",
                                             "picture data/img/huge.png is damaged", "font data/none.ttf is missing"};
  EXPECT_EQ(plat::DebugHistory(), expected);
  plat::DeleteAllFonts();
  plat::ReleaseAllImages();
  plat::SetDataRoots({});
  plat::Shutdown();
}

TEST(GeneratedTree, FontAndModelsLoad) {
  plat::Init(plat::Backend::Null, {});
  plat::SetDataRoots({DataDir()});
  plat::ClearDebugHistory();
  LoadFonts();
  for (const FontEntry& f : Fonts) EXPECT_TRUE(f.handle.valid()) << f.size;
  LoadModels();
  EXPECT_EQ(assets.models[0], -1);
  for (int id = 1; id < kModelIds; ++id) EXPECT_GT(plat::ModelTriangleCount(assets.models[size_t(id)]), 0) << id;
  EXPECT_TRUE(plat::DebugHistory().empty()) << LastLine();
  // A reload gives every id a model again.
  LoadModels();
  for (int id = 1; id < kModelIds; ++id) EXPECT_GE(assets.models[size_t(id)], 0) << id;
  std::vector<int> triangles;
  for (int id = 1; id < kModelIds; ++id) triangles.push_back(plat::ModelTriangleCount(assets.models[size_t(id)]));
  // Read ahead instead: nothing is in the table until a model is asked for, then all of it,
  // the same models.
  LoadModelsWhenNeeded();
  for (int id = 1; id < kModelIds; ++id) EXPECT_EQ(assets.models[size_t(id)], -1) << id;
  EXPECT_EQ(ModelHandle(0), -1);
  EXPECT_EQ(ModelHandle(kModelIds), -1);
  EXPECT_GE(ModelHandle(kModelIds - 1), 0);
  for (int id = 1; id < kModelIds; ++id)
    EXPECT_EQ(plat::ModelTriangleCount(assets.models[size_t(id)]), triangles[size_t(id - 1)]) << id;
  EXPECT_TRUE(plat::DebugHistory().empty()) << LastLine();
  plat::ReleaseAllModels();
  plat::DeleteAllFonts();
  plat::SetDataRoots({});
  plat::Shutdown();
}

}  // namespace
}  // namespace qv
