// Through the real GL back end (offscreen): row-major cutting of a picture, and the 3D scene
// with depth, the point light, fog, the clip and camera-facing sprites.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/memory_use.h"
#include "platform/model.h"
#include "platform/picture_batch.h"
#include "platform/platform.h"
#include "platform/scene3d.h"
#include "test_support.h"
#include "gl_support.h"

namespace qv {
namespace {

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const uint32_t kCellColours[6] = {plat::Rgb(255, 0, 0),   plat::Rgb(0, 255, 0),   plat::Rgb(0, 0, 255),
                                  plat::Rgb(255, 255, 0), plat::Rgb(0, 255, 255), plat::Rgb(255, 0, 255)};

// The fixture: an 800 x 600 PNG with six coloured 100 x 100 cells at its top left, three a row.
void SaveSixCells(const std::string& path) {
  plat::SetBlend(plat::kBlendNone, 255);
  plat::ResetClip();
  plat::ClearDrawScreen(0, 255);
  for (int i = 0; i < 6; ++i) {
    int x = (i % 3) * 100, y = (i / 3) * 100;
    plat::DrawBox(x, y, x + 100, y + 100, kCellColours[i], true);
  }
  ASSERT_TRUE(plat::SaveScreenPng(path));
  plat::Present();
}

// The six cells drawn side by side show their colours in order.
void ExpectCellsInOrder(const std::vector<plat::Image>& cells) {
  plat::ClearDrawScreen(0, 255);
  for (int i = 0; i < 6; ++i) plat::DrawImage(i * 110, 300, cells[size_t(i)], false);
  std::vector<uint8_t> px;
  ASSERT_TRUE(plat::ReadScreenPixels(px));
  for (int i = 0; i < 6; ++i) {
    const uint8_t* p = &px[(size_t(350) * plat::kScreenW + size_t(i * 110 + 50)) * 4];
    EXPECT_EQ(plat::Rgb(p[0], p[1], p[2]), kCellColours[i]) << "cell " << i;
  }
}

// Cells are taken left to right, then top to bottom: a picture of six coloured cells comes
// back in that order, and a cell past the picture's edge is invalid.
TEST(Cutting, CellsAreRowMajor) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ASSERT_TRUE(plat::Init(plat::Backend::GL, {}));
  TempDir dir;
  SaveSixCells(dir.path + "/cells.png");
  plat::SetDataRoots({dir.path});
  std::vector<plat::Image> cells;
  EXPECT_FALSE(plat::LoadDivImage("data/cells.png", 7, 3, 2, 100, 100, cells));  // the 7th is past the grid
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_FALSE(cells[6].valid());
  ExpectCellsInOrder(cells);
  plat::ReleaseAllImages();
  plat::SetDataRoots({});
  plat::Shutdown();
}

// Pictures prepared ahead go onto the page made for them while frames were shown (made before
// any texture the load could have made), and draw as a load of their own would.
TEST(Cutting, PicturesPreparedAheadFillThePageMadeForThem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ASSERT_TRUE(plat::Init(plat::Backend::GL, {}));
  TempDir dir;
  SaveSixCells(dir.path + "/cells.png");
  plat::SetDataRoots({dir.path});
  const std::vector<plat::PictureRequest> requests{{"data/cells.png", 6, 3, 2, 100, 100}};
  plat::PreparePicturesAhead(requests, false);
  // The plan is worked out on another thread; a page is made once it is ready.
  while (!plat::MakePageAhead()) plat::SleepMs(1);
  EXPECT_FALSE(plat::MakePageAhead()) << "one page holds the six cells";
  const uint32_t madeAfter = plat::detail::NewTexture(4, 4, false);
  std::vector<plat::PictureCells> loaded = plat::LoadPictures(requests);
  ASSERT_EQ(loaded[0].cells.size(), 6u);
  EXPECT_LT(loaded[0].cells[0].tex, madeAfter) << "the page made ahead, not one made by the load";
  ExpectCellsInOrder(loaded[0].cells);
  plat::detail::FreeTexture(madeAfter);
  // Loaded at once, before or after its plan is ready: no page is made for it afterwards.
  plat::ReleaseAllImages();
  plat::PreparePicturesAhead(requests, false);
  loaded = plat::LoadPictures(requests);
  ExpectCellsInOrder(loaded[0].cells);
  for (int frame = 0; frame < 50; ++frame) {
    ASSERT_FALSE(plat::MakePageAhead()) << "frame " << frame;
    plat::SleepMs(2);
  }
  plat::ReleaseAllImages();
  plat::SetDataRoots({});
  plat::Shutdown();
}

// A white wall square to the camera, and a smaller one in front of it.
std::string Walls() {
  return R"(Metasequoia Document
Format Text Ver 1.0
Material 2 {
	"wall" col(1 1 1 1) dif(1.0) amb(0.0) emi(0.0)
	"front" col(0 1 0 1) dif(0.0) amb(0.0) emi(1.0)
}
Object "wall" {
	vertex 8 {
		-100 -100 0
		100 -100 0
		100 100 0
		-100 100 0
		-20 -20 -50
		20 -20 -50
		20 20 -50
		-20 20 -50
	}
	face 2 {
		4 V(0 1 2 3) M(0)
		4 V(4 5 6 7) M(1)
	}
}
Eof
)";
}

struct Rgb8 {
  int r, g, b;
};

class Scene3D : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::create_directories(dir_.path + "/data/model");
    WriteFile(dir_.path + "/data/model/walls.mqo", Walls());
    plat::SetDataRoots({dir_.path + "/data"});
    model_ = plat::LoadModel("data\\model\\walls.mqo");
    inst_ = plat::MakeInstance(model_);
    plat::SetInstancePosition(inst_, 0, 0, 200);
    plat::ResetScene3D();
    plat::SetCameraNearFar(1, 1000);
    plat::SetCameraLookAt({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::ResetClip();
    plat::ClearDrawScreen(plat::Rgb(0, 0, 40), 255);
  }
  // Read afresh each time: the tests draw between their looks.
  Rgb8 At(int x, int y) {
    Reread();
    const uint8_t* p = PixelAt(x, y);
    return {p[0], p[1], p[2]};
  }
  TempDir dir_;
  plat::ModelHandle model_ = -1;
  plat::InstanceHandle inst_ = -1;
};

TEST_F(Scene3D, PointLightFallsOffWithAngleAndDistance) {
  // The light sits just before the wall's middle: the middle faces it, the edges do not.
  plat::SetPointLight({0, 0, 100}, 1000, 1.0f, 0.002f, 0.0f);
  plat::DrawInstance(inst_);
  // The wall spans x 140..660, y 40..560 on screen; the front square x 331..469.
  Rgb8 near = At(500, 300), edge = At(650, 300), front = At(400, 300), outside = At(700, 300);
  EXPECT_EQ(front.g, 255) << "the nearer square hides the wall behind it";
  EXPECT_LT(front.r, 10);
  // 1 / (1 + 0.002 d) times the angle's cosine: d 107, cos 0.93 at x 500; d 139, cos 0.72 at 650.
  EXPECT_NEAR(near.r, 196, 20);
  EXPECT_EQ(near.r, near.b);
  EXPECT_NEAR(edge.r, 144, 20);
  EXPECT_LT(edge.r, near.r - 30);
  EXPECT_EQ(outside.b, 40) << "beside the wall the clear colour stays";
}

TEST_F(Scene3D, LinearFogAndTheClip) {
  plat::SetPointLight({0, 0, 100}, 1000, 1.0f, 0.0f, 0.0f);
  plat::SetFogEnabled(true);
  plat::SetFogColour(255, 0, 0);
  plat::SetFogRange(100, 300);  // the wall at depth 200 is half fogged
  plat::SetClip(0, 0, 520, 600);
  plat::DrawInstance(inst_);
  // Half of the lit wall (about 238) and half of the fog's red.
  Rgb8 fogged = At(500, 300), nearer = At(400, 300), beyondClip = At(600, 300);
  EXPECT_NEAR(fogged.r, 246, 12);
  EXPECT_NEAR(fogged.g, 119, 20);
  // The green square at depth 150 is a quarter fogged.
  EXPECT_NEAR(nearer.r, 64, 12);
  EXPECT_NEAR(nearer.g, 191, 12);
  EXPECT_EQ(beyondClip.r, 0);
  EXPECT_EQ(beyondClip.b, 40);
  // Past the fog's end only the fog colour is left.
  plat::ResetClip();
  plat::SetFogRange(10, 150);
  plat::DrawInstance(inst_);
  Rgb8 full = At(600, 300);
  EXPECT_NEAR(full.r, 255, 3);
  EXPECT_LT(full.g, 5);
}

// A model read ahead on another thread, its texture decoded there too, draws as one read
// when it is loaded.
TEST_F(Scene3D, AModelReadAheadDrawsWithItsTexture) {
  plat::ClearDrawScreen(plat::Rgb(200, 30, 10), 255);
  ASSERT_TRUE(plat::SaveScreenPng(dir_.path + "/data/model/red.png"));
  WriteFile(dir_.path + "/data/model/textured.mqo", R"(Metasequoia Document
Format Text Ver 1.0
Material 1 {
	"red" col(1 1 1 1) dif(0.0) amb(0.0) emi(1.0) tex("red.png")
}
Object "wall" {
	vertex 4 {
		-100 -100 0
		100 -100 0
		100 100 0
		-100 100 0
	}
	face 1 {
		4 V(0 1 2 3) M(0) UV(0 0 1 0 1 1 0 1)
	}
}
Eof
)");
  plat::ReadModelsAhead({"data\\model\\textured.mqo"});
  plat::ModelHandle model = plat::LoadModel("data\\model\\textured.mqo");
  ASSERT_GE(model, 0);
  EXPECT_EQ(plat::ModelTriangleCount(model), 2);
  plat::InstanceHandle inst = plat::MakeInstance(model);
  plat::SetInstancePosition(inst, 0, 0, 200);
  plat::ClearDrawScreen(plat::Rgb(0, 0, 40), 255);
  plat::DrawInstance(inst);
  Rgb8 centre = At(400, 300);
  EXPECT_NEAR(centre.r, 200, 3);
  EXPECT_NEAR(centre.g, 30, 3);
  EXPECT_EQ(plat::ModelTextureUse().count, 1);
}

// 3D meant for the game picture is drawn into a layer of reduced resolution and laid over
// the picture before the 2D drawn after it: away from edges the picture is the full-size
// one, the clip's edge stays sharp on the pixel, and 2D drawn later lies on top.
TEST_F(Scene3D, SceneryLayerKeepsThePictureTheClipAndTheOrder) {
  struct Look {
    int x, y;
    const char* what;
  };
  const Look looks[] = {{188, 300, "the clip's first column"}, {500, 300, "the lit wall"},
                        {400, 300, "the front square"}, {611, 100, "the clip's last column"},
                        {450, 60, "the clip's first row"}};
  plat::SetPointLight({0, 0, 100}, 1000, 1.0f, 0.002f, 0.0f);
  std::vector<Rgb8> full;
  for (int percent : {100, 50, 67}) {
    SCOPED_TRACE(percent);
    plat::SetSceneryResolution(percent);
    plat::ClearDrawScreen(plat::Rgb(0, 0, 40), 255);
    plat::SetClip(188, 60, 612, 582);  // on even pixels, as the play field's
    plat::DrawInstance(inst_);
    plat::ResetClip();
    plat::DrawBox(300, 200, 310, 210, plat::Rgb(255, 0, 0), true);
    for (size_t i = 0; i < std::size(looks); ++i) {
      Rgb8 got = At(looks[i].x, looks[i].y);
      if (percent == 100) full.push_back(got);
      EXPECT_NEAR(got.r, full[i].r, 8) << looks[i].what;
      EXPECT_NEAR(got.g, full[i].g, 8) << looks[i].what;
    }
    Rgb8 left = At(187, 300), above = At(450, 59), box = At(305, 205);
    EXPECT_EQ(left.b, 40) << "left of the clip the clear colour stays";
    EXPECT_EQ(left.r, 0);
    EXPECT_EQ(above.b, 40) << "above the clip too";
    EXPECT_EQ(box.r, 255) << "2D drawn after the 3D lies over it";
    EXPECT_EQ(box.g, 0);
    plat::Present();
  }
  plat::SetSceneryResolution(plat::kDefaultSceneryPercent);
}

// Every GL draw counts: the 2D batches around the 3D drawing, each material of a model, a
// billboard, the scenery layer laid over the picture (a quad of the batch), and at Present
// the final copy.
TEST_F(Scene3D, EveryDrawCallCounts) {
  std::vector<uint8_t> white(16 * 16 * 4, 255);
  plat::Image img = plat::MakeImage(16, 16, white.data());
  plat::FlushDrawing();
  plat::ResetDrawStats();
  plat::DrawBox(0, 0, 10, 10, plat::Rgb(255, 255, 255), true);
  plat::DrawInstance(inst_);  // two materials
  plat::DrawBillboard({0, 0, 100}, 0.5f, 0.5f, 20, 0, img);
  plat::DrawBox(20, 0, 30, 10, plat::Rgb(255, 255, 255), true);
  plat::FlushDrawing();
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 6);
  EXPECT_EQ(plat::FrameDrawStats().quads, 3) << "quads are the 2D batch's";
  plat::Present();
  EXPECT_EQ(plat::PresentedFrameDrawStats().drawCalls, 7);
  EXPECT_EQ(plat::FrameDrawStats().drawCalls, 0) << "Present starts the next frame's count";
}

TEST_F(Scene3D, BillboardFacesTheCameraAndTurnedCameraLooksAway) {
  std::vector<uint8_t> white(16 * 16 * 4, 255);
  plat::Image img = plat::MakeImage(16, 16, white.data());
  plat::SetBright(255, 255, 0);
  plat::DrawBillboard({0, 0, 100}, 0.5f, 0.5f, 20, 0, img);
  plat::SetBright(255, 255, 255);
  Rgb8 sprite = At(400, 300);
  EXPECT_EQ(sprite.r, 255);
  EXPECT_EQ(sprite.b, 0);
  // Turned half round by the horizontal angle, the camera sees neither wall nor sprite.
  plat::ClearDrawScreen(plat::Rgb(0, 0, 40), 255);
  plat::SetCameraAngles({0, 0, 0}, 0, 3.14159265f, 0);
  plat::SetPointLight({0, 0, 100}, 1000, 1.0f, 0.0f, 0.0f);
  plat::DrawInstance(inst_);
  plat::DrawBillboard({0, 0, 100}, 0.5f, 0.5f, 20, 0, img);
  EXPECT_EQ(At(400, 300).b, 40);
  // Looking down (positive vertical angle) at a sprite below the camera.
  plat::SetCameraAngles({0, 100, 0}, 1.5707963f, 0, 0);
  plat::DrawBillboard({0, 0, 0}, 0.5f, 0.5f, 20, 0, img);
  EXPECT_EQ(At(400, 300).r, 255);
}

}  // namespace
}  // namespace qv
