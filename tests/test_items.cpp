// Spring items and the score: bursts, falling and homing, collection, the spring rate.
#include <gtest/gtest.h>

#include <iterator>

#include "game/score.h"
#include "items/items.h"
#include "objects/game_math.h"
#include "persist/random.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

using Items = WorldTest;

// The fourth argument of ItemBurst is the number of items and the third the top speed, with 0.5 as
// the floor. A top speed equal to that floor is the special case: those items get speed 0, so they
// drop straight down.
TEST_F(Items, BurstSpeedsAndASlowBurstThatJustFalls) {
  SeedRandom(9);
  ItemBurst(400, 300, 5.0, 40);
  for (const C_ItemObj& i : itemPool.objects) {
    if (!i.alive) continue;
    EXPECT_GE(i.speed, 0.5);
    EXPECT_LE(i.speed, 5.0);
    EXPECT_EQ(i.grace, 30);
    EXPECT_EQ(i.layer, kLayerItems);
  }
  // Without this the 40 items of the first burst would be counted with the 10 of the second.
  ResetWorld();
  ItemBurst(400, 300, 0.5, 10);
  EXPECT_EQ(LiveCount(itemPool), 10);
  for (const C_ItemObj& i : itemPool.objects) {
    if (i.alive) {
      EXPECT_EQ(i.speed, 0);
    }
  }
}

TEST_F(Items, BurstsStopWhenThePoolIsFull) {
  for (int burst = 0; burst < 2; ++burst) {
    ResetWorld();
    // Setting alive directly fills 995 slots without putting those objects on the update list. The
    // list then counts just what the burst added: 1000 - 995 = 5.
    for (int k = 0; k < 995; ++k) itemPool.objects[size_t(k)].alive = true;
    if (burst == 0) {
      SpringBurst(400, 300, 10);
    } else {
      ItemBurst(400, 300, 5, 10);
    }
    EXPECT_EQ(LiveCount(itemPool), 1000) << (burst == 0 ? "SpringBurst" : "ItemBurst");
    EXPECT_EQ(ObjList_Count(), 5);
  }
  ResetWorld();
  SpringBurst(400, 300, 10);
  EXPECT_EQ(LiveCount(itemPool), 200) << "a spring burst makes at most 200";
}

TEST_F(Items, EnemyDropsSurviveAboveTheFieldDuringTheirGrace) {
  StartPlayer();
  // Starting above the field and moving up, the item is already outside, so the grace alone keeps
  // it. Updates see ages 0, 1, 2 and so on, and the 32nd is the first to see 31, which is past 30.
  int slot = CreateItem(30, 0, 400, -40, -90, 3);
  int frames = 0;
  while (itemPool.IsUsed(slot) && frames < 100) {
    Tick();
    ++frames;
  }
  EXPECT_EQ(frames, 32) << "removed on the first update with its age past its grace";
}

TEST_F(Items, SpringFromAHitVanishesOnceItLeaves) {
  StartPlayer();
  int slot = CreateItem(kForever, 30, 400, 21, -90, 3);
  Tick();
  EXPECT_TRUE(itemPool.IsUsed(slot));
  int frames = 1;
  while (itemPool.IsUsed(slot)) {
    Tick();
    ++frames;
  }
  EXPECT_LT(frames, 30) << "no grace: it goes as soon as it is out by 32 pixels";
}

TEST_F(Items, ItemsFallThenHomeAndFallAgainWhileThePlayerSwitches) {
  StartPlayer();
  int slot = CreateItem(30, 0, 300, 200, 0, 0);
  C_ItemObj& item = itemPool.objects[size_t(slot)];
  for (int i = 0; i < 31; ++i) Tick();
  EXPECT_EQ(item.vx, 0) << "falling keeps the burst's vx";
  EXPECT_NEAR(item.vy, 31 * 0.05, 1e-9);
  Tick();
  EXPECT_NE(item.vx, 0) << "homing after its grace";
  EXPECT_NEAR(item.speed, 0.05, 1e-12);
  player.polarity = kNoPolarity;
  double vx = item.vx, vy = item.vy;
  item.Update();
  EXPECT_EQ(item.vx, vx);
  EXPECT_NEAR(item.vy, vy + 0.05, 1e-12);
  // The angle is the homing velocity's direction, read after it fell again as before it.
  WorldHash();
  EXPECT_EQ(item.angle, Atan2(vy, vx) * kRadToDeg);
}

TEST_F(Items, CollectionPaysSpringGaugeAndPlainScore) {
  StartPlayer();
  // The gauge starts at its limit, so collecting must leave it at 360 while the spring and the 100
  // points still count.
  game.kaihouGauge = 360;
  game.current.absorbCount = 5000;  // a spring rate of 100 multiplies score events, not this
  int slot = CreateItem(30, 0, player.x, player.y, 0, 0);
  Tick();
  EXPECT_FALSE(itemPool.IsUsed(slot));
  EXPECT_EQ(game.current.springCount, 1);
  EXPECT_EQ(game.kaihouGauge, 360);
  EXPECT_EQ(game.current.score, 100);
}

TEST_F(Items, SpringRateAndTheMultiplier) {
  game.current.absorbCount = 49;
  EXPECT_EQ(TotalSpringRate(), 0);
  AddScore(100);
  EXPECT_EQ(game.current.score, 100) << "a rate of 0 counts as 1";
  game.current.absorbCount = 50;
  EXPECT_EQ(TotalSpringRate(), 1);

  // Clears the absorbCount of 50, which would add 1 to the sum below. Springs give 60 + 60 = 120,
  // worth 1 where each 60 alone gives 0; kaihouCount likewise needs both 9 and 1.
  game.current = {};
  game.current.springCount = 60;
  game.chapterRecords[2].springCount = 60;
  game.chapterRecords[3].killCount = 25;
  game.current.kaihouCount = 9;
  game.chapterRecords[1].kaihouCount = 1;
  EXPECT_EQ(TotalSpringRate(), 1 + 2 + 1) << "summed before dividing: remainders carry";
  EXPECT_EQ(ChapterSpringRate(game.current), 0);
  game.current.score = 7;
  game.chapterRecords[4].score = 1000;
  EXPECT_EQ(TotalScore(), 1007);
  // The rate is 4 here, so 10 points become 40 and go to the current chapter alone.
  AddScore(10);
  EXPECT_EQ(game.current.score, 7 + 40);
}

// The rate is kept between scored hits; a change of any counter it is made of, in the
// running chapter or a closed one, in place or by a whole new game state, shows at once.
TEST_F(Items, TheKeptRateFollowsEveryCounterOfEveryRecord) {
  int32_t ChapterRecord::*const counters[] = {&ChapterRecord::springCount, &ChapterRecord::absorbCount,
                                              &ChapterRecord::killCount, &ChapterRecord::kaihouCount};
  const int32_t steps[] = {100, 50, 10, 10};
  int expected = 0;
  for (size_t record = 0; record < game.chapterRecords.size(); ++record) {
    for (size_t k = 0; k < std::size(counters); ++k) {
      ChapterRecord& r = record == 0 ? game.current : game.chapterRecords[record];
      r.*counters[k] += steps[k];
      expected += 1;
      ASSERT_EQ(TotalSpringRate(), expected) << "record " << record << " counter " << k;
    }
  }
  AddScore(1);
  EXPECT_EQ(game.current.score, expected);
  game = GameFlow{};
  EXPECT_EQ(TotalSpringRate(), 0) << "a fresh game";
}

}  // namespace
}  // namespace qv
