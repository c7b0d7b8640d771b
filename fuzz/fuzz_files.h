// What the fuzz targets share: a private working folder for the files they feed to the
// game's own loaders, made once per process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qv::fuzz {

// Enters a fresh folder under /tmp (with Save/ and Replay/ in it) on the first call.
void EnterWorkFolder();
// Writes the input as the file at `path` (relative to the work folder).
void WriteInput(const std::string& path, const uint8_t* data, size_t size);

}  // namespace qv::fuzz
