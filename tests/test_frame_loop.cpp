#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/frame_pacer.h"
#include "app/program.h"
#include "game_run.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "platform/gfx.h"
#include "shots/laser.h"
#include "test_support.h"
#include "world/world.h"
#include "world/world_dump.h"
#include "world/world_hash.h"

namespace qv {
namespace {

struct FakeClock final : PaceClock {
  int now = 1000;
  int workPerFrame = 0;  // how long each frame's own work takes
  std::vector<int> sleeps;
  int Now() override { return now; }
  void Sleep(int ms) override {
    sleeps.push_back(ms);
    now += ms;
  }
};

TEST(FramePacing, SixtyFramesPerSecondPerWindow) {
  FakeClock clock;
  FrameWindow w;
  double avg = 0;
  int completed = 0;
  for (int f = 0; f < 120; ++f) {
    clock.now += clock.workPerFrame;
    if (PaceFrame(w, avg, clock)) ++completed;
    if (f < 59) {
      EXPECT_EQ(avg, 0) << "no average before the first window completes";
    }
  }
  EXPECT_EQ(completed, 2);
  // Frame n of a window ends at trunc(n * 16.67) after its start; the window lasts 1000 ms.
  EXPECT_EQ(clock.sleeps.size(), 119u);  // the very first frame does not wait
  EXPECT_EQ(clock.sleeps[0], 16);
  EXPECT_EQ(clock.sleeps[1], 17);
  EXPECT_EQ(w.windowStart, 2000);
  EXPECT_NEAR(avg, 1000.0 / 60, 0.01);
}

TEST(FramePacing, LateFramesAreNotRepaid) {
  FakeClock clock;
  FrameWindow w;
  double avg = 0;
  for (int f = 0; f < 120; ++f) {
    clock.now += 30;  // every frame takes 30 ms: the loop never sleeps, the window ends late
    PaceFrame(w, avg, clock);
  }
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_DOUBLE_EQ(avg, 30.0);  // the second window; the first counts from stamp 0
}

// The whole loop on the null back end: play time counts 60-frame windows, menus included.
TEST(FrameLoop, PlayTimeAndAverageOverTheRealLoop) {
  TempDir dir;
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  ProgramOptions o;
  o.backend = plat::Backend::Null;
  o.virtualClock = true;
  o.askAtStart = false;
  o.stopAfter = [](int frame) { return frame + 1 >= 125; };
  EXPECT_EQ(RunProgram(o), 0);
  EXPECT_EQ(app.frameCount, 125);
  EXPECT_EQ(Settings.playTime, 2);
  EXPECT_NEAR(app.AverageFrameMs, 1000.0 / 60, 0.01);
  EXPECT_GE(laserFlicker, 0.9);
  EXPECT_LE(laserFlicker, 1.1);
  EXPECT_TRUE(std::filesystem::exists("Save/System.zolb"));
  EXPECT_EQ(std::filesystem::file_size("Save/System.zolb"), 6617u);
  EXPECT_TRUE(std::filesystem::is_directory("Replay"));
  ASSERT_EQ(chdir(old), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Chapter 1 played by the bot through the real loop, the draw pass run every frame (the
// batch records what it is given) or skipped as on the null back end: the world hashes
// along the way and the whole state at the end, the generator included, are the same, so
// drawing changes nothing the game plays by.
TEST(FrameLoop, DrawingChangesNoGameState) {
  auto play = [](bool drawing) {
    ResetWorld();  // nothing left over from an earlier run in this process
    TempDir dir;
    char old[4096];
    EXPECT_TRUE(getcwd(old, sizeof old));
    EXPECT_EQ(chdir(dir.path.c_str()), 0);
    sim::GameRunOptions run;
    run.mode = 0;
    run.difficulty = 2;
    run.lives = 9;
    run.bot = true;
    std::string trace;
    ProgramOptions o = UnattendedRun(plat::Backend::Null);
    o.beforeFrame = [&](int frame) {
      if (frame == 0) sim::StartGameRun(run);
      SetInjectedButtons(sim::BotButtons());
      plat::SetBatchRecordOnly(drawing);
    };
    o.afterDraw = [&](int frame) {
      if (frame % 100 == 0) trace += std::to_string(WorldHash()) + "\n";
    };
    o.stopAfter = [](int frame) { return frame + 1 >= 2400; };
    EXPECT_EQ(RunProgram(o), 0);
    plat::SetBatchRecordOnly(false);
    EXPECT_EQ(chdir(old), 0);
    // What only the drawing reads (the HUD's dial and flash step with each drawn frame)
    // is marked in the dump and left out.
    std::istringstream dump(DumpWorld());
    for (std::string line; std::getline(dump, line);)
      if (line.find("(not hashed)") == std::string::npos) trace += line + "\n";
    return trace;
  };
  std::string drawn = play(true), undrawn = play(false);
  auto firstDifference = [](const std::string& a, const std::string& b) {
    size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    size_t line = a.rfind('\n', at);
    return a.substr(line == std::string::npos ? 0 : line + 1, 120);
  };
  EXPECT_TRUE(drawn == undrawn) << "first difference at: " << firstDifference(drawn, undrawn);
  EXPECT_NE(drawn.find("kind = zako"), std::string::npos) << "a field with enemies was played";
}

}  // namespace
}  // namespace qv
