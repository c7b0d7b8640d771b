// The game takes no arguments; the key bindings live around the program itself.
#include "app/program.h"
#include "input/key_config.h"

int main() {
  qv::LoadKeyConfig();
  int result = qv::RunProgram(qv::ProgramOptions{});
  qv::SaveKeyConfig();
  return result;
}
