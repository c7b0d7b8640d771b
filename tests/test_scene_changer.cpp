/*
 * Drives the global MenuSystem frame by frame and checks how it swaps scenes and eases the camera,
 * zoom and backdrop alpha. Probe scenes write their lifecycle calls to a shared log, so the order
 * of Finalize, destruction, Initialize and Update can be compared as one list. A requested scene
 * waits until the next Update, while the easing values of the request are set at once and then
 * advance with Update and are computed by ApplyEasing. The fixture resets MenuSystem around each
 * test because it is shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_system.h"
#include "persist/game_kinds.h"

namespace qv {
namespace {

std::vector<std::string> g_log;

class Probe : public C_BaseScene {
 public:
  Probe(ISceneChanger* c, std::string name) : C_BaseScene(c), name_(std::move(name)) {}
  ~Probe() override { g_log.push_back(name_ + ".destroyed"); }
  void Initialize() override { g_log.push_back(name_ + ".init"); }
  void Finalize() override { g_log.push_back(name_ + ".final"); }
  void Update() override {
    g_log.push_back(name_ + ".update");
    if (onUpdate) onUpdate();
  }
  // Runs inside Update, after the log entry, so a test can request a scene change in the middle of
  // a frame as a real scene would.
  std::function<void()> onUpdate;

 private:
  std::string name_;
};

struct SceneChanger : ::testing::Test {
  void SetUp() override {
    // The reset comes before the log is cleared, because a Probe dropped by it would write its
    // destruction into the log.
    MenuSystem.Reset();
    g_log.clear();
    MenuSystem.scene = std::make_unique<Probe>(&MenuSystem, "A");
  }
  void TearDown() override { MenuSystem.Reset(); }
};

TEST_F(SceneChanger, RequestTakesEffectNextFrameAndLaterRequestWins) {
  // This raw pointer is good only while A is current; the second Update destroys A.
  auto* a = static_cast<Probe*>(MenuSystem.scene.get());
  a->onUpdate = [] {
    MenuSystem.ChangeScene(std::make_unique<Probe>(&MenuSystem, "B"), -1, -1, -1.0, -1, true);
    MenuSystem.ChangeScene(std::make_unique<Probe>(&MenuSystem, "C"), -1, -1, -1.0, -1, true);
  };
  MenuSystem.Update();  // frame N: A requests B, then C
  // B never becomes current: the request for C replaces it, and it is destroyed without Initialize
  // or Finalize.
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.update", "B.destroyed"}));
  EXPECT_EQ(MenuSystem.CurrentScene(), a);  // A finishes its frame and is still drawn
  g_log.clear();
  a->onUpdate = nullptr;
  MenuSystem.Update();  // frame N + 1
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.final", "A.destroyed", "C.init", "C.update"}));
}

TEST_F(SceneChanger, PartialArgumentsLeaveValuesAlone) {
  MenuSystem.camX = 300;
  MenuSystem.ChangeScene(std::make_unique<Probe>(&MenuSystem, "B"), -1, 120, -1.0, -1, false);
  EXPECT_EQ(MenuSystem.moveTimer, 0);   // x = -1: no move
  EXPECT_EQ(MenuSystem.zoomTimer, 0);   // zoom -1.0: untouched
  EXPECT_EQ(MenuSystem.alphaTimer, 30);
  EXPECT_FALSE(MenuSystem.backdropOn);
  MenuSystem.ChangeScene(std::make_unique<Probe>(&MenuSystem, "C"), 500, 120, 1.5, 200, true);
  // Deltas are target minus present value: 500 - 300 = 200 for x, and the zoom starts from 2.8.
  EXPECT_EQ(MenuSystem.moveDeltaX, 200);
  EXPECT_EQ(MenuSystem.moveTimer, 30);
  EXPECT_DOUBLE_EQ(MenuSystem.zoomDelta, 1.5 - 2.8);
  EXPECT_EQ(MenuSystem.alphaTimer, 90);
  EXPECT_EQ(MenuSystem.alphaDuration, 90);
}

TEST_F(SceneChanger, EasingOfMoveZoomAndAlpha) {
  MenuSystem.ChangeScene(std::make_unique<Probe>(&MenuSystem, "B"), 100, 300, 1.0, 255, true);
  // Quintic ease-out over 30 frames for move and zoom, degree 7 over 90 for the alpha.
  std::vector<int> xs, alphas;
  // 95 frames go past the end of both timers, 30 and 90, to show that the targets are held
  // afterwards.
  for (int f = 0; f < 95; ++f) {
    MenuSystem.Update();
    MenuSystem.ApplyEasing(true);
    xs.push_back(MenuSystem.camX);
    alphas.push_back(MenuSystem.alpha);
  }
  // After one frame t = 1/30: 400 - 300 (1 - (29/30)^5) = 400 - 46.0...
  EXPECT_EQ(xs[0], 353);
  // Half way, t = 15/30 leaves (1/2)^5 = 1/32 of the distance: 400 - 290.625 = 109.375, cut to
  // 109.
  EXPECT_EQ(xs[14], int(400 - 300 * (1 - std::pow(15.0 / 30, 5))));
  EXPECT_EQ(xs[29], 100);  // timer 0 holds the target
  EXPECT_EQ(xs[94], 100);
  EXPECT_DOUBLE_EQ(MenuSystem.zoom, 1.0);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i], xs[i - 1]);
  // The curve is within a tiny fraction of 255 here, but the conversion to int cuts it down to
  // 254.
  EXPECT_EQ(alphas[88], 254);  // one frame before the end it is not there yet
  EXPECT_EQ(alphas[89], 255);  // exact at timer 0
  EXPECT_EQ(alphas[94], 255);
}

TEST_F(SceneChanger, RequestGameQueuesTheStartAndOverlaySetsState) {
  MenuSystem.RequestGame(kReleaseBattle, 1, -1);
  EXPECT_EQ(MenuSystem.gameMode, 3);
  EXPECT_EQ(MenuSystem.gameState, kGameRunning);
  EXPECT_EQ(MenuSystem.alphaDuration, 90);
  MenuSystem.ChangeOverlay(std::make_unique<Probe>(&MenuSystem, "P"), 200, kGamePaused);
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);
  EXPECT_EQ(MenuSystem.alphaDuration, 30);
  // A state of -1 leaves the game state as the previous overlay set it.
  MenuSystem.ChangeOverlay(std::make_unique<Probe>(&MenuSystem, "Q"), -1, -1);
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);
  EXPECT_FALSE(MenuSystem.backdropOn);
}

TEST_F(SceneChanger, BackdropSpinWrapsAt360) {
  menu.BackdropSpin = 359.95;
  MenuSystem.backdropOn = true;
  MenuSystem.Draw();  // below 360: grows
  // The wrap is tested before the step is added, so the angle may stand above 360 for one draw:
  // 359.95 + 0.1 = 360.05.
  EXPECT_NEAR(menu.BackdropSpin, 360.05, 1e-9);
  MenuSystem.Draw();  // 360 or more: back to 0
  EXPECT_EQ(menu.BackdropSpin, 0.0);
  // The spin lives in menu, not in MenuSystem, so it is put back by hand.
  menu.BackdropSpin = 0;
}

}  // namespace
}  // namespace qv
