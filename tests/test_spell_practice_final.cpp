// Spell practice in the final chapter: each spell of Orvane and the great tree's bloom opens
// with what the fight has left it (her colour, body and music, the road's end with the tree
// and the ship carried off), and the bloom played out ends in the result card, never in the
// good ending.
#include <gtest/gtest.h>

#include <string>

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "bosses/dravel/dravel.h"
#include "bosses/orvane/orvane.h"
#include "persist/settings.h"
#include "player/player.h"
#include "scenery/bg3d.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "spell_practice_support.h"
#include "stage/spell_list.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

constexpr int kRoadSlot = 10, kLateRoadSlot = 11;
constexpr const char* kBloomName = "開花「大樹の目覚め」";

class FinalSpellPractice : public SpellPracticeWorld {
 protected:
  static bool SlotShows(int slot) { return BG3DSlot(slot) && BG3DSlot(slot)->alive; }
};

// The spell of `bossType` declared by phase table row `phaseName`, or -1.
int SpellNamed(int bossType, const std::string& phaseName) {
  for (const SpellListEntry& e : SpellList())
    if (e.bossType == bossType && phaseName == e.phase->name) return e.number;
  return -1;
}

TEST_F(FinalSpellPractice, EachSpellOpensWithItsColourBodyMusicAndScenery) {
  struct Case {
    int bossType;
    const char* phase;
    int polarity, music;
    double x, y;
    bool road;  // the cherry road of Orvane's fight, else the road's end with the tree
  };
  const Case cases[] = {
      {kBossOrvane, "審符「白黒の審判」", kWhite, kMusicChapterF, 400, 100, true},
      {kBossOrvane, "鏡符「鏡合わせの春」", kWhite, kMusicChapterF, 400, 120, true},
      {kBossOrvane, "零符「春を零す白と黒」", kBlack, kMusicStoneLike, 400, 120, true},
      {kBossDravel, kBloomName, kBlack, kMusicBloom, 400, 140, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    ResetWorld();
    int spell = SpellNamed(c.bossType, c.phase);
    ASSERT_GE(spell, 0);
    ASSERT_TRUE(CanPractise(*SpellAt(spell)));
    Start(spell, kZyukuren);
    C_BossObj* b = Boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->polarity, c.polarity);
    EXPECT_EQ(snd.musicNo, c.music);
    EXPECT_NEAR(b->x, c.x, 1e-9);
    EXPECT_NEAR(b->y, c.y, 1e-9);
    EXPECT_EQ(SlotShows(kRoadSlot), c.road);
    EXPECT_FALSE(SlotShows(kLateRoadSlot));
    EXPECT_EQ(SlotShows(kGreatTreeSlot), !c.road);
    if (c.bossType == kBossOrvane) {
      EXPECT_EQ(b->alpha, 255);
      EXPECT_EQ(Orvane(*b).animMode, c.polarity == kBlack ? kOrvaneWings : kOrvaneArms);
    }
  }
}

TEST_F(FinalSpellPractice, TheBloomStartsWithTheTreeAwakeAndTheShipCarriedOffAndEndsInItsCard) {
  Start(SpellNamed(kBossDravel, kBloomName), kZyukuren);
  C_BGObj_3D* tree = BG3DSlot(kGreatTreeSlot);
  ASSERT_TRUE(tree && tree->alive);
  EXPECT_FLOAT_EQ(tree->pos[1], kGreatTreeRestY);
  EXPECT_FLOAT_EQ(tree->opacity, 1);
  EXPECT_EQ(player.y, kCarriedY);
  EXPECT_EQ(player.autoMove, kCarriedFrames - 1);
  EXPECT_FALSE(Boss()->untargetable);

  player.invincible = 999999;  // nothing here is about being hit
  int ticks = 1;
  while (game.InGame && ticks < 3000) {
    Tick();
    ++ticks;
  }
  // The bloom's own length, its last tick the one the ship's card follows.
  EXPECT_EQ(ticks, 1148);
  EXPECT_TRUE(spellOutcome.over);
  EXPECT_TRUE(spellOutcome.captured);
  EXPECT_NE(transition.pendingKind, kToGoodEnding);
  EXPECT_NE(snd.musicNo, kMusicEnding);
  EXPECT_NEAR(player.y, 450, 1e-6);  // glided back in for the storms
}

}  // namespace
}  // namespace qv
