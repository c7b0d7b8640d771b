// Stage scripts: the wave bookkeeping and the idioms written with it, and chapter 1's
// timeline as the game tick runs it.
#include <typeinfo>

#include "enemies/zako.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "stage/event_classes.h"
#include "world/stage_state.h"
#include "world_support.h"

namespace qv {
namespace {

class Waves : public WorldTest {
 protected:
  // One tick of a script that runs wave k's step and spawns a member per step; then the
  // bookkeeping and the clock, as the game tick does. The steps of this tick.
  static int Run(int k) {
    int step = WaveStep(stage, k);
    if (step) SpawnZako(k, {.routine = kMoveNone, .kind = kAnimYousei, .polarity = kWhite, .grace = kForever, .x = 400,
                            .y = 300});
    UpdateWaves();
    stage.stageFrame += 1;
    return step;
  }
};

TEST_F(Waves, StepsFallOnFirstFramePlusMultiplesOfTheInterval) {
  struct Case {
    int total, first, interval;
    int spawnsIn20Ticks;
    int state;
  };
  const Case cases[] = {
      {3, 4, 5, 3, 2},  // 4, 9, 14
      {1, 0, 0, 1, 2},  // one spawn on its first frame
      {3, 2, 0, 1, 1},  // interval 0: only the first step ever matches; it stays spawning
      {2, -5, 3, 0, 1},  // armed in the past: never spawns, never completes
  };
  for (const Case& c : cases) {
    ResetWorld();
    ASSERT_TRUE(ArmWave(stage, 7, c.total, c.first, c.interval));
    EXPECT_FALSE(ArmWave(stage, 7, 9, 9, 9));  // an armed wave is not armed again
    int spawns = 0;
    for (int i = 0; i < 20; ++i) spawns += Run(7) != 0 ? 1 : 0;
    const WaveRecord& w = stage.waves[7];
    EXPECT_EQ(spawns, c.spawnsIn20Ticks) << c.total << " " << c.first << " " << c.interval;
    EXPECT_EQ(w.waveState, c.state);
    EXPECT_EQ(stage.groupCursor, 7);
    if (c.state == 1) {
      EXPECT_EQ(w.sinceComplete, 0);
    }
  }
}

TEST_F(Waves, ClearedCountsOnlyOnceEverySpawnIsDoneAndNoMemberLives) {
  ArmWave(stage, 3, 2, 0, 2);
  Run(3);  // frame 0: first member
  Run(3);
  Run(3);  // frame 2: second member, complete
  const WaveRecord& w = stage.waves[3];
  EXPECT_EQ(w.liveCount, 2);
  EXPECT_EQ(w.sinceComplete, 1);
  EXPECT_EQ(w.sinceCleared, 0);
  for (C_ZakoObj& e : zakoPool.objects) {
    if (e.alive) e.hp = 0;  // both die in their next update
  }
  ObjList_Update();
  Run(3);
  EXPECT_EQ(w.liveCount, 0);
  EXPECT_EQ(w.sinceComplete, 2);
  EXPECT_EQ(w.sinceCleared, 1);
  Run(3);
  EXPECT_EQ(w.sinceCleared, 2);  // a finished wave keeps counting

  // A wave whose spawns all failed (a full pool) is cleared at once.
  FillPool(zakoPool);
  ArmWave(stage, 4, 1, stage.stageFrame, 0);
  Run(4);
  EXPECT_EQ(stage.waves[4].sinceCleared, 1);
}

TEST_F(Waves, ReArmingAndFillingUp) {
  WaveRecord& watched = stage.waves[10];
  watched.waveState = 2;
  watched.spawnDone = watched.spawnTotal = 1;
  EXPECT_FALSE(WaveCleared(stage, 10));
  watched.sinceCleared = 1;
  stage.waves[11].spawnDone = 5;
  stage.stageFrame = 100;
  EXPECT_FALSE(RearmOnClear(stage, 10, 11, 100, 1, 0));  // past the limit
  EXPECT_TRUE(RearmOnClear(stage, 10, 11, 101, 1, 0));
  EXPECT_EQ(stage.waves[10].waveState, 0);
  EXPECT_EQ(stage.waves[11].spawnDone, 0);
  EXPECT_EQ(stage.waves[11].waveState, 1);
  EXPECT_EQ(stage.waves[11].firstFrame, 100);

  stage.stageFrame = 1234;
  EXPECT_TRUE(FillUpTo(stage, 12, 1500, 30));
  EXPECT_EQ(stage.waves[12].spawnTotal, 266 / 30);
  EXPECT_EQ(stage.waves[12].firstFrame, 1234);
  EXPECT_FALSE(FillUpTo(stage, 13, 1234, 30));  // nothing left to fill
  EXPECT_EQ(UntilFrame(stage, 5600), 5600 - 1234);
}

class ChapterOne : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    Settings.lives = kInfiniteLives;
    StartGame(1, false, -1, kMainStory);
  }
  void TearDown() override { Settings = SettingsRecord{}; }

  // Ticks until the script has run frame f (the clock then reads f + 1).
  void RunThrough(int f) {
    while (stage.stageFrame <= f) Tick();
  }
  template <class Event>
  static bool Showing() {
    return currentEvent && typeid(*currentEvent) == typeid(Event);
  }
};

TEST_F(ChapterOne, SetsUpTheSceneryCameraFogAndLightAtFrameZero) {
  RunThrough(0);
  for (int slot : {0, 10, 20, 21}) EXPECT_TRUE(bg3dPool.objects[size_t(slot)].alive) << slot;
  const C_BGObj_3D& forest = bg3dPool.objects[10];
  EXPECT_EQ(forest.vel[2], -1);
  EXPECT_EQ(forest.wrap[0], 200);
  EXPECT_EQ(forest.wrap[2], 200);
  EXPECT_EQ(camera.camPos.y, 100);
  EXPECT_EQ(camera.camPos.z, -100);
  EXPECT_EQ(camera.nearPlane, 1);
  EXPECT_EQ(camera.farPlane, 2000);
  EXPECT_TRUE(camera.fogOn);
  EXPECT_EQ(camera.fogColour.z, 50);
  EXPECT_EQ(camera.fogStart, 500);
  EXPECT_EQ(camera.fogEnd, 800);
  EXPECT_EQ(camera.lightRange, 1500);
  EXPECT_EQ(camera.lightAtten.x, 2.5f);
  EXPECT_TRUE(Showing<C_EventStareMessage>());
}

TEST_F(ChapterOne, TheEntranceHoldsThePlayerBelowThenGlidesItInAndSkipsTo950) {
  RunThrough(0);
  for (int i = 0; i < 100; ++i) Tick({kBtnUp, kBtnLeft, kBtnShot});
  EXPECT_EQ(player.x, 400);  // the buttons do nothing during the entrance
  EXPECT_EQ(player.y, 700);
  EXPECT_EQ(ObjList_Count(), 1 + 4);  // no shot fired: the player and the four scenery slots
  RunThrough(499);
  EXPECT_EQ(stage.stageFrame, 500);
  Tick();
  EXPECT_EQ(stage.stageFrame, 950);  // 501..949 never happen
  EXPECT_EQ(snd.musicNo, 1);
  for (int i = 0; i < 89; ++i) Tick();
  EXPECT_EQ(player.autoMove, 0);
  EXPECT_NEAR(player.y, 450, 1e-9);
  Tick({kBtnLeft});
  EXPECT_LT(player.x, 400);  // the player's own again
}

TEST_F(ChapterOne, PlaysItsBeatsAtTheirFrames) {
  RunThrough(999);
  EXPECT_EQ(stage.waves[1].waveState, 0);
  RunThrough(1000);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(stage.waves[size_t(k)].waveState, 1) << k;
  RunThrough(2000);
  ASSERT_TRUE(Showing<C_EventStageTitle>());
  EXPECT_EQ(static_cast<C_EventStageTitle&>(*currentEvent).length, 600);
  EXPECT_EQ(camera.camPos.framesLeft, 299);  // the camera moves from 2000
  RunThrough(4150);
  EXPECT_TRUE(stage.waves[18].userWord.IsSet());  // the formation leaders are kept
  RunThrough(5661);
  EXPECT_GT(camera.camUp.x, 0);  // the up vector has begun to turn
  EXPECT_EQ(camera.lightAtten.framesLeft, 2498);  // set at 5660, stepped then and at 5661
  RunThrough(8200);
  EXPECT_TRUE(Showing<C_EventWarning>());
  RunThrough(8250);
  EXPECT_EQ(stage.waves[0].spawnDone, 1);  // the boss wave stepped
  RunThrough(8600);
  EXPECT_EQ(snd.musicNo, 7);
  EXPECT_TRUE(hud.hudSwitch[kHudTimeLeft]);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

}  // namespace
}  // namespace qv
