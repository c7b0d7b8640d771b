/*
 * Draws seed bytes and masks data with the generator's output, leaving that generator reseeded
 * afterwards.
 */
#include "persist/scramble.h"

#include "persist/random.h"

namespace qv {

uint8_t DrawSeedByte() { return uint8_t(Random(kSeedByteRange)); }

void ApplyKeystream(uint8_t seedByte, uint8_t* bytes, size_t size) {
  // Sign extension matters: seed byte 200 becomes -56, hence 0xFFFFFFC8.
  SeedRandom(uint32_t(int32_t(int8_t(seedByte))));
  for (size_t i = 0; i < size; ++i) bytes[i] ^= uint8_t(Random(kKeystreamRange));
}

}  // namespace qv
