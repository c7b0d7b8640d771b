/*
 * Picks the folder for saved files and makes it the working directory. EnterSaveDir collects the
 * environment and the executable's marker through CurrentSaveDirSources, passes them to
 * ChooseSaveDir, which looks at nothing but its argument, then creates the folder and enters it.
 * It must run before saves are opened by relative name.
 */
#include "platform/save_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/debug_text.h"
#include "platform/files.h"

namespace plat {
namespace {

constexpr const char* kGameFolder = "quorvane";
constexpr const char* kPlayerDataUnderHome = "/.local/share";

// An unset variable and an empty one both come back empty, so ChooseSaveDir treats them alike.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string AccountHome() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

SaveDirChoice ChooseSaveDir(const SaveDirSources& s) {
  using From = SaveDirChoice::From;
  // The order of these tests is the priority: an override wins even inside a checkout.
  if (!s.overrideDir.empty()) return {From::Override, s.overrideDir};
  if (s.inCheckout) return {From::Checkout, "."};
  // The base directory rules ignore a relative $XDG_DATA_HOME, as if it were unset.
  if (!s.xdgDataHome.empty() && s.xdgDataHome.front() == '/')
    return {From::PlayerData, s.xdgDataHome + "/" + kGameFolder};
  if (!s.home.empty()) return {From::PlayerData, s.home + kPlayerDataUnderHome + "/" + kGameFolder};
  return {From::Nowhere, "."};
}

SaveDirSources CurrentSaveDirSources() {
  SaveDirSources s;
  s.overrideDir = Env(kSaveDirVariable);
  s.inCheckout = FileExists(ExecutableDir() + "/" + QV_CHECKOUT_MARKER);
  s.xdgDataHome = Env("XDG_DATA_HOME");
  s.home = Env("HOME");
  if (s.home.empty()) s.home = AccountHome();
  return s;
}

bool EnterSaveDir() {
  SaveDirChoice choice = ChooseSaveDir(CurrentSaveDirSources());
  // "." is already the working directory, so there is nothing to create or enter.
  if (choice.from == SaveDirChoice::From::Checkout) return true;
  if (choice.from == SaveDirChoice::From::Nowhere) {
    DebugLine("save folder: no home folder is known; saving in the working directory");
    return false;
  }
  // New folders are the player's own, as the base directory rules ask.
  if (!MakeDirs(choice.dir, 0700) || chdir(choice.dir.c_str()) != 0) {
    DebugLine("save folder: cannot use " + choice.dir + " (" + std::strerror(errno) +
              "); saving in the working directory");
    return false;
  }
  return true;
}

}  // namespace plat
