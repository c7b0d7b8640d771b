// The picture loader's decoding: stb_image over the file's bytes, pixels and all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!plat::detail::DecodePicture(data, size, true, w, h, rgba)) return 0;
  if (rgba.size() != size_t(w) * size_t(h) * 4) __builtin_trap();
  return 0;
}
