#include <gtest/gtest.h>

#include <random>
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
