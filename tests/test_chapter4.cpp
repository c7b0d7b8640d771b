// Chapter 4: the three bosses counted one by one as they fall, the filler after an early
// fall, the choice between the three's bloom and the chapter's end, and the shared pool of
// the three together.
#include <gtest/gtest.h>

#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/trio/trio.h"
#include "enemies/zako.h"
#include "persist/settings.h"
#include "stage/chapters/chapters.h"
#include "stage/game_flow.h"
#include "stage/event_classes.h"
#include "hud/events.h"
#include "world_support.h"

namespace qv {
namespace {

constexpr int kGroupTobri = 10, kGroupAfterTobri = 11, kGroupWendle = 22, kGroupTrio = 30;
constexpr int kSpringsForBloom = 100 * 100;  // a chapter spring rate of 100

class ChapterFour : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Fresh();
  }
  void Fresh() {
    ResetWorld();
    StartPlayer();
    game.gameKind = kMainStory;
    game.chapter = 4;
    game.lives = 99;
    Settings.achievements = {};
  }
  // The chapter running at `frame`, its set-up long done.
  void At(int frame) { stage.stageFrame = frame; }
  // The one-spawn wave of a boss, its boss gone: cleared from the next bookkeeping on.
  void BossWaveDone(int group) {
    WaveRecord& w = stage.waves[size_t(group)];
    w.waveState = 2;
    w.spawnDone = w.spawnTotal = 1;
  }
  C_BossObj* Slot(int k) { return bossPool.objects[size_t(k)].get(); }
  bool ResultOpen() { return dynamic_cast<C_EventResult*>(currentEvent.get()) != nullptr; }
};

TEST_F(ChapterFour, EachBossCountsAsBeatenOnceAndLeavesWithoutEndingTheChapter) {
  struct Case {
    int type, routine;  // the routine whose end counts the boss
    int flag;
    int partingSpell;  // a spell she still plays once counted, or -1
    bool lastOfRow;    // her fall is the chapter's boss beaten, before the script ends it
  };
  const Case cases[] = {
      {kBossTobri, 5, 11, -1, false},  // her last spell
      {kBossGessa, 4, 12, 5, false},   // her fourth spell
      {kBossWendle, 3, 13, -1, true},  // her encore
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Fresh();
    game.chapter = 0;  // the boss alone
    bossState.bossesBeaten = 1;
    stage.waves[kGroupTobri].waveState = 2;
    C_BossObj* b = CreateBoss(0, c.type, kGroupTobri, 0);
    b->routineNo = c.routine;
    b->age = 100;
    b->invincible = 0;
    b->hp = 0;  // the spell's end
    bossState.bossTimer = 600;
    for (int t = 0; t < 2; ++t) Tick();
    EXPECT_EQ(bossState.bossesBeaten, 2);
    EXPECT_EQ(Settings.achievements[size_t(c.flag)], 1);
    EXPECT_TRUE(b->alive);
    // A game over from here on still records the chapter's boss as beaten.
    EXPECT_EQ(ResultCode() != kResultNone, c.lastOfRow);
    bool parted = false;
    for (int t = 0; t < 4000 && b->alive; ++t) {
      if (b->routineNo == c.partingSpell && b->hp > 0) {
        parted = true;
        b->hp = 0;
      }
      Tick();
    }
    EXPECT_EQ(parted, c.partingSpell >= 0);
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(bossState.bossesBeaten, 2);  // counted once
    EXPECT_FALSE(ResultOpen());
    EXPECT_EQ(game.bossBeaten, c.lastOfRow);
    EXPECT_EQ(player.chapterCleared, 0);
    EXPECT_EQ(zakoState.zakoGroupCount[kGroupTobri], 0);  // its wave is cleared
  }
}

TEST_F(ChapterFour, AnEarlyFallFillsTheTimelineUpToItsFrame) {
  struct Case {
    int frame;
    bool bossStillThere;
    int fillers;  // 0: no filler wave
  };
  const Case cases[] = {
      {8000, false, (10200 - 8001) / 30},  // found cleared on the tick after
      {10169, false, 1},
      {8000, true, 0},    // slot 0 still holds the boss
      {10200, false, 0},  // too late to fill
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Fresh();
    BossWaveDone(kGroupTobri);
    if (c.bossStillThere) CreateBoss(0, kBossTobri, 0, 0);
    At(c.frame);
    Tick();  // the bookkeeping finds the wave cleared
    Tick();
    const WaveRecord& filler = stage.waves[kGroupAfterTobri];
    if (c.fillers == 0) {
      EXPECT_EQ(filler.waveState, 0);
      continue;
    }
    EXPECT_EQ(filler.spawnTotal, c.fillers);
    EXPECT_EQ(filler.firstFrame, c.frame + 1);
    EXPECT_EQ(filler.interval, 30);
    EXPECT_EQ(filler.spawnDone, 1);  // its first pair came at once
    EXPECT_EQ(zakoState.zakoGroupCount[kGroupAfterTobri], 2);
  }
}

TEST_F(ChapterFour, TheThreeComeOnlyWhenAllWereBeatenAndTheBloomIsEarned150TicksLater) {
  struct Case {
    int beaten;
    int springsAtFall, springsAfter;  // the chapter's spring items when Wendle goes, and later
    bool trio;
  };
  const Case cases[] = {
      {3, kSpringsForBloom, kSpringsForBloom, true},
      {2, kSpringsForBloom, kSpringsForBloom, false},  // one of them was never beaten
      {3, 0, 0, false},
      {3, 0, kSpringsForBloom, true},  // earned while the last one's explosions faded
      {3, kSpringsForBloom, kSpringsForBloom - 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beaten << " " << c.springsAtFall << " " << c.springsAfter);
    Fresh();
    bossState.bossesBeaten = c.beaten;
    game.current.springCount = c.springsAtFall;
    At(25000);
    BossWaveDone(kGroupWendle);
    for (int t = 0; t < 140; ++t) Tick();
    EXPECT_FALSE(ResultOpen());
    EXPECT_EQ(stage.waves[kGroupTrio].waveState, 0);
    game.current.springCount = c.springsAfter;
    for (int t = 0; t < 12; ++t) Tick();
    EXPECT_EQ(ResultOpen(), !c.trio);
    EXPECT_EQ(game.bossBeaten, !c.trio);
    EXPECT_EQ(player.chapterCleared, c.trio ? 0 : 1);
    EXPECT_EQ(Settings.achievements[10], c.trio ? 0 : 1);  // the chapter's cleared flag
    if (!c.trio) {
      EXPECT_EQ(stage.waves[kGroupTrio].waveState, 0);
      continue;
    }
    EXPECT_NE(dynamic_cast<C_EventBloom*>(currentEvent.get()), nullptr);
    for (int t = 0; t < 70; ++t) Tick();
    for (int k = 0; k < 3; ++k) {
      ASSERT_NE(Slot(k), nullptr);
      EXPECT_EQ(Slot(k)->routineNo, trio::kRoutine);
    }
    EXPECT_EQ(zakoState.zakoGroupCount[kGroupTrio], 3);
  }
}

class TheThree : public ChapterFour {
 protected:
  // The three created as the chapter does, through their arrival.
  void Arrive() {
    game.chapter = 0;  // no script: the bodies alone
    CreateBoss(0, kBossWendle, kGroupTrio, 1);
    CreateBoss(1, kBossTobri, kGroupTrio, 1);
    CreateBoss(2, kBossGessa, kGroupTrio, 1);
    stage.waves[kGroupTrio].waveState = 2;
    stage.waves[kGroupTrio].spawnDone = stage.waves[kGroupTrio].spawnTotal = 1;
    for (int t = 0; t < 95; ++t) Tick();
    player.x = 400;
    player.y = 560;
  }
};

TEST_F(TheThree, ShareOnePoolThatTwoHitsInOneFrameLowerByTheirSum) {
  Arrive();
  ASSERT_EQ(bossState.sharedBossHp, trio::kPoolHp);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Slot(k)->hp, trio::kPoolHp);
  // Two bodies hit in one frame.
  Slot(1)->Damage(10, kBlack, 0);  // the other colour: 20
  Slot(2)->Damage(10, kWhite, 0);  // her own: 10
  EXPECT_EQ(bossState.sharedBossHp, trio::kPoolHp - 30);
  EXPECT_EQ(Slot(2)->hp, trio::kPoolHp - 30);
  Tick();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Slot(k)->hp, trio::kPoolHp - 30) << k;
  // One body hit twice: the second takes the frame's damage so far.
  Slot(0)->Damage(10, kBlack, 0);
  Slot(0)->Damage(10, kBlack, 0);
  EXPECT_EQ(bossState.sharedBossHp, trio::kPoolHp - 30 - 20 - 40);
  Tick();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Slot(k)->hp, trio::kPoolHp - 90) << k;
}

TEST_F(TheThree, AnEmptiedPoolRefillsAndTurnsAllThree) {
  Arrive();
  Slot(2)->Damage(trio::kPoolHp, kBlack, 0);
  EXPECT_LE(bossState.sharedBossHp, 0);
  Tick();
  EXPECT_EQ(bossState.sharedBossHp, trio::kPoolHp);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Slot(k)->polarity, kBlack) << k;
    EXPECT_EQ(Slot(k)->hp, trio::kPoolHp) << k;
    EXPECT_EQ(Slot(k)->bonusCycles, 1) << k;
  }
}

TEST_F(TheThree, TimeOutScoresTheRefillsAndAllThreeLeaveTogether) {
  Arrive();
  Slot(1)->Damage(trio::kPoolHp, kBlack, 0);
  Tick();
  bossState.bossTimer = 1;
  player.invincible = 0;
  for (int t = 0; t < 3; ++t) Tick();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(Slot(k)->alive) << k;
  EXPECT_EQ(game.bloomPoints, 1);
  EXPECT_EQ(Settings.achievements[14], 1);
  EXPECT_TRUE(ResultOpen());
  EXPECT_EQ(bossState.sharedBossHp, 0);
  EXPECT_EQ(zakoState.zakoGroupCount[kGroupTrio], 0);
}

}  // namespace
}  // namespace qv
