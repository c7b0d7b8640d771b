// The light scrambling of the settings file and the replay header: a seed byte, then every
// byte exclusive-ored with the game's generator seeded from it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qv {

// Fixed ranges, shared by writing and reading; stored files depend on them.
constexpr int kSeedByteRange = 255;  // the seed byte is Random(255), stored as one byte
constexpr int kKeystreamRange = 255; // each keystream value is Random(255)

// Draws a seed byte from the generator as it stands.
uint8_t DrawSeedByte();
// Reseeds the generator from the seed byte (as a signed 8-bit value widened to 32 bits)
// and exclusive-ors the keystream into the bytes; applying it twice restores them.
void ApplyKeystream(uint8_t seedByte, uint8_t* bytes, size_t size);

}  // namespace qv
