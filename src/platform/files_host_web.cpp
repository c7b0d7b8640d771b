// Files in the browser build. The page keeps Save/ and Replay/ in the browser's IndexedDB
// (web/pre.js mounts it at /save and reads it back before the game starts); under node the
// simulator sees the real file system.
#include <emscripten.h>

#include <string>

#include "platform/files.h"
#include "platform/files_host.h"

namespace plat {

namespace {

// Writes the mounted folder back to IndexedDB. A write asked for while one runs is done
// after it, so the last state always lands.
EM_JS(void, PersistSaveFolder, (), {
  if (typeof Module.qvPersist === 'function') Module.qvPersist();
});

// The folder the running script came from under node; the page's data sits at the root.
EM_JS(char*, ScriptFolder, (), {
  var dir = (typeof __dirname === 'string' && typeof process === 'object') ? __dirname : "";
  return stringToNewUTF8(dir);
});

}  // namespace

namespace detail {

bool MakeWriteDurable(const std::string&) {
  PersistSaveFolder();
  return true;
}

}  // namespace detail

std::string ExecutableDir() {
  char* dir = ScriptFolder();
  std::string out = dir && *dir ? dir : "";
  free(dir);
  return out;
}

}  // namespace plat
