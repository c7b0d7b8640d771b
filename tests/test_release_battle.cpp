// The release battle's boss: the battle's counters, its refilling hit points and the ramp
// of its fans' tempo at each difficulty.
#include <gtest/gtest.h>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/kaihou/kaihou.h"
#include "bosses/kaihou/kaihou_fans.h"
#include "game/game_state.h"
#include "player/player.h"
#include "scenery/bg3d.h"
#include "shots/bullet.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/release_battle/release_battle.h"
#include "world_support.h"

namespace qv {
namespace {

constexpr int kOpeningTicks = 711;

class ReleaseBattle : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartPlayer();
    game.gameKind = kReleaseBattle;
    game.chapter = kChapterRelease;
    game.category = kBattleZyukuren;
  }

  // The boss through its opening, at the first tick of the battle.
  C_KaihouObj& InBattle() {
    auto* b = dynamic_cast<C_KaihouObj*>(CreateBoss(0, kBossKaihou, 0, 0));
    EXPECT_NE(b, nullptr);
    for (int t = 0; t < kOpeningTicks; ++t) b->Update();
    EXPECT_EQ(b->routineNo, 1);
    return *b;
  }
  // A fresh world, the ship in play and the battle at `category`, at its first tick.
  C_KaihouObj& FreshBattleAt(int category) {
    ResetWorld();
    StartPlayer();
    game.category = category;
    return InBattle();
  }
  static void Run(C_KaihouObj& b, int ticks) {
    for (int t = 0; t < ticks; ++t) b.Update();
  }
};

// The battle is its first frame: the cloud tunnel, the camera, fog and light, the music
// looping and the boss; nothing later.
TEST_F(ReleaseBattle, FrameZeroSetsTheWholeBattle) {
  stage.stageFrame = 0;
  ChapterReleaseBattle(stage);
  const C_BGObj_3D& tunnel = bg3dPool.objects[1];
  EXPECT_TRUE(tunnel.alive);
  EXPECT_EQ(tunnel.modelId, kModelCloudPipe3);
  EXPECT_EQ(tunnel.vel[2], 3);
  EXPECT_EQ(tunnel.wrap[2], 250);
  EXPECT_EQ(camera.camMode, 0);
  EXPECT_EQ(camera.camPos.y, 30);
  EXPECT_EQ(camera.camPos.z, 100);
  EXPECT_EQ(camera.camTarget.y, -20);
  EXPECT_EQ(camera.nearPlane, 10);
  EXPECT_EQ(camera.farPlane, 1600);
  EXPECT_TRUE(camera.fogOn);
  EXPECT_EQ(camera.fogColour.z, 50);
  EXPECT_EQ(camera.fogStart, 300);
  EXPECT_EQ(camera.fogEnd, 500);
  EXPECT_EQ(camera.lightRange, 1000);
  EXPECT_EQ(camera.lightAtten.x, 1.3f);
  EXPECT_EQ(snd.musicNo, kMusicStoneLike);
  EXPECT_EQ(snd.musicPlayType, kMusicLooping);
  ASSERT_TRUE(bossPool.IsUsed(0));
  EXPECT_EQ(bossPool.objects[0]->descriptor, &kKaihouBoss);
  EXPECT_EQ(bossPool.objects[0]->invincible, 0);
  bossPool.objects[0]->alive = false;
  stage.stageFrame = 1;
  ChapterReleaseBattle(stage);
  EXPECT_FALSE(bossPool.objects[0]->alive);  // made once
}

TEST_F(ReleaseBattle, ItCountsTheFansAndTicksTheShipLivesThrough) {
  C_KaihouObj& b = InBattle();
  EXPECT_EQ(b.hp, 7200);
  EXPECT_FALSE(b.noContact);
  EXPECT_EQ(game.current.battleFrames, 0);  // the opening does not count
  Run(b, 600);
  EXPECT_EQ(game.current.battleFrames, 600);
  EXPECT_EQ(game.current.battleReleases, 7);  // a fan every 80 ticks
  player.alive = false;
  Run(b, 600);
  EXPECT_EQ(game.current.battleFrames, 600);
  EXPECT_EQ(game.current.battleReleases, 7);
  EXPECT_GT(b.fans, 7);  // she fired on regardless
}

TEST_F(ReleaseBattle, HerHitPointsRefill) {
  C_KaihouObj& b = InBattle();
  b.Damage(100, kWhite, 0);
  b.Damage(100, kBlack, 0);  // the other colour: doubled
  EXPECT_EQ(b.hp, 6900);
  b.hp = 0;
  b.Update();
  EXPECT_EQ(b.hp, 7200);
  EXPECT_EQ(b.routineNo, 1);
}

TEST_F(ReleaseBattle, FromTheFirstHandOverOnHerRoutinesAreOrvanes) {
  auto* b = dynamic_cast<C_KaihouObj*>(CreateBoss(0, kBossKaihou, 0, 0));
  ASSERT_NE(b, nullptr);
  b->routineNo = 2;  // Orvane's hand-over into her second spell
  for (int t = 0; t < 180; ++t) b->Update();
  EXPECT_EQ(b->routineNo, 3);
  EXPECT_EQ(b->hp, 720);
  std::unique_ptr<C_BossObj> copy = b->Clone();
  EXPECT_NE(dynamic_cast<C_KaihouObj*>(copy.get()), nullptr);  // a snapshot keeps her class
}

// Each step of the tempo is a colour check: a disc of the coming fan's colour grows from
// her, longest on the easiest difficulty, and closes on the ship.
TEST_F(ReleaseBattle, EachStepSendsADiscOfTheComingFansColour) {
  struct Case {
    int category, grace;
  };
  const Case cases[] = {{kBattleSyosin, 75}, {kBattleZyukuren, 60}, {kBattleKyouki, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    C_KaihouObj& b = FreshBattleAt(c.category);
    auto countDiscs = [] {
      int n = 0;
      bulletPool.ForEachUsed([&](const C_BulletObj& d) { n += d.motion == BulletMotion::Disc ? 1 : 0; });
      return n;
    };
    Run(b, kaihou::kTempoEvery);
    EXPECT_EQ(countDiscs(), 0);
    Run(b, 1);
    EXPECT_EQ(countDiscs(), 1);
    int discs = 0;
    bulletPool.ForEachUsed([&](const C_BulletObj& d) {
      if (d.motion != BulletMotion::Disc) return;
      ++discs;
      EXPECT_EQ(d.polarity, b.fans % 2 == 0 ? b.polarity : 1 - b.polarity);
      EXPECT_EQ(d.grace, c.grace);
    });
    EXPECT_EQ(discs, 1);
  }
}

TEST_F(ReleaseBattle, TheTempoFallsToAFloorByDifficultyThenOvertimeToTheLast) {
  struct Case {
    int category, floor;
  };
  const Case cases[] = {{kBattleSyosin, 40}, {kBattleZyukuren, 34}, {kBattleKyouki, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    C_KaihouObj& b = FreshBattleAt(c.category);
    Run(b, 601);
    EXPECT_EQ(b.cycleLength, 70);
    Run(b, 1200 * 4 - 601);
    EXPECT_EQ(b.cycleLength, c.floor);
    Run(b, b.limit + 1 - 4800);
    EXPECT_EQ(b.cycleLength, c.floor);  // the floor holds to the limit
    Run(b, kaihou::kTempoEvery * 30);
    EXPECT_EQ(b.cycleLength, 14);  // overtime's last period
  }
}

}  // namespace
}  // namespace qv
