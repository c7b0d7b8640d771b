// Player names: UTF-8 in memory, code page 932 in the game's files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr const char* kDefaultName = "Calith";

// Reads a zero-terminated name from a field of `size` bytes. A field without a terminator
// ends at its last byte; bytes that do not convert give the default name.
std::string NameFromField(const uint8_t* field, size_t size);
// Writes the name into a field of `size` bytes, zero-filled, cut on a character boundary so
// that the terminator fits. A name that does not convert is written as the default name.
void NameToField(const std::string& name, uint8_t* field, size_t size);
// The name's length in code page 932 bytes; 0 when it does not convert.
size_t NameBytes(const std::string& name);

}  // namespace qv
