#include <cstddef>
#include <cstdint>
#include "fuzz_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include "platform/debug_text.h"
#include "platform/files.h"

namespace qv::fuzz {

void EnterWorkFolder() {
  static bool entered = false;
  if (entered) return;
  entered = true;
  char tmpl[] = "/tmp/quorvane-fuzz-XXXXXX";
  if (!mkdtemp(tmpl) || chdir(tmpl) != 0) {
    std::perror("fuzz work folder");
    std::abort();
  }
  plat::MakeDir("Save");
  plat::MakeDir("Replay");
  // Damaged input is what a fuzzer feeds: its debug lines would only slow it down.
  plat::SetDebugEcho(false);
}

void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
  plat::ClearDebugHistory();  // the lines of earlier inputs
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace qv::fuzz
