// The game's one generator: MT19937 with the 1998 reference seeding. Every random number
// of the game, its menus and its file scrambling comes from here.
#pragma once
#include <array>
#include <cstdint>

namespace qv {

class Mt19937 {
 public:
  static constexpr int kN = 624;
  void Seed(uint32_t s);
  // Loads 624 state words; the next output starts a fresh twist.
  void SetState(const uint32_t words[kN]);
  uint32_t Next();
  const uint32_t* State() const { return mt_.data(); }

  template <class V>
  void Fields(V& v) const {
    v("index", index_);
    v("words", mt_);
  }

 private:
  void Twist();
  std::array<uint32_t, kN> mt_{};
  int index_ = kN + 1;
};

Mt19937& GameGenerator();
void SeedRandom(uint32_t s);
// An integer 0..n: the upper half of r x (n + 1) for the next output r.
uint32_t RandomU(uint32_t n);
inline int Random(int n) { return int(RandomU(uint32_t(n))); }

}  // namespace qv
