#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/frame_pacer.h"
#include "app/program.h"
#include "persist/settings.h"
#include "shots/laser.h"
#include "test_support.h"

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
