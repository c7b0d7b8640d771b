// The key file as the game reads it, then the key help built from it (where a bad pad bit
// once overflowed).
#include <cstddef>
#include <cstdint>
#include "assets/text.h"
#include "fuzz_files.h"
#include "input/key_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qv::fuzz::EnterWorkFolder();
  qv::fuzz::WriteInput("Save/Key.zolb", data, size);
  qv::LoadKeyConfig("Save/Key.zolb");
  std::string help = qv::KeyHelpText("决定", "取消", "");
  return help.empty() ? 1 : 0;
}
