// The settings file as the game reads it at start-up, then written back and read again: the
// second read must give what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_files.h"
#include "persist/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qv::fuzz::EnterWorkFolder();
  qv::fuzz::WriteInput("Save/System.zolb", data, size);
  qv::SettingsRecord s;
  qv::LoadSettings(s, "Save/System.zolb");
  std::vector<uint8_t> body = qv::EncodeSettings(s);
  qv::SettingsRecord again = qv::DecodeSettings(body.data(), body.size());
  if (qv::EncodeSettings(again) != body) std::abort();
  return 0;
}
