#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <sstream>

#include "persist/random.h"
#include "persist/scramble.h"

namespace qv {
namespace {

// Reference values of the 1998 seeding (state words and outputs), from an independent
// implementation.
struct SeedCase {
  uint32_t seed;
  uint32_t state0, state1, state623;
  uint32_t next[8];
};

const SeedCase kSeeds[] = {
    {0, 0, 72793, 2892770317u,
     {477480905u, 3667282373u, 2229421029u, 2807835183u, 2861012660u, 1073088619u, 1216870646u, 3491468200u}},
    {1, 1, 475644761u, 739067646u,
     {3556162021u, 4012392791u, 221657543u, 586320575u, 3355844478u, 1469533884u, 3503894243u, 3772467657u}},
    {4357, 4591, 1838438985u, 3609705958u,
     {2867219139u, 1585203162u, 3113124129u, 2953900839u, 2463794868u, 3482265796u, 1164297043u, 3598195569u}},
};

TEST(Generator, SeedingMatchesReferenceStateAndOutputs) {
  for (const SeedCase& c : kSeeds) {
    Mt19937 g;
    g.Seed(c.seed);
    EXPECT_EQ(g.State()[0], c.state0) << c.seed;
    EXPECT_EQ(g.State()[1], c.state1) << c.seed;
    EXPECT_EQ(g.State()[623], c.state623) << c.seed;
    for (uint32_t expected : c.next) EXPECT_EQ(g.Next(), expected) << c.seed;
  }
}

TEST(Generator, SeedingWorkedByHand) {
  // Word 1 for seed 0: s = 69069 * 0 + 1 ... (s & 0xffff0000) | ((69069 s + 1) >> 16)
  // with s = 69070: 65536 | (475628535 >> 16) = 65536 + 7257.
  Mt19937 g;
  g.Seed(0);
  EXPECT_EQ(g.State()[1], 65536u + 7257u);
}

TEST(Generator, TwistAndTemperingMatchStdUnderTheLaterSeeding) {
  // std::mt19937 seeds by the 2002 initialisation; with its state loaded, our twist and
  // tempering must give the same outputs.
  for (uint32_t seed : {5489u, 1u, 0xDEADBEEFu}) {
    std::mt19937 ref(seed);
    std::stringstream ss;
    ss << ref;
    uint32_t words[Mt19937::kN];
    for (uint32_t& w : words) ss >> w;
    Mt19937 ours;
    ours.SetState(words);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.Next(), ref()) << seed << " at " << i;
  }
}

// The whole state seeded and twisted at once, as the reference does it.
struct WholeStateGenerator {
  uint32_t mt[Mt19937::kN];
  int index = Mt19937::kN;
  explicit WholeStateGenerator(uint32_t s) {
    for (uint32_t& w : mt) {
      uint32_t hi = s & 0xFFFF0000u;
      s = 69069u * s + 1u;
      w = hi | (s >> 16);
      s = 69069u * s + 1u;
    }
  }
  uint32_t Next() {
    if (index == Mt19937::kN) {
      for (int i = 0; i < Mt19937::kN; ++i) {
        uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % Mt19937::kN] & 0x7FFFFFFFu);
        mt[i] = mt[(i + 397) % Mt19937::kN] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
      }
      index = 0;
    }
    uint32_t y = mt[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
  }
};

int IndexOf(const Mt19937& g) {
  struct IndexReader {
    int index = -1;
    void operator()(const char* name, int value) {
      if (std::string(name) == "index") index = value;
    }
    void operator()(const char*, const Mt19937::Words&) {}
  } reader;
  g.Fields(reader);
  return reader.index;
}

// A seed works the state out only as far as the draws reach: every output, and the state
// and index seen between draws (the state dump, a copy taken mid-way), are those of the
// whole computation, across the first twist's wrap (227, 397 draws) and the next twists.
TEST(Generator, ASeedWorkedOutAsDrawnMatchesTheWholeState) {
  const int kChecks[] = {0, 1, 2, 226, 227, 228, 396, 397, 398, 623, 624, 625, 1247, 1248, 1300};
  uint32_t seeds[200] = {0, 1, 4357, 0xFFFFFFFFu, 0x80000000u, 69069u};
  for (size_t i = 6; i < std::size(seeds); ++i) seeds[i] = seeds[i - 1] * 2654435761u + uint32_t(i);
  for (uint32_t seed : seeds) {
    WholeStateGenerator whole(seed);
    Mt19937 ours;
    ours.Seed(seed);
    int drawn = 0;
    for (int check : kChecks) {
      for (; drawn < check; ++drawn) ASSERT_EQ(ours.Next(), whole.Next()) << "seed " << seed << " draw " << drawn;
      Mt19937::Words state = ours.State();
      ASSERT_TRUE(std::equal(state.begin(), state.end(), whole.mt)) << "seed " << seed << " after " << check;
      ASSERT_EQ(IndexOf(ours), whole.index) << "seed " << seed << " after " << check;
      Mt19937 copy = ours;
      WholeStateGenerator wholeCopy = whole;
      for (int k = 0; k < 700; ++k) ASSERT_EQ(copy.Next(), wholeCopy.Next()) << "copy of seed " << seed;
    }
  }
}

TEST(Generator, ReseedingMidwayAndTheUnseededDefault) {
  Mt19937 ours;
  WholeStateGenerator unseeded(4357u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(ours.Next(), unseeded.Next()) << "never seeded: seed 4357";
  for (int draws : {0, 5, 300, 624, 1000}) {
    for (int k = 0; k < draws; ++k) ours.Next();
    ours.Seed(uint32_t(draws) + 11u);
    WholeStateGenerator whole(uint32_t(draws) + 11u);
    for (int k = 0; k < 650; ++k) ASSERT_EQ(ours.Next(), whole.Next()) << "reseeded after " << draws;
  }
}

TEST(Generator, RandomIsUpperHalfOfProduct) {
  struct RCase {
    uint32_t seed, n;
    uint32_t values[8];
  };
  const RCase cases[] = {
      {0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0, 1, {0, 1, 1, 1, 1, 0, 0, 1}},
      {0, 255, {28, 218, 132, 167, 170, 63, 72, 208}},
      {0, 99999, {11117, 85385, 51907, 65375, 66613, 24984, 28332, 81292}},
      {1, 36000, {29808, 33632, 1857, 4914, 28129, 12317, 29370, 31621}},
      {4357, 4294967294u,
       {2867219138u, 1585203161u, 3113124128u, 2953900838u, 2463794867u, 3482265795u, 1164297042u, 3598195568u}},
  };
  for (const RCase& c : cases) {
    SeedRandom(c.seed);
    for (uint32_t v : c.values) EXPECT_EQ(RandomU(c.n), v) << c.seed << " n=" << c.n;
  }
}

TEST(Scramble, KeystreamRoundTripsAndDependsOnSeedByte) {
  uint8_t data[64];
  for (int i = 0; i < 64; ++i) data[i] = uint8_t(i * 7);
  uint8_t copy[64];
  std::copy(data, data + 64, copy);
  ApplyKeystream(0x9C, copy, 64);
  EXPECT_NE(std::vector<uint8_t>(copy, copy + 64), std::vector<uint8_t>(data, data + 64));
  ApplyKeystream(0x9C, copy, 64);
  EXPECT_EQ(std::vector<uint8_t>(copy, copy + 64), std::vector<uint8_t>(data, data + 64));

  // The seed byte is a signed 8-bit value widened: 0x9C seeds with 0xFFFFFF9C.
  uint8_t a[4] = {}, b[4] = {};
  ApplyKeystream(0x9C, a, 4);
  SeedRandom(0xFFFFFF9Cu);
  for (uint8_t& x : b) x = uint8_t(Random(255));
  EXPECT_EQ(std::vector<uint8_t>(a, a + 4), std::vector<uint8_t>(b, b + 4));
}

}  // namespace
}  // namespace qv
