// The game's one generator: MT19937 with the 1998 reference seeding. Every random number
// of the game, its menus and its file scrambling comes from here.
//
// The game seeds it afresh every tick and draws only a few numbers before the next seed,
// so a seed leaves the 624 state words to be worked out as the draws need them: the
// seeding's congruence is jumped straight to a word, and the first twist makes each new
// word from three others. The outputs and the state (State, Fields) are those of seeding
// and twisting the whole state at once.
#pragma once
#include <array>
#include <cstdint>

namespace qv {

class Mt19937 {
 public:
  static constexpr int kN = 624;
  using Words = std::array<uint32_t, kN>;

  void Seed(uint32_t s);
  // Loads 624 state words; the next output starts a fresh twist.
  void SetState(const uint32_t words[kN]);
  uint32_t Next();
  // The 624 state words.
  Words State() const { return Settled().mt_; }

  template <class V>
  void Fields(V& v) const {
    Mt19937 settled = Settled();
    v("index", settled.index_);
    v("words", settled.mt_);
  }

 private:
  void Twist();
  // Word k of the first twist after the seed; the words before it are in mt_ already.
  uint32_t FirstTwistWord(int k) const;
  // The same generator with every state word worked out.
  Mt19937 Settled() const;

  Words mt_{};
  int index_ = kN + 1;
  // Since the last seed, mt_[0..index_) holds the first twist's words and the rest is to
  // be worked out from the seed.
  bool seedPending_ = false;
  uint32_t seed_ = 0;
};

Mt19937& GameGenerator();
void SeedRandom(uint32_t s);
// An integer 0..n: the upper half of r x (n + 1) for the next output r.
uint32_t RandomU(uint32_t n);
inline int Random(int n) { return int(RandomU(uint32_t(n))); }

}  // namespace qv
