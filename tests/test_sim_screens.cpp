// The screens tour run headless: from a first start to quitting from the menu, leaving the
// settings, the key bindings and a replay the way the tour set them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "input/key_config.h"
#include "persist/replay_file.h"
#include "persist/replay_trailer.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv {
namespace {

std::string TourScript() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tools/sim/screens_tour.input").string();
}

TEST(SimScreens, TourEndsByQuittingAndLeavesItsFiles) {
  TempDir dir;
  std::string work = dir.path + "/work";
  std::string out;
  ASSERT_EQ(RunSim("--frames 9400 --workdir " + work + " --input " + TourScript(), &out), 0) << out;
  int frames = 0;
  ASSERT_EQ(std::sscanf(out.substr(out.find("frames ")).c_str(), "frames %d", &frames), 1) << out;
  EXPECT_LT(frames, 9400) << "the tour quits from the menu by itself";

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadFile(work + "/Save/Key.zolb", bytes));
  KeyBindings keys;
  DecodeKeyConfig(bytes.data(), bytes.size(), keys);
  EXPECT_EQ(keys.keyCode[kBtnShot], 17);    // W
  EXPECT_EQ(keys.padBit[kBtnBackShot], 6);  // pad button 6
  EXPECT_EQ(keys.slowType, 1);

  SettingsRecord s;
  LoadSettings(s, work + "/Save/System.zolb");
  EXPECT_EQ(s.name, "QV");  // the grid's full-width Latin, kept as the keyboard types it
  EXPECT_EQ(s.progress, 1);
  EXPECT_EQ(s.musicVolume, 0);
  EXPECT_EQ(s.seVolume, 175);
  EXPECT_EQ(s.windowMode, 1);
  EXPECT_EQ(s.showFrameRate, 0);
  EXPECT_EQ(s.controlsCardSeen, 1);  // shown before the first game, confirmed by the tour
  EXPECT_EQ(s.hitDotAlways, 0);
  EXPECT_EQ(s.playCount[1], 2);  // two story games at the middle difficulty; the replay adds none

  ASSERT_TRUE(std::filesystem::exists(work + "/" + ReplayPath(0)));
  char old[4096];
  ASSERT_TRUE(getcwd(old, sizeof old));
  ASSERT_EQ(chdir(work.c_str()), 0);
  ReplayHeader h;
  ReadReplayHeader(h, 0);
  ReplayTrailer hashes;
  bool hasHashes = DecodeTrailer(ReadReplayTrailer(0), hashes);
  ASSERT_EQ(chdir(old), 0);
  EXPECT_TRUE(h.IsReplay());
  EXPECT_EQ(h.name, "QV");
  EXPECT_EQ(h.gameKind, 0);
  EXPECT_EQ(h.category, 1);
  EXPECT_EQ(h.chapters[1].chapterNo, 1);
  // Saved by the replay screen with its verification block, so the simulator can say where
  // a player's replay would leave its game.
  ASSERT_TRUE(hasHashes);
  EXPECT_TRUE(hashes.chapters[1].played);
  EXPECT_FALSE(hashes.chapters[1].hashes.empty());
  std::string verified;
  EXPECT_EQ(RunSim("--verify " + work + "/" + ReplayPath(0), &verified), 0) << verified;
  EXPECT_NE(verified.find("verify ok"), std::string::npos) << verified;
  // The scripts take the replay's file name from the simulator.
  std::string path;
  EXPECT_EQ(RunSim("--replay-path 0", &path), 0);
  EXPECT_EQ(path, ReplayPath(0) + "\n");
}

}  // namespace
}  // namespace qv
