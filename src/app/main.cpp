// The game takes no arguments; the key bindings live around the program itself (the
// binding screen writes them as they change; this catches anything else).
#include "app/program.h"
#include "input/key_config.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/save_dir.h"

int main() {
  plat::EnterSaveDir();  // every save and replay path is relative to it
  // The last run's debug text, for a player to look at or send: a save that fails at exit,
  // after the window has gone, is written there too.
  plat::MakeDir("Save");
  plat::SetDebugLogFile("Save/debug.log");
  qv::LoadKeyConfig();
  qv::ProgramOptions options;
  options.atEnd = [] { qv::SaveKeyConfigIfChanged(); };
  return qv::RunProgram(options);
}
