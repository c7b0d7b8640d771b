// Draws through the real GL back end (offscreen) and checks read-back pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "test_support.h"
#include "gl_support.h"

namespace qv {
namespace {

struct Pixel {
  int r, g, b;
};

class Render : public GLTest {
 protected:
  Pixel At(int x, int y) {
    const uint8_t* p = PixelAt(x, y);
    return {p[0], p[1], p[2]};
  }
};

void ExpectNear(Pixel p, Pixel want, int tolerance, const char* what) {
  EXPECT_NEAR(p.r, want.r, tolerance) << what;
  EXPECT_NEAR(p.g, want.g, tolerance) << what;
  EXPECT_NEAR(p.b, want.b, tolerance) << what;
}

// The blend mode stays set after the call, so a later draw that does not go through Box inherits
// it.
void Box(int x, int y, uint32_t colour, int mode, int param) {
  plat::SetBlend(mode, param);
  plat::DrawBox(x, y, x + 20, y + 20, colour, true);
}

// The boxes are 20 wide and start 30 apart, so no mode touches its neighbour's result. Where a
// mode depends on what lies beneath, a first box lays down a known colour. All drawing is finished
// before the first At, which fixes the picture for the checks.
TEST_F(Render, EveryBlendModeOverAKnownBackground) {
  const uint32_t red = plat::Rgb(255, 0, 0), green = plat::Rgb(0, 255, 0), white = plat::Rgb(255, 255, 255);
  Box(10, 10, white, plat::kBlendAlpha, 255);
  Box(40, 10, white, plat::kBlendAlpha, 128);
  Box(70, 10, green, plat::kBlendNone, 255);
  Box(70, 10, red, plat::kBlendAdd, 255);  // green + red = yellow
  Box(100, 10, white, plat::kBlendNone, 0);
  Box(100, 10, green, plat::kBlendSub, 255);  // white - green = magenta
  Box(130, 10, red, plat::kBlendNone, 0);
  Box(130, 10, white, plat::kBlendInvert, 255);  // the inverse of red
  Box(160, 10, white, plat::kBlendNone, 0);
  Box(160, 10, white, plat::kBlendInvert, 128);  // half way: grey
  Box(190, 10, white, plat::kBlendNone, 0);
  Box(190, 10, plat::Rgb(51, 51, 51), plat::kBlendPetal, 255);  // darkens white to the colour
  // The last Box left the petal mode on, which would distort the brightness check.
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::SetBright(255, 0, 0);
  plat::DrawBox(220, 10, 240, 30, white, true);  // brightness per channel
  plat::SetBright(255, 255, 255);
  ExpectNear(At(15, 15), {255, 255, 255}, 1, "alpha 255");
  ExpectNear(At(45, 15), {128, 128, 128}, 2, "alpha 128");
  ExpectNear(At(75, 15), {255, 255, 0}, 1, "additive");
  ExpectNear(At(105, 15), {255, 0, 255}, 1, "subtractive");
  ExpectNear(At(135, 15), {0, 255, 255}, 1, "destination-inverting");
  ExpectNear(At(165, 15), {127, 127, 127}, 3, "destination-inverting at 128");
  ExpectNear(At(195, 15), {51, 51, 51}, 2, "petal darkening");
  ExpectNear(At(225, 15), {255, 0, 0}, 1, "brightness");
  ExpectNear(At(5, 5), {0, 0, 0}, 0, "untouched");
}

// Alpha and additive sprites blend premultiplied in one batch; on a target with alpha of
// its own they give what the straight blends give: alpha rgb*a + dst*(1-a) and a + dstA*(1-a),
// additive rgb*a + dst (saturating) with dstA untouched. a is the texel's alpha times the
// blend parameter.
TEST_F(Render, PremultipliedAlphaAndAdditiveEqualTheStraightBlends) {
  struct Case {
    const char* what;
    int mode, param;
    int src[4];  // the picture's texel
    int dst[4];  // the target cleared to this
  };
  const Case cases[] = {
      {"alpha, texel half covering, over opaque", plat::kBlendAlpha, 255, {200, 40, 90, 128}, {30, 160, 250, 255}},
      {"alpha with a parameter over transparent", plat::kBlendAlpha, 100, {255, 128, 0, 255}, {0, 0, 0, 0}},
      {"alpha over half transparent", plat::kBlendAlpha, 180, {10, 220, 130, 200}, {240, 20, 60, 128}},
      {"alpha fully transparent texel", plat::kBlendAlpha, 255, {255, 255, 255, 0}, {70, 80, 90, 33}},
      {"additive keeps the target's alpha", plat::kBlendAdd, 255, {100, 50, 200, 160}, {20, 40, 30, 64}},
      {"additive with a parameter", plat::kBlendAdd, 128, {255, 200, 100, 200}, {50, 60, 70, 0}},
      {"additive saturates", plat::kBlendAdd, 255, {255, 255, 255, 255}, {200, 10, 128, 200}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> texel;
    for (int i = 0; i < 8 * 8; ++i) texel.insert(texel.end(), c.src, c.src + 4);
    plat::Image img = plat::MakeImage(8, 8, texel.data());
    plat::Screen target = plat::MakeScreen(16, 16, true);
    plat::SetDrawScreen(&target);
    plat::ClearDrawScreen(plat::Rgb(c.dst[0], c.dst[1], c.dst[2]), c.dst[3]);
    plat::SetBlend(c.mode, c.param);
    plat::DrawStretch(0, 0, 16, 16, img, true);
    plat::SetDrawScreen(nullptr);
    std::vector<uint8_t> px(16 * 16 * 4);
    ASSERT_TRUE(plat::detail::ReadTarget(target.id, 16, 16, px.data()));
    const uint8_t* got = &px[(8 * 16 + 8) * 4];  // the middle: no bilinear edge
    double a = c.src[3] / 255.0 * c.param / 255.0;
    for (int ch = 0; ch < 3; ++ch) {
      double want = c.mode == plat::kBlendAdd ? std::min(255.0, c.src[ch] * a + c.dst[ch])
                                              : c.src[ch] * a + c.dst[ch] * (1 - a);
      EXPECT_NEAR(got[ch], want, 1.0) << c.what << ", channel " << ch;
    }
    double wantAlpha = c.mode == plat::kBlendAdd ? c.dst[3] : a * 255 + c.dst[3] * (1 - a);
    EXPECT_NEAR(got[3], wantAlpha, 1.0) << c.what << ", alpha";
    plat::DeleteScreen(target);
  }
}

// Runs of alpha and additive sprites (and shapes) of one page share a draw call; the other
// blend modes still break the batch, and each change of page is a texture bind.
TEST_F(Render, AlternatingAlphaAndAdditiveSpritesOfOnePageAreOneDraw) {
  std::vector<uint8_t> px(16 * 8 * 4, 255);
  // Two cells of one picture, as a sheet's cells share its page.
  plat::Image a = plat::MakeImage(16, 8, px.data()), b = a;
  a.w = b.w = 8;
  b.x = uint16_t(a.x + 8);
  plat::FlushDrawing();
  plat::ResetDrawStats();
  for (int i = 0; i < 40; ++i) {
    plat::SetBlend(i % 2 ? plat::kBlendAdd : plat::kBlendAlpha, 200);
    plat::DrawImage(10 + i * 12, 100, i % 3 ? a : b, true);
    plat::DrawBox(10 + i * 12, 120, 18 + i * 12, 128, plat::Rgb(255, 0, 0), true);
  }
  plat::FlushDrawing();
  plat::DrawStats alternating = plat::FrameDrawStats();
  EXPECT_EQ(alternating.drawCalls, 1);
  EXPECT_EQ(alternating.textureBinds, 1);
  EXPECT_EQ(alternating.quads, 80);
  ExpectNear(At(14, 104), {200, 200, 200}, 1, "alpha at 200 over black");
  ExpectNear(At(26, 104), {200, 200, 200}, 1, "additive at 200 over black");

  plat::ResetDrawStats();
  const int modes[] = {plat::kBlendAlpha, plat::kBlendSub, plat::kBlendAdd, plat::kBlendInvert, plat::kBlendAlpha};
  for (int m : modes) {
    plat::SetBlend(m, 255);
    plat::DrawImage(10, 200, a, true);
  }
  plat::FlushDrawing();
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 5) << "subtractive and inverting are batches of their own";

  uint32_t group = plat::NewImageGroup();
  plat::SetImageGroup(group);
  plat::Image other = plat::MakeImage(8, 8, px.data());
  plat::SetImageGroup(0);
  ASSERT_NE(other.tex, a.tex);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::ResetDrawStats();
  for (int i = 0; i < 4; ++i) plat::DrawImage(10 + i * 12, 300, i % 2 ? a : other, true);  // a is bound: 4 changes
  plat::FlushDrawing();
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 4);
  EXPECT_EQ(plat::FrameDrawStats().textureBinds, 4);
  plat::Present();
  EXPECT_EQ(plat::PresentedFrameDrawStats().drawCalls, 5) << "the final blit counts";
  plat::ReleaseImageGroup(group);
}

TEST_F(Render, RotatedPivotedImageWithTwoScales) {
  // 20 x 10: left half red, right half blue.
  std::vector<uint8_t> px(20 * 10 * 4);
  // i % 20 is the column within a row. Green is never written and keeps the vector's zero.
  for (int i = 0; i < 200; ++i) {
    bool left = i % 20 < 10;
    px[size_t(i) * 4 + 0] = left ? 255 : 0;
    px[size_t(i) * 4 + 2] = left ? 0 : 255;
    px[size_t(i) * 4 + 3] = 255;
  }
  plat::Image img = plat::MakeImage(20, 10, px.data());
  ASSERT_TRUE(img.valid());
  // Pivot at the middle of the left edge, x scale 2, y scale 3, turned a quarter turn:
  // the picture now runs 40 pixels down from the pivot and is 30 wide.
  plat::DrawRotaPivot(400, 300, 0, 5, 2.0, 3.0, 3.14159265358979 / 2, img, true);
  // A picture point (u, v) lands at x = 400 - 3 * (v - 5), y = 300 + 2 * u. So (388, 325) comes
  // from u = 12.5, v = 9, in the blue half, while x = 420 would need a negative v.
  ExpectNear(At(400, 310), {255, 0, 0}, 2, "near the pivot: red");
  ExpectNear(At(400, 330), {0, 0, 255}, 2, "far end: blue");
  ExpectNear(At(388, 325), {0, 0, 255}, 2, "within the scaled width");
  ExpectNear(At(400, 345), {0, 0, 0}, 0, "beyond the scaled length");
  ExpectNear(At(420, 320), {0, 0, 0}, 0, "beyond the scaled width");
  ExpectNear(At(410, 295), {0, 0, 0}, 0, "behind the pivot");
}

TEST_F(Render, ClipAndOffscreenTargets) {
  plat::SetClip(50, 50, 60, 60);
  plat::DrawBox(0, 0, 800, 600, plat::Rgb(255, 255, 255), true);
  // The picture drawn below at (200, 200) lies outside this clip and could be cut away if it
  // stayed on.
  plat::ResetClip();
  plat::Screen sc = plat::MakeScreen(100, 100, true);
  plat::SetDrawScreen(&sc);
  // Alpha 0 makes the half that is not drawn transparent when the target is used as an image.
  plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 0);
  plat::DrawBox(0, 0, 50, 100, plat::Rgb(0, 255, 0), true);  // left half opaque green
  plat::SetDrawScreen(nullptr);
  plat::DrawImage(200, 200, sc.image, true);
  ExpectNear(At(55, 55), {255, 255, 255}, 0, "inside the clip");
  ExpectNear(At(65, 55), {0, 0, 0}, 0, "outside the clip");
  ExpectNear(At(210, 250), {0, 255, 0}, 1, "the target's drawn half");
  ExpectNear(At(290, 250), {0, 0, 0}, 0, "the target's transparent half");
  ExpectNear(At(210, 202), {0, 255, 0}, 1, "top row stays on top");
  plat::DeleteScreen(sc);
}

TEST_F(Render, TextAtTheFourSizes) {
  TempDir dir;
  // The font is linked under the name the loader is asked for; the "data/" prefix of that name
  // stands for the data root.
  std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  dir.path + "/data2.zolb");
  plat::SetDataRoots({dir.path});
  int lastHeight = 0;
  const int sizes[] = {12, 18, 26, 34};
  for (int i = 0; i < 4; ++i) {
    plat::Font f = plat::CreateFont("data/data2.zolb", sizes[i]);
    ASSERT_TRUE(f.valid());
    // Lines are 60 apart and each is scanned from y - 25, which is 35 below the previous line's
    // top and so clear of its cell of at most 26.
    int y = 100 + i * 60;
    plat::DrawString(100, y, "■解", plat::Rgb(255, 255, 255), f);
    EXPECT_GT(plat::StringWidth("■解", f), sizes[i]);
    // Without this, the second size onwards would be measured on the picture kept from the first.
    Reread();
    // top and bottom measure the square alone, textTop and textBottom both characters; -1 means no
    // ink found yet.
    int top = -1, bottom = -1, textTop = -1, textBottom = -1;
    for (int yy = y - 25; yy < y + 55; ++yy)
      for (int xx = 100; xx < 100 + 2 * sizes[i]; ++xx)
        if (At(xx, yy).r > 128) {
          // Rows are scanned downwards, so the first hit is the top and the latest hit the bottom.
          if (textTop < 0) textTop = yy;
          textBottom = yy;
          // Columns past the first em belong to the second character, which must not affect the
          // square's height.
          if (xx >= 100 + sizes[i]) continue;
          if (top < 0) top = yy;
          bottom = yy;
        }
    ASSERT_GE(top, 0) << "size " << sizes[i] << " drew nothing";
    int height = bottom - top + 1;
    EXPECT_GT(height, lastHeight) << "size " << sizes[i];
    EXPECT_NEAR(height, sizes[i] * 0.8, sizes[i] * 0.35) << "the square fills most of the em";
    // Layouts put rules and frames just outside the cell (y, y + size): the ink stays in it.
    EXPECT_GE(textTop, y - 1) << "size " << sizes[i];
    EXPECT_LE(textBottom, y + sizes[i]) << "size " << sizes[i];
    // Compares the empty rows above the ink with those below it; the allowed difference grows from
    // 4 at size 12 to 9 at size 34.
    EXPECT_LE(std::abs((textTop - y) - (y + sizes[i] - 1 - textBottom)), sizes[i] / 4 + 1)
        << "size " << sizes[i] << ": the ink sits in the middle of the cell";
    lastHeight = height;
  }
  // The roots are global and TearDown does not reset them.
  plat::SetDataRoots({});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(Render, PicturesOfAScreenAreFreedWithTheirGroup) {
  std::vector<uint8_t> px(16 * 16 * 4, 255);
  uint32_t group = plat::NewImageGroup();
  // Images made from here on belong to the group, until group 0 is set again for the shared atlas.
  plat::SetImageGroup(group);
  plat::Image img = plat::MakeImage(16, 16, px.data());
  plat::SetImageGroup(0);
  plat::Image kept = plat::MakeImage(16, 16, px.data());
  EXPECT_NE(img.tex, kept.tex);  // pages of its own
  plat::DrawImage(10, 10, img, true);
  plat::DrawImage(40, 10, kept, true);
  ExpectNear(At(15, 15), {255, 255, 255}, 0, "drawn while loaded");
  plat::ReleaseImageGroup(group);
  plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
  // The handle outlives its group, and drawing with it must leave the cleared screen as it is. The
  // clear matters, since the earlier white squares would otherwise still be there.
  plat::DrawImage(10, 10, img, true);
  plat::DrawImage(40, 10, kept, true);
  Reread();
  ExpectNear(At(15, 15), {0, 0, 0}, 0, "released: draws nothing");
  ExpectNear(At(45, 15), {255, 255, 255}, 0, "the shared atlas is untouched");
}

// A cell's drawn part: what holds any alpha and a texel around it, within the cell.
TEST(CellTrim, TheDrawnPartHoldsEveryVisibleTexelAndATexelMore) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;  // the visible texels, inclusive; x1 < 0: none
    int partX, partY, partW, partH;  // partW 0: the whole cell
  };
  const Case cases[] = {
      {"a blob inside", 10, 6, 19, 11, 9, 5, 12, 8},
      {"touching the top-left corner", 0, 0, 3, 3, 0, 0, 5, 5},
      {"touching the bottom-right corner", 28, 29, 31, 31, 27, 28, 5, 4},
      {"filling all but the border", 1, 1, 30, 30, 0, 0, 0, 0},
      {"nothing visible", 0, 0, -1, -1, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> px(32 * 32 * 4, 0);
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) px[size_t(y * 32 + x) * 4 + 3] = 1;
    plat::Image img{1, 0, 0, 32, 32};
    plat::detail::TrimCell(img, px.data(), 32);
    EXPECT_EQ(img.partX, c.partX) << c.what;
    EXPECT_EQ(img.partY, c.partY) << c.what;
    EXPECT_EQ(img.partW, c.partW) << c.what;
    EXPECT_EQ(img.partH, c.partH) << c.what;
  }
}

// Drawing only a cell's drawn part, turned, scaled and stretched, gives the picture that
// drawing the whole cell gives.
TEST_F(Render, ATrimmedCellDrawsAsTheWholeOne) {
  std::vector<uint8_t> px(32 * 32 * 4, 0);
  for (int y = 8; y < 20; ++y) {
    for (int x = 5; x < 27; ++x) {
      uint8_t* p = &px[size_t(y * 32 + x) * 4];
      p[0] = uint8_t(x * 8);
      p[1] = uint8_t(y * 12);
      p[2] = 200;
      p[3] = uint8_t(x == 5 || y == 19 ? 90 : 255);  // soft edges, filtered with their neighbours
    }
  }
  plat::Image whole = plat::MakeImage(32, 32, px.data());
  plat::Image part = whole;
  plat::detail::TrimCell(part, px.data(), 32);
  ASSERT_NE(part.partW, 0);
  plat::ClearDrawScreen(plat::Rgb(20, 40, 60), 255);
  auto draw = [](double dx, const plat::Image& img) {
    plat::SetBlend(plat::kBlendAlpha, 200);
    plat::DrawRota(60 + dx, 60, 2.5, 0.7, img, true);
    plat::SetBlend(plat::kBlendAdd, 255);
    plat::DrawRotaPivot(60 + dx, 160, 3, 7, 1.5, 3.0, -0.4, img, true);
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawStretch(10 + dx, 220, 110 + dx, 260, img, true);
  };
  draw(0, whole);
  draw(300, part);
  int worst = 0;
  for (int y = 0; y < 280; ++y) {
    for (int x = 0; x < 150; ++x) {
      const uint8_t* a = PixelAt(x, y);
      const uint8_t* b = PixelAt(x + 300, y);
      for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(int(a[ch]) - int(b[ch])));
    }
  }
  EXPECT_LE(worst, 2) << "the largest difference of a channel between the two";
}

}  // namespace
}  // namespace qv
