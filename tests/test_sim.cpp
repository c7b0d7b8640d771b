// The simulator as a reviewer runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim_options.h"
#include "test_support.h"

namespace qv {
namespace {

TEST(Sim, RunsFramesWritesScreenshotAndTheRunsFiles) {
  TempDir dir;
  std::string png = dir.path + "/splash.png";
  // The test creates only the temporary folder, so the run itself has to make `work`. Frame 300
  // falls inside the 600 played, so the picture is taken before the run ends.
  ASSERT_EQ(RunSim("--frames 600 --workdir " + dir.path + "/work --screenshot 300:" + png), 0);
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/work/Save/System.zolb"), 6617u);
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/work/Save/Key.zolb"), 108u);
}

TEST(Sim, RejectsBadArguments) {
  // An option missing its value, a screenshot without the colon between frame and path, and an
  // unknown option must each give a nonzero exit code.
  EXPECT_NE(RunSim("--frames"), 0);
  EXPECT_NE(RunSim("--screenshot nocolon.png"), 0);
  EXPECT_NE(RunSim("--bogus"), 0);
}

TEST(SimInput, ScriptLinesHoldTheirButtonsUntilTheNext) {
  std::vector<sim::InputLine> lines;
  std::string error;
  ASSERT_TRUE(sim::ParseInputScript("# opening\n300 confirm\n10 shot,slow,key:44,pad:5\n400 -\n", lines, error));
  // Four lines give three entries, as the `#` line adds none; the assertion also guards the
  // indexing below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].frame, 10);  // sorted by frame
  EXPECT_EQ(lines[0].buttons, (1 << 4) | (1 << 8));
  EXPECT_EQ(lines[0].keys, std::vector<int>{44});
  // `pad:5` sets bit 5, so the mask is 32, while `key:44` above is kept as a plain number.
  EXPECT_EQ(lines[0].pad, 1u << 5);
  EXPECT_EQ(lines[1].buttons, 1 << 10);
  // A lone `-` still makes an entry, one that releases everything held since frame 300.
  EXPECT_EQ(lines[2].buttons, 0);
  EXPECT_FALSE(sim::ParseInputScript("12 jump\n", lines, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(sim::ParseInputScript("x shot\n", lines, error));
  EXPECT_FALSE(sim::ParseInputScript("5 key:300\n", lines, error));
}

}  // namespace
}  // namespace qv
