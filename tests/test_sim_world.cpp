// The world sandbox of the simulator: a run is repeatable bit for bit, and the buttons
// change it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "test_support.h"

namespace qv {
namespace {

// The "world" line the simulator prints at the end of a sandbox run, or "" on a failure.
std::string WorldHashOfRun(const std::string& args) {
  std::string text;
  if (RunSim(args, &text) != 0) return "";
  size_t at = text.find("world ");
  return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

TEST(SimWorld, TheSameButtonsGiveTheSameWorld) {
  TempDir dir;
  std::string script = dir.path + "/play.txt", other = dir.path + "/other.txt";
  std::ofstream(script) << "0 shot\n90 switch,shot\n92 shot,left\n200 kaihou\n202 shot,slow\n";
  std::ofstream(other) << "0 shot\n90 switch,shot\n92 shot,right\n200 kaihou\n202 shot,slow\n";
  std::string args = "--sandbox world --frames 400 --workdir " + dir.path + "/w --input ";
  std::string first = WorldHashOfRun(args + script);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(WorldHashOfRun(args + script), first);
  EXPECT_NE(WorldHashOfRun(args + other), first);
}

TEST(SimWorld, UnknownFieldIsRefused) {
  EXPECT_EQ(WorldHashOfRun("--sandbox nowhere --frames 5"), "");
}

}  // namespace
}  // namespace qv
