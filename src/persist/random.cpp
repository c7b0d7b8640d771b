#include "persist/random.h"

namespace qv {

void Mt19937::Seed(uint32_t s) {
  // The 1998 reference initialisation: two steps of the linear congruence per word.
  for (int i = 0; i < kN; ++i) {
    uint32_t hi = s & 0xFFFF0000u;
    s = 69069u * s + 1u;
    mt_[i] = hi | (s >> 16);
    s = 69069u * s + 1u;
  }
  index_ = kN;
}

void Mt19937::SetState(const uint32_t words[kN]) {
  for (int i = 0; i < kN; ++i) mt_[i] = words[i];
  index_ = kN;
}

void Mt19937::Twist() {
  constexpr uint32_t kUpper = 0x80000000u, kLower = 0x7FFFFFFFu, kMatrix = 0x9908B0DFu;
  constexpr int kM = 397;
  for (int i = 0; i < kN; ++i) {
    uint32_t y = (mt_[i] & kUpper) | (mt_[(i + 1) % kN] & kLower);
    mt_[i] = mt_[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
  }
  index_ = 0;
}

uint32_t Mt19937::Next() {
  if (index_ >= kN) {
    if (index_ > kN) Seed(4357u);  // never seeded: the reference default
    Twist();
  }
  uint32_t y = mt_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

Mt19937& GameGenerator() {
  static Mt19937 gen;
  return gen;
}

void SeedRandom(uint32_t s) { GameGenerator().Seed(s); }

uint32_t RandomU(uint32_t n) {
  uint64_t r = GameGenerator().Next();
  return uint32_t((r * (uint64_t(n) + 1u)) >> 32);
}

}  // namespace qv
