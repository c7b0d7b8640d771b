// Atlas packing: cells inside their page with their gutters and apart from each other, pages
// made as large as what they hold, the pictures of a frame of play on one page, and a group's
// pages freed together.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "assets/registry.h"
#include "platform/atlas_packer.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/memory_use.h"
#include "platform/picture_batch.h"
#include "platform/platform.h"
#include "test_support.h"

namespace qv {
namespace {

using plat::detail::AtlasPacker;

struct Rect {
  int x, y, w, h;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every placed cell with its gutter lies inside the page, clear of the white block and of
// every other cell's gutter; the used size covers them all.
void ExpectSoundLayout(const AtlasPacker& p, const std::vector<Rect>& cells, int maxW, int maxH, int pad) {
  const Rect white{0, 0, AtlasPacker::kWhiteBlock, AtlasPacker::kWhiteBlock};
  for (size_t i = 0; i < cells.size(); ++i) {
    Rect g{cells[i].x - pad, cells[i].y - pad, cells[i].w + 2 * pad, cells[i].h + 2 * pad};
    ASSERT_GE(g.x, 0) << i;
    ASSERT_GE(g.y, 0) << i;
    ASSERT_LE(g.x + g.w, std::min(maxW, p.UsedWidth())) << i;
    ASSERT_LE(g.y + g.h, std::min(maxH, p.UsedHeight())) << i;
    ASSERT_FALSE(Overlap(g, white)) << i;
    for (size_t j = 0; j < i; ++j) {
      Rect o{cells[j].x - pad, cells[j].y - pad, cells[j].w + 2 * pad, cells[j].h + 2 * pad};
      ASSERT_FALSE(Overlap(g, o)) << i << " and " << j;
    }
  }
}

TEST(AtlasPacker, CellsStayInsideWithTheirGuttersAndApart) {
  struct Case {
    const char* what;
    int maxW, maxH, pad;
    std::vector<std::pair<int, int>> sizes;
  };
  std::mt19937 rng(7);
  std::vector<std::pair<int, int>> mixed;
  for (int i = 0; i < 300; ++i) mixed.emplace_back(8 + int(rng() % 120), 8 + int(rng() % 120));
  std::vector<std::pair<int, int>> strips;
  for (int i = 0; i < 40; ++i) strips.emplace_back(i % 2 ? 32 : 500, i % 2 ? 500 : 32);
  const Case cases[] = {
      {"mixed sizes until the page is full", 1024, 1024, 2, mixed},
      {"tall and wide strips", 1024, 1024, 2, strips},
      {"cells as wide as the page beside the white block", 64, 64, 1, {{62, 10}, {58, 20}, {62, 20}}},
      {"no gutter", 32, 32, 0, {{28, 4}, {32, 28}, {4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AtlasPacker p(c.maxW, c.maxH, c.pad);
    std::vector<Rect> placed;
    for (auto [w, h] : c.sizes) {
      int x = -1, y = -1;
      if (p.Take(w, h, x, y)) placed.push_back({x, y, w, h});
    }
    EXPECT_FALSE(placed.empty());
    ExpectSoundLayout(p, placed, c.maxW, c.maxH, c.pad);
  }
}

TEST(AtlasPacker, FillsMixedHeightsTightlyAndSaysWhenFull) {
  AtlasPacker p(1024, 4096, 2);
  std::mt19937 rng(11);
  std::vector<std::pair<int, int>> sizes;
  long long area = 0;
  for (int i = 0; i < 400; ++i) sizes.emplace_back(16 + int(rng() % 100), 16 + int(rng() % 100));
  std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) { return a.second > b.second; });
  for (auto [w, h] : sizes) {
    int x, y;
    ASSERT_TRUE(p.Take(w, h, x, y));
    area += (long long)(w + 4) * (h + 4);
  }
  // Tallest first, the skyline wastes little of the height it uses.
  EXPECT_GT(double(area) / (double(p.UsedWidth()) * p.UsedHeight()), 0.9);
  EXPECT_EQ(p.UsedWidth(), 1024);

  int x, y;
  EXPECT_FALSE(p.Take(1000, 4000, x, y)) << "no room left";
  EXPECT_FALSE(p.Take(0, 5, x, y));
  AtlasPacker small(16, 16, 2);
  EXPECT_TRUE(small.Fits(8, 12));   // beside the white block
  EXPECT_TRUE(small.Fits(12, 8));   // above it
  EXPECT_FALSE(small.Fits(12, 12));
}

// The registry loaded from the generated folder on the null back end, which keeps sizes.
class Atlas : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Null, {});
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    plat::ClearDebugHistory();
  }
  void TearDown() override {
    plat::ReleaseAllImages();
    plat::SetDataRoots({});
    plat::Shutdown();
  }
};

TEST_F(Atlas, StartUpPicturesFitTheirTrimmedPagesWithoutOverlap) {
  LoadAllImages();
  LoadPlayPictures();
  std::vector<plat::Image> handles;
  for (const ImageEntry& e : assets.images) handles.insert(handles.end(), e.handles.begin(), e.handles.end());
  for (const AnimSet& a : assets.anims)
    for (const auto* v : {&a.white, &a.black, &a.damage}) handles.insert(handles.end(), v->begin(), v->end());
  for (const SysImage& s : assets.sys) handles.insert(handles.end(), s.handles.begin(), s.handles.end());
  std::erase_if(handles, [](const plat::Image& i) { return !i.valid(); });
  std::sort(handles.begin(), handles.end(), [](auto& a, auto& b) {
    return std::tie(a.tex, a.x, a.y, a.w, a.h) < std::tie(b.tex, b.x, b.y, b.w, b.h);
  });
  handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
  ASSERT_GT(handles.size(), 1000u);

  const std::vector<plat::PageUse> pages = plat::ImagePageUse();
  ASSERT_FALSE(pages.empty());
  long long texels = 0, cells = 0;
  for (const plat::PageUse& p : pages) {
    EXPECT_LE(p.w, 4096);
    EXPECT_LE(p.h, 4096);
    texels += (long long)p.w * p.h;
    cells += p.cellPixels;
  }
  EXPECT_GT(double(cells) / double(texels), 0.8) << "pages are about as large as what they hold";
  for (size_t i = 0; i < handles.size(); ++i) {
    const plat::Image& a = handles[i];
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    for (size_t j = i + 1; j < handles.size() && handles[j].tex == a.tex; ++j) {
      const plat::Image& b = handles[j];
      ASSERT_FALSE(Overlap({a.x, a.y, a.w, a.h}, {b.x, b.y, b.w, b.h})) << i << " and " << j;
    }
  }
}

TEST_F(Atlas, WhatAFrameOfPlayDrawsSharesOnePage) {
  LoadAllImages();
  LoadPlayPictures();
  std::set<uint32_t> textures;
  auto note = [&](const std::vector<plat::Image>& v) {
    for (const plat::Image& i : v) textures.insert(i.tex);
  };
  for (int id = 1; id < kImageIds; ++id)
    if (id != kImgSpellBack) note(assets.images[size_t(id)].handles);
  for (const AnimSet& a : assets.anims) {
    note(a.white);
    note(a.black);
    note(a.damage);
  }
  for (int id : {kSysFlame, kSysDialSegment, kSysLifeIcon, kSysPlate, kSysCounterIcon, kSysHexagon, kSysCh1Title,
                 kSysCh1Subtitle, kSysKaihouStart, kSysCutInCali, kSysCutInOrvane1})
    note(assets.sys[size_t(id)].handles);
  textures.erase(0);
  EXPECT_EQ(textures.size(), 1u) << "bullets, shots, effects, enemies, the player and the HUD";
}

TEST_F(Atlas, ThePicturesOfPlayWaitForTheirFirstLookup) {
  LoadAllImages();
  auto pages = [] { return plat::ImagePageUse().size(); };
  const size_t menus = pages();
  EXPECT_EQ(menus, 1u) << "the menus' pictures fit one page";
  EXPECT_TRUE(SysHandle(kSysTitleStr, 0).valid());
  EXPECT_EQ(pages(), menus) << "a menu's picture loads nothing more";
  EXPECT_EQ(assets.anims[kAnimPlayer].frameCount, 30) << "the records are there before the pictures";
  EXPECT_TRUE(assets.anims[kAnimPlayer].white.empty());
  // A screen's group selected at the time does not receive them.
  uint32_t group = plat::NewImageGroup();
  plat::SetImageGroup(group);
  EXPECT_TRUE(AnimHandle(kAnimPlayer, 0, kAttrWhite, 0).valid());
  EXPECT_EQ(plat::CurrentImageGroup(), group);
  plat::SetImageGroup(0);
  EXPECT_GT(pages(), menus);
  for (const plat::PageUse& p : plat::ImagePageUse()) EXPECT_EQ(p.group, 0u);
  const size_t all = pages();
  EXPECT_TRUE(ImageHandle(kImgSpellBack, 0, 1).valid());
  EXPECT_EQ(pages(), all) << "loaded once";
  LoadAllImages();
  EXPECT_EQ(pages(), menus) << "a reload waits again";
}

TEST_F(Atlas, AScreensPagesAreAsLargeAsItsPicturesAndFreedTogether) {
  uint32_t group = plat::NewImageGroup();
  plat::SetImageGroup(group);
  std::vector<uint8_t> px(4 * 40 * 30, 255);
  plat::Image a = plat::MakeImage(40, 30, px.data());
  plat::Image b = plat::MakeImage(10, 10, px.data());  // each load packs pages of its own
  std::vector<plat::PictureCells> loaded =
      plat::LoadPictures({{"data\\img\\Shot\\Bullet_S.png", 2, 2, 1, 32, 32}, {"data\\img\\none.png"}});
  plat::SetImageGroup(0);
  plat::Image kept = plat::MakeImage(10, 10, px.data());

  std::vector<plat::PageUse> mine;
  for (const plat::PageUse& p : plat::ImagePageUse())
    if (p.group == group) mine.push_back(p);
  ASSERT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0].w, 4 + 40 + 4);  // the white block, the cell and its gutters
  EXPECT_EQ(mine[0].h, 30 + 4);
  EXPECT_NE(b.tex, a.tex);
  EXPECT_EQ(mine[1].w, 4 + 10 + 4);
  EXPECT_EQ(mine[2].w, 4 + 2 * (32 + 4));
  EXPECT_EQ(mine[2].h, 32 + 4);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(loaded[0].whole);
  EXPECT_TRUE(loaded[0].cells[1].valid());
  EXPECT_FALSE(loaded[1].whole);
  EXPECT_FALSE(loaded[1].cells[0].valid());
  EXPECT_EQ(plat::DebugHistory().back(), "picture data\\img\\none.png is missing");

  plat::ReleaseImageGroup(group);
  for (const plat::PageUse& p : plat::ImagePageUse()) EXPECT_NE(p.group, group);
  bool keptPage = false;
  for (const plat::PageUse& p : plat::ImagePageUse()) keptPage = keptPage || p.group == 0;
  EXPECT_TRUE(keptPage);
  EXPECT_TRUE(kept.valid());
}

TEST_F(Atlas, ABatchCutsAsLoadDivImageDoes) {
  std::vector<plat::Image> one;
  EXPECT_FALSE(plat::LoadDivImage("data\\img\\Shot\\Bullet_S.png", 3, 2, 2, 32, 32, one));
  EXPECT_EQ(one.size(), 3u);
  EXPECT_TRUE(one[1].valid());
  EXPECT_FALSE(one[2].valid()) << "the file has no second row";
  EXPECT_EQ(plat::DebugHistory().back(), "picture data\\img\\Shot\\Bullet_S.png is too small for its cells");
  EXPECT_FALSE(plat::LoadDivImage("data\\img\\Shot\\Bullet_S.png", 2, 2, 1, 0, 32, one));
  EXPECT_EQ(one.size(), 2u);
  EXPECT_FALSE(one[0].valid()) << "no cell is 0 wide";
  plat::Image whole = plat::LoadImage("data\\img\\Shot\\Bullet_S.png");
  EXPECT_EQ(whole.w, 64);
  EXPECT_EQ(whole.h, 32);
}

}  // namespace
}  // namespace qv
