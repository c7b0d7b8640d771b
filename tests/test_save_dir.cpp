/*
 * Checks how the save folder is picked and then entered. ChooseSaveDir is tested as a plain table
 * from sources to choice, without touching the disk. EnterSaveDir is run for real: the fixture
 * sets the override variable, lets it create and enter folders under a temporary directory, and
 * reads the working directory and the debug history afterwards. Both the variable and the working
 * directory belong to the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/save_dir.h"
#include "test_support.h"

namespace plat {
namespace {

using From = SaveDirChoice::From;

// The braces of sources hold, in order, the override, whether this is a checkout build,
// XDG_DATA_HOME and the home folder; an empty string means unset.
struct SaveDirCase {
  const char* what;
  SaveDirSources sources;
  From from;
  const char* dir;
};

TEST(SaveDir, ChosenFromOverrideCheckoutAndPlayerData) {
  const SaveDirCase cases[] = {
      {"installed, XDG_DATA_HOME set", {"", false, "/xdg", "/home/p"}, From::PlayerData, "/xdg/quorvane"},
      {"installed, XDG_DATA_HOME unset", {"", false, "", "/home/p"}, From::PlayerData,
       "/home/p/.local/share/quorvane"},
      {"installed, a relative XDG_DATA_HOME counts as unset", {"", false, "xdg", "/home/p"}, From::PlayerData,
       "/home/p/.local/share/quorvane"},
      {"checkout build: the working directory", {"", true, "/xdg", "/home/p"}, From::Checkout, "."},
      {"override beats a checkout", {"/saves", true, "/xdg", "/home/p"}, From::Override, "/saves"},
      {"override beats the player's data folder", {"rel/saves", false, "/xdg", "/home/p"}, From::Override,
       "rel/saves"},
      {"no home at all", {"", false, "", ""}, From::Nowhere, "."},
      {"no home but XDG_DATA_HOME", {"", false, "/xdg", ""}, From::PlayerData, "/xdg/quorvane"},
  };
  for (const SaveDirCase& c : cases) {
    SaveDirChoice got = ChooseSaveDir(c.sources);
    EXPECT_EQ(got.from, c.from) << c.what;
    EXPECT_EQ(got.dir, c.dir) << c.what;
  }
}

// Runs EnterSaveDir with $QUORVANE_SAVE_DIR set, from `start`, and puts the working
// directory back after.
struct EnterSaveDirTest : ::testing::Test {
  qv::TempDir tmp;
  std::string old = std::filesystem::current_path();
  // Empty when the variable was not set at all, so TearDown can tell that from a variable set to
  // an empty string.
  std::optional<std::string> oldVar;
  void SetUp() override {
    if (const char* v = std::getenv(kSaveDirVariable)) oldVar = v;
    ClearDebugHistory();
  }
  void TearDown() override {
    if (oldVar) setenv(kSaveDirVariable, oldVar->c_str(), 1);
    else unsetenv(kSaveDirVariable);
    // TearDown runs before the members are destroyed, so the process has left the temporary tree
    // by the time tmp goes away.
    std::filesystem::current_path(old);
  }
  bool Enter(const std::string& dir) {
    setenv(kSaveDirVariable, dir.c_str(), 1);
    return EnterSaveDir();
  }
};

TEST_F(EnterSaveDirTest, MakesTheMissingFoldersPrivateAndEntersThem) {
  std::string dir = tmp.path + "/a/b/quorvane";
  ASSERT_TRUE(Enter(dir));
  EXPECT_EQ(std::filesystem::current_path(), dir);
  struct stat st;
  ASSERT_EQ(stat((tmp.path + "/a").c_str(), &st), 0);
  // The topmost folder is checked, as the parents made on the way must be private too, not just
  // the last one.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(DebugHistory().empty());
  // A second start finds it there, with what it holds.
  ASSERT_TRUE(MakeDir("Save"));
  // Stepping out first makes the second Enter do the move itself; the relative "Save" below is
  // then found only if it did.
  std::filesystem::current_path(old);
  ASSERT_TRUE(Enter(dir));
  EXPECT_TRUE(std::filesystem::is_directory("Save"));
}

TEST_F(EnterSaveDirTest, AFolderThatCannotBeMadeKeepsTheWorkingDirectoryAndSaysSo) {
  std::string file = tmp.path + "/plain-file";
  ASSERT_TRUE(WriteFileAtomic(file, "x", 1));
  // Two ways to fail: the path itself is a plain file, or one of its parents is.
  for (const std::string& dir : {file, file + "/below"}) {
    std::filesystem::current_path(tmp.path);
    ClearDebugHistory();
    EXPECT_FALSE(Enter(dir)) << dir;
    EXPECT_EQ(std::filesystem::current_path(), tmp.path) << dir;
    ASSERT_EQ(DebugHistory().size(), 1u) << dir;
    EXPECT_NE(DebugHistory()[0].find(dir), std::string::npos) << DebugHistory()[0];
  }
}

}  // namespace
}  // namespace plat
