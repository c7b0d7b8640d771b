#include "persist/random.h"

#include <cstddef>

namespace qv {

namespace {

constexpr uint32_t kMul = 69069u, kAdd = 1u;
constexpr uint32_t kUpper = 0x80000000u, kLower = 0x7FFFFFFFu, kMatrix = 0x9908B0DFu;
constexpr int kM = 397;

// The 1998 reference initialisation takes two steps of the congruence s = 69069 s + 1 per
// word. Word i starts from the congruence jumped 2i steps: s_2i = mul[i] s_0 + add[i].
struct Jump {
  std::array<uint32_t, Mt19937::kN> mul{}, add{};
};

constexpr Jump MakeJumps() {
  Jump j;
  uint32_t m = 1, a = 0;
  for (int i = 0; i < Mt19937::kN; ++i) {
    j.mul[std::size_t(i)] = m;
    j.add[std::size_t(i)] = a;
    for (int step = 0; step < 2; ++step) {
      m = kMul * m;
      a = kMul * a + kAdd;
    }
  }
  return j;
}

constexpr Jump kJumps = MakeJumps();

// Word i of the seeded state: the high half of s_2i and the high half of s_2i+1.
uint32_t SeededWord(uint32_t seed, int i) {
  uint32_t s = kJumps.mul[std::size_t(i)] * seed + kJumps.add[std::size_t(i)];
  return (s & 0xFFFF0000u) | ((kMul * s + kAdd) >> 16);
}

uint32_t TwistOf(uint32_t word, uint32_t nextWord, uint32_t farWord) {
  uint32_t y = (word & kUpper) | (nextWord & kLower);
  return farWord ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

uint32_t Temper(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace

void Mt19937::Seed(uint32_t s) {
  seed_ = s;
  seedPending_ = true;
  index_ = 0;
}

void Mt19937::SetState(const uint32_t words[kN]) {
  for (int i = 0; i < kN; ++i) mt_[std::size_t(i)] = words[i];
  index_ = kN;
  seedPending_ = false;
}

// The twist runs in place from word 0 up: a word reads the seeded words after it and, once
// its far word has wrapped round, the twisted one there.
uint32_t Mt19937::FirstTwistWord(int k) const {
  uint32_t nextWord = k + 1 < kN ? SeededWord(seed_, k + 1) : mt_[0];
  uint32_t farWord = k + kM < kN ? SeededWord(seed_, k + kM) : mt_[std::size_t(k + kM - kN)];
  return TwistOf(SeededWord(seed_, k), nextWord, farWord);
}

Mt19937 Mt19937::Settled() const {
  Mt19937 g = *this;
  if (!seedPending_) return g;
  if (g.index_ == 0) {
    for (int i = 0; i < kN; ++i) g.mt_[std::size_t(i)] = SeededWord(seed_, i);
    g.index_ = kN;
  } else {
    for (int k = g.index_; k < kN; ++k) g.mt_[std::size_t(k)] = g.FirstTwistWord(k);
  }
  g.seedPending_ = false;
  return g;
}

void Mt19937::Twist() {
  for (int i = 0; i < kN; ++i) {
    std::size_t at = std::size_t(i);
    mt_[at] = TwistOf(mt_[at], mt_[std::size_t((i + 1) % kN)], mt_[std::size_t((i + kM) % kN)]);
  }
  index_ = 0;
}

uint32_t Mt19937::Next() {
  if (index_ > kN) Seed(4357u);  // never seeded: the reference default
  if (seedPending_) {
    mt_[std::size_t(index_)] = FirstTwistWord(index_);
    seedPending_ = index_ + 1 < kN;  // else the first twist is whole
    return Temper(mt_[std::size_t(index_++)]);
  }
  if (index_ == kN) Twist();
  return Temper(mt_[std::size_t(index_++)]);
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
