// The folder that holds Save/ and Replay/. The game's files name them relative to the working
// directory, so the program makes the chosen folder its working directory at start.
//   - QUORVANE_SAVE_DIR, when set, wins;
//   - a build run from a source checkout keeps the working directory (`make play`: the
//     repository root), found by the marker the build writes next to the executable;
//   - anything else (an installed game) uses the player's data folder,
//     $XDG_DATA_HOME/quorvane, by default ~/.local/share/quorvane.
#pragma once
#include <string>

namespace plat {

inline constexpr const char* kSaveDirVariable = "QUORVANE_SAVE_DIR";

struct SaveDirSources {
  std::string overrideDir;  // $QUORVANE_SAVE_DIR
  bool inCheckout = false;  // the executable sits in a checkout's build tree
  std::string xdgDataHome;  // $XDG_DATA_HOME
  std::string home;         // $HOME, else the account's home
};

struct SaveDirChoice {
  enum class From { Override, Checkout, PlayerData, Nowhere };
  From from;
  std::string dir;  // "." for Checkout and Nowhere: the working directory
};

SaveDirChoice ChooseSaveDir(const SaveDirSources& sources);
// What this process sees: its environment and the marker beside its executable.
SaveDirSources CurrentSaveDirSources();
// Makes the chosen folder (parents too) and changes into it. When that fails, says so in the
// debug log and stays in the working directory, so the game still runs and saves somewhere.
bool EnterSaveDir();

}  // namespace plat
