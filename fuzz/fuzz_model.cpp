// The Metasequoia reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/mqo_reader.h"

// Hands the raw bytes to the model parser as a view with no terminating zero; its result is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::detail::MqoModel model;
  std::string error;
  plat::detail::ParseMqo(std::string_view(reinterpret_cast<const char*>(data), size), model, error);
  return 0;
}
