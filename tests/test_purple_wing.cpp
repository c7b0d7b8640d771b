// The purple-wing battle's boss: her movements' hand-overs by hit points and by time, and
// the battle's end when its 300 seconds run out, with what it records.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/siyoku/siyoku.h"
#include "bosses/siyoku/siyoku_attacks.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "persist/settings.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/purple_wing/purple_wing.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "stage/event_classes.h"
#include "world_support.h"

namespace qv {
namespace {

constexpr int kEntranceTicks = 571, kBattleFrames = 18000, kEndTicks = 801;

class PurpleWing : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    StartPlayer();
    game.gameKind = kPurpleWing;
    game.chapter = kChapterPurpleWing;
    game.category = kSiyoku;
  }
  void TearDown() override { Settings = SettingsRecord{}; }

  // One tick as the game runs it for her: her update, then the timer.
  static void Tick(C_BossObj& b) {
    b.Update();
    if (bossState.bossTimerOn && bossState.bossTimer > 0) bossState.bossTimer -= 1;
  }
  C_BossObj& Entered() {
    C_BossObj* b = CreateBoss(0, kBossSiyoku, 0, 0);
    EXPECT_NE(b, nullptr);
    for (int t = 0; t < kEntranceTicks; ++t) Tick(*b);
    EXPECT_EQ(b->routineNo, 1);
    return *b;
  }
};

// Frame 0 builds the pipes, the camera, the fog and the light and posts the ship; she and
// her music come at 100.
TEST_F(PurpleWing, FrameZeroSetsTheSceneAndFrame100BringsHerAndHerMusic) {
  bossState.bossesBeaten = 2;
  player.x = player.y = 0;
  stage.stageFrame = 0;
  ChapterPurpleWing(stage);
  EXPECT_EQ(bg3dPool.objects[0].modelId, kModelGapDome);
  const float speeds[3] = {-3, -5, -5};
  for (int k = 0; k < 3; ++k) {
    const C_BGObj_3D& pipe = bg3dPool.objects[size_t(10 + k)];
    EXPECT_TRUE(pipe.alive) << k;
    EXPECT_EQ(pipe.modelId, kModelDimensionPipe) << k;
    EXPECT_EQ(pipe.vel[2], speeds[k]) << k;
    EXPECT_NE(pipe.rotVel[2], 0) << k;
  }
  EXPECT_EQ(camera.camMode, 1);
  EXPECT_EQ(camera.camPos.z, -500);
  EXPECT_EQ(camera.nearPlane, 1);
  EXPECT_EQ(camera.farPlane, 2000);
  EXPECT_TRUE(camera.fogOn);
  EXPECT_EQ(camera.fogStart, 500);
  EXPECT_EQ(camera.fogEnd, 1500);
  EXPECT_EQ(camera.lightRange, 3000);
  EXPECT_EQ(player.x, 400);
  EXPECT_EQ(player.y, 450);
  EXPECT_EQ(bossState.bossesBeaten, 0);
  for (int f = 1; f < 100; ++f) {
    stage.stageFrame = f;
    ChapterPurpleWing(stage);
  }
  EXPECT_FALSE(bossPool.IsUsed(0));
  stage.stageFrame = 100;
  ChapterPurpleWing(stage);
  ASSERT_TRUE(bossPool.IsUsed(0));
  EXPECT_EQ(bossPool.objects[0]->descriptor, &kSiyokuBoss);
  EXPECT_EQ(snd.musicNo, kMusicPurpleWing);
  EXPECT_EQ(snd.musicPlayType, kMusicLooping);
}

// The night hides her heart from each disc until she turns, on three nights of four; she is
// dim while hidden, and every night after the turn she can be hurt.
TEST_F(PurpleWing, TheNightVeilsHerHeartOnThreeNightsOfFour) {
  C_BossObj* boss = CreateBoss(0, kBossSiyoku, 0, 0);
  ASSERT_NE(boss, nullptr);
  auto& b = static_cast<C_SiyokuObj&>(*boss);
  constexpr int kNight = 180, kTurn = 120;
  for (int night = 0; night < 8; ++night) {
    SCOPED_TRACE(night);
    bool open = night % 4 == 3;
    siyoku::Nocturne(b, night * kNight + 10);
    EXPECT_EQ(b.invincible > 0, !open);
    EXPECT_EQ(b.alpha < 255, !open);
    if (!open) {
      EXPECT_LE(b.invincible, kTurn - 10);  // never past the turn
    }
    b.invincible = 0;
    siyoku::Nocturne(b, night * kNight + kTurn + 5);
    EXPECT_EQ(b.invincible, 0);
    EXPECT_EQ(b.alpha, 255);
  }
}

// At dawn she swaps her wings in shade at the start of each band cycle: dim and out of
// reach for its first 75 ticks, then open to the end of the cycle.
TEST_F(PurpleWing, DawnShadesHerWhileSheSwapsHerWings) {
  C_BossObj* boss = CreateBoss(0, kBossSiyoku, 0, 0);
  ASSERT_NE(boss, nullptr);
  auto& b = static_cast<C_SiyokuObj&>(*boss);
  const struct {
    int t;
    bool shaded;
  } cases[] = {{0, true}, {74, true}, {75, false}, {299, false}, {300, true}, {610, true}, {700, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    b.invincible = 0;
    siyoku::Dawn(b, c.t);
    EXPECT_EQ(b.invincible > 0, c.shaded);
    EXPECT_EQ(b.alpha < 255, c.shaded);
  }
}

// While the wings of Unfolding and Moult fire, down of her colour drifts straight below her
// (the window in which a ship under her feeds); none in their breaths, and none born on a
// ship that has come close to her.
TEST_F(PurpleWing, UnfoldingAndMoultShedDownOfHerColourBelowHerWhileTheWingsFire) {
  C_BossObj* boss = CreateBoss(0, kBossSiyoku, 0, 0);
  ASSERT_NE(boss, nullptr);
  auto& b = static_cast<C_SiyokuObj&>(*boss);
  b.x = siyoku::kPostX;
  b.y = siyoku::kPostY;
  const struct {
    const char* what;
    void (*movement)(C_SiyokuObj&, int);
    int from, to;
    double shipY;
    int down;
  } cases[] = {
      {"Unfolding's sweep", siyoku::Unfolding, 0, 240, 450, 40},
      {"Unfolding's breath", siyoku::Unfolding, 240, 300, 450, 0},
      {"Unfolding, the ship close below", siyoku::Unfolding, 0, 240, siyoku::kPostY + 70, 0},
      {"Moult's toss", siyoku::Moult, 0, 180, 450, 30},
      {"Moult's breath", siyoku::Moult, 180, 240, 450, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bulletPool.ForEachUsed([](C_BulletObj& d) { d.alive = false; });
    player.x = siyoku::kPostX;
    player.y = c.shipY;
    for (int t = c.from; t < c.to; ++t) c.movement(b, t);
    int down = 0;
    bulletPool.ForEachUsed([&](const C_BulletObj& d) {
      if (d.imageId != kImgBulletS) return;  // the wings fire rice and feathers
      down += 1;
      EXPECT_EQ(d.polarity, b.polarity);
      EXPECT_LE(std::abs(d.x - b.x), 10.0);
      EXPECT_GT(d.y, b.y);
      EXPECT_NEAR(d.vx, 0, 1e-3);  // the game's sine table, not exact
      EXPECT_GT(d.vy, 0);
    });
    EXPECT_EQ(down, c.down);
  }
}

TEST_F(PurpleWing, HerMovementsHandOverByHitPointsOrTheirShareOfTheTime) {
  C_BossObj& b = Entered();
  EXPECT_EQ(Settings.achievements[28], 1);  // met
  EXPECT_EQ(b.hp, 2880);
  EXPECT_EQ(bossState.bossTimer, kBattleFrames - 1);  // her first tick of battle has run
  b.Damage(800, kWhite, 0);
  Tick(b);
  EXPECT_EQ(b.routineNo, 2);
  EXPECT_EQ(b.hp, 2160);  // held at the threshold
  bossState.bossTimer = 180 * 60 + 30;  // the second movement's share is over
  Tick(b);
  EXPECT_EQ(b.routineNo, 3);
  EXPECT_EQ(b.hp, 1440);
}

TEST_F(PurpleWing, TheBattleEndsWhenItsTimeRunsOut) {
  C_BossObj& b = Entered();
  int frames = 0;
  while (b.routineNo != 6 && frames < kBattleFrames + 10) {
    Tick(b);
    ++frames;
  }
  EXPECT_EQ(b.routineNo, 6);
  // Never hurt: the timer ended it, when the clock showed 0 seconds with 59 frames left.
  EXPECT_EQ(frames, kBattleFrames - 59);
  for (int t = 0; t < kEndTicks - 1; ++t) Tick(b);
  EXPECT_TRUE(b.alive);
  Tick(b);
  EXPECT_FALSE(b.alive);
  EXPECT_TRUE(game.bossBeaten);
  EXPECT_EQ(game.current.killCount, 1);
  EXPECT_EQ(Settings.achievements[29], 1);
  EXPECT_EQ(Settings.clearCount[kSiyoku], 1);
  EXPECT_NE(dynamic_cast<C_EventSiyokuResult*>(currentEvent.get()), nullptr);
}

TEST_F(PurpleWing, AReplayOfItsEndChangesNoRecord) {
  game.replayPlayback = true;
  C_BossObj* b = CreateBoss(0, kBossSiyoku, 0, 0);
  b->routineNo = 6;
  for (int t = 0; t < kEndTicks; ++t) Tick(*b);
  EXPECT_FALSE(b->alive);
  EXPECT_EQ(game.current.killCount, 1);
  EXPECT_EQ(Settings.achievements[29], 0);
  EXPECT_EQ(Settings.clearCount[kSiyoku], 0);
}

}  // namespace
}  // namespace qv
