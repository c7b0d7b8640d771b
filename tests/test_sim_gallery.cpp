// The routine gallery as a reviewer runs it: every behaviour routine at one difficulty,
// without a crash, a full pool or a logged line, on five sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace qv {
namespace {

TEST(SimGallery, EveryRoutineRunsCleanAndIsDrawn) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--gallery " + dir.path + " --difficulty 2", &out), 0) << out;
  EXPECT_EQ(out.find("logged:"), std::string::npos) << out;
  EXPECT_EQ(out.find("POOL FULL"), std::string::npos) << out;
  EXPECT_NE(out.find("d2 routine 90"), std::string::npos);
  for (int sheet = 1; sheet <= 5; ++sheet) {
    std::string png = dir.path + "/gallery_d2_" + std::to_string(sheet) + ".png";
    ASSERT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
  }
  EXPECT_NE(RunSim("--gallery " + dir.path + " --sandbox world"), 0) << "runs alone";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(SimGallery, EveryBossFightEndsCleanAndEachRoutineIsDrawn) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--gallery " + dir.path + " --bosses --difficulty 2", &out), 0) << out;
  EXPECT_EQ(out.find("NOT ENDED"), std::string::npos) << out;
  for (int routine = 0; routine <= 8; ++routine) {
    if (routine == 3) continue;  // the third small spell comes only in a longer fight
    EXPECT_NE(out.find("d2 Noxa routine " + std::to_string(routine) + " "), std::string::npos) << routine;
  }
  std::string png = dir.path + "/bosses_Noxa_d2_1.png";
  ASSERT_TRUE(std::filesystem::exists(png)) << png;
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

}  // namespace
}  // namespace qv
