// The browser build's save folder: the page mounts the browser's storage at /save before
// the game starts (web/pre.js); the simulator under node keeps its working directory.
#include <unistd.h>

#include "platform/files.h"
#include "platform/save_dir.h"

namespace plat {

namespace {
constexpr const char* kPageSaveDir = "/save";
}  // namespace

bool EnterSaveDir() {
  if (!FileExists(kPageSaveDir)) return true;
  return chdir(kPageSaveDir) == 0;
}

}  // namespace plat
