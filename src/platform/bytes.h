// Little-endian fields of the game's fixed-size records.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace qv {

// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never shifts
// into a sign bit; FE FF FF FF reads as -2.
inline int32_t GetI32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
inline int64_t GetI64(const uint8_t* p) {
  // Without the uint32_t step a negative low half would sign-extend over the high half.
  return int64_t(uint64_t(uint32_t(GetI32(p))) | uint64_t(uint32_t(GetI32(p + 4))) << 32);
}
inline void PutI32(uint8_t* p, int32_t v) {
  uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}
inline void PutI64(uint8_t* p, int64_t v) {
  PutI32(p, int32_t(uint32_t(uint64_t(v))));
  PutI32(p + 4, int32_t(uint32_t(uint64_t(v) >> 32)));
}

}  // namespace qv
