// Chapter 3: the two bodies of its boss (one pool of hit points, the second falling and
// leaving with the first, both in the bloom), the time after its second mid-boss filled
// up to a fixed frame however soon it fell, and its beats as the game tick runs them.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/tengu/tengu_duet.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/obj_base.h"
#include "shots/bullet.h"
#include "persist/settings.h"
#include "sound/sound.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "stage/event_classes.h"
#include "world/stage_state.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

class TwinBosses : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    game.InGame = true;
    game.gameKind = kMainStory;
    game.category = 1;
    sorel = CreateBoss(0, kBossTengu, 90, 0);
    brisk = CreateBoss(1, kBossTengu, 90, 0);
    SetLeader(*brisk, sorel);
  }
  // One update of the list and the boss timer, as the game tick runs them.
  void Update() {
    ObjList_Update();
    if (bossState.bossTimerOn && bossState.bossTimer > 0) bossState.bossTimer -= 1;
  }
  bool Open() const { return !sorel->noContact && sorel->invincible == 0 && brisk->invincible == 0; }
  // Every phase ended at once by a heavy hit on Brisk, up to the fall; the routines seen.
  std::vector<int> FightToTheFall() {
    std::vector<int> seen;
    for (int t = 0; t < 6000 && !Fallen(); ++t) {
      if (Open()) brisk->Damage(2000, kWhite, 0);
      Update();
      EXPECT_EQ(brisk->routineNo, sorel->routineNo);
      if (seen.empty() || seen.back() != sorel->routineNo) seen.push_back(sorel->routineNo);
    }
    return seen;
  }
  bool Fallen() const { return sorel->routineNo == tengu::kFinalStand && sorel->hp == 0 && sorel->noContact; }
  // The fight brought to `routine` by heavy hits, one tick into it.
  void Reach(int routine) {
    for (int t = 0; t < 8000 && !(sorel->routineNo == routine && sorel->age >= 1); ++t) {
      if (Open() && sorel->age >= 10) brisk->Damage(2000, kWhite, 0);
      Update();
    }
    ASSERT_EQ(sorel->routineNo, routine);
  }

  C_BossObj* sorel = nullptr;
  C_BossObj* brisk = nullptr;
};

TEST_F(TwinBosses, EnterAsOneBossOnOnePoolOfHitPoints) {
  EXPECT_EQ(sorel->polarity, kWhite);
  EXPECT_EQ(brisk->polarity, kBlack);
  for (int t = 0; t < 241; ++t) Update();
  ASSERT_EQ(sorel->routineNo, tengu::kTwinWinds);
  EXPECT_EQ(brisk->routineNo, tengu::kTwinWinds);
  EXPECT_FALSE(brisk->noContact);
  EXPECT_EQ(sorel->hp, 2880);
  EXPECT_EQ(bossState.sharedBossHp, 2880);
  brisk->Damage(10, kWhite, 0);  // against her colour: doubled
  Update();
  EXPECT_EQ(sorel->hp, 2860);
  EXPECT_EQ(brisk->hp, 2860);
  sorel->Damage(10, kWhite, 0);  // her own: not
  Update();
  EXPECT_EQ(sorel->hp, 2850);
  EXPECT_EQ(brisk->hp, 2850);
  EXPECT_LT(sorel->x, 400);  // Sorel on the left, Brisk on the right
  EXPECT_GT(brisk->x, 400);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

TEST_F(TwinBosses, BriskFallsWithSorelAndLeavesWithHer) {
  std::vector<int> seen = FightToTheFall();
  ASSERT_TRUE(Fallen());
  const std::vector<int> phases = {tengu::kEntrance,    tengu::kTwinWinds, tengu::kCrosswind,
                                   tengu::kChangingPlaces, tengu::kPincer, tengu::kFeatherFall,
                                   tengu::kRegroup,     tengu::kGale,      tengu::kEye,
                                   tengu::kFinalStand};
  EXPECT_EQ(seen, phases);
  // In the tick Sorel fell Brisk fell too: her hit points gone, her kill counted once.
  EXPECT_EQ(brisk->hp, 0);
  EXPECT_TRUE(brisk->noContact);
  EXPECT_EQ(game.current.killCount, 1);
  int ticks = 0;
  while (sorel->alive && ticks < 300) {
    Update();
    ++ticks;
    EXPECT_EQ(brisk->alive, sorel->alive);  // they go in the same tick
  }
  EXPECT_FALSE(sorel->alive);
  EXPECT_FALSE(brisk->alive);
  EXPECT_EQ(game.current.killCount, 1);
  EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent.get()), nullptr);
  EXPECT_EQ(Settings.achievements[6], 1);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

TEST_F(TwinBosses, BothReturnForTheBloomAndSwapColoursAtEachRefill) {
  game.current.springCount = 100 * 100;  // the spring condition holds
  FightToTheFall();
  for (int t = 0; t < 251 + 271 && sorel->routineNo != tengu::kBonus; ++t) Update();
  ASSERT_EQ(sorel->routineNo, tengu::kBonus);
  Update();
  EXPECT_TRUE(brisk->alive);
  EXPECT_EQ(brisk->alpha, 255);
  EXPECT_TRUE(brisk->eraseBullets);
  EXPECT_EQ(sorel->polarity, kWhite);
  EXPECT_EQ(brisk->polarity, kBlack);
  EXPECT_EQ(bossState.sharedBossHp, 360);
  brisk->Damage(400, kBlack, 0);  // her own colour, still enough to empty the pool
  Update();
  Update();
  EXPECT_EQ(sorel->bonusCycles, 1);  // one refill
  EXPECT_EQ(sorel->polarity, kBlack);
  EXPECT_EQ(brisk->polarity, kWhite);
  EXPECT_EQ(brisk->hp, 360);
  EXPECT_EQ(game.current.killCount, 1);  // a refill is no fall
}

TEST_F(TwinBosses, ChangingPlacesLaysAGaplessWakeOfEachColourInTurn) {
  Reach(tengu::kChangingPlaces);
  constexpr double kOrbRadius = 14, kShipWidth = 4;
  std::vector<int> colours;
  bool hanging = false;
  for (int t = 0; t < 1200 && colours.size() < 2; ++t) {
    Update();
    std::vector<double> xs;
    int polarity = -1;
    bulletPool.ForEachUsed([&](const C_BulletObj& b) {
      if (b.imageId != kImgOrb || b.speed != 0 || b.fading) return;
      xs.push_back(b.x);
      polarity = b.polarity;
    });
    bool was = hanging;
    hanging = !xs.empty();
    if (!hanging || was) continue;
    SCOPED_TRACE(t);
    std::sort(xs.begin(), xs.end());
    EXPECT_LE(xs.front() - kOrbRadius, kFieldLeft);
    EXPECT_GE(xs.back() + kOrbRadius, kFieldRight);
    for (size_t k = 1; k < xs.size(); ++k) EXPECT_LT(xs[k] - xs[k - 1] - 2 * kOrbRadius, kShipWidth);
    colours.push_back(polarity);
  }
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_NE(colours[0], colours[1]);  // staying either colour meets a wake it cannot cross
}

TEST_F(TwinBosses, ASpellTakesDamageOnlyInItsWindowAndBothBodiesShowWhichItIs) {
  Reach(tengu::kPincer);
  int guarded = 0, open = 0, guardedTicks = 0;
  for (int t = 0; t < 420; ++t) {  // one round of the pincer
    int before = bossState.sharedBossHp;
    bool faded = sorel->alpha < 255;
    EXPECT_EQ(brisk->alpha, sorel->alpha);
    guardedTicks += faded ? 1 : 0;
    brisk->Damage(1, kWhite, 0);
    sorel->Damage(1, kBlack, 0);
    Update();
    (faded ? guarded : open) += before - bossState.sharedBossHp;
  }
  EXPECT_EQ(guarded, 0);
  EXPECT_GT(open, 0);
  EXPECT_GT(guardedTicks, 0);
}

TEST_F(TwinBosses, ABriskWithoutSorelSaysSoAndLeaves) {
  // Sorel's slot taken by another boss: Brisk leaves with nothing said.
  CreateBoss(0, kBossNoxa, 0, 0);
  Update();
  EXPECT_FALSE(brisk->alive);
  EXPECT_TRUE(plat::DebugHistory().empty());
  // A second body nobody leads.
  C_BossObj* alone = CreateBoss(1, kBossTengu, 0, 0);
  Update();
  EXPECT_FALSE(alone->alive);
  std::vector<std::string> lines = plat::DebugHistory();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Brisk"), std::string::npos);
}

class ChapterThree : public WorldTest {
 protected:
  // A main-story game at chapter 3, its clock moved on to `frame`.
  void Start(int frame) {
    MenuSystem.Reset();
    ResetWorld();
    plat::ClearDebugHistory();
    Settings = SettingsRecord{};
    Settings.lives = 99;
    Settings.category = 1;
    StartGame(3, false, -1, kMainStory);
    game.chapter = game.startChapter = 3;  // the story's chapter 1 skipped, as the simulator does
    stage.stageFrame = frame;
  }
  void TearDown() override { Settings = SettingsRecord{}; }
  void RunThrough(int f) {
    while (stage.stageFrame <= f) Tick();
  }
  static C_ZakoObj* InGroup(int group) {
    for (C_ZakoObj& e : zakoPool.objects)
      if (e.alive && e.group == group) return &e;
    return nullptr;
  }
  template <class Event>
  static bool Showing() {
    return currentEvent && typeid(*currentEvent) == typeid(Event);
  }
  static constexpr int kFenrikGroup = 80, kAfterGroup = 81;
};

TEST_F(ChapterThree, FairiesFillTheTimeAfterTheSecondMidBossUpTo12800) {
  struct Case {
    int killedAt;  // 0: left at the end of its grace
    int fairies;   // every 15 frames from 121 ticks after it was gone, up to 12800
  };
  const Case cases[] = {
      {11600, (12800 - (11600 + 122)) / 15},
      {12400, (12800 - (12400 + 122)) / 15},
      {12690, 0},  // gone too late for any
      {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killedAt);
    Start(11440);
    RunThrough(11460);
    C_ZakoObj* fenrik = InGroup(kFenrikGroup);
    ASSERT_NE(fenrik, nullptr);
    EXPECT_EQ(fenrik->routineNo, 53);
    EXPECT_EQ(fenrik->grace, 1410);
    EXPECT_EQ(AnimSetId(fenrik->animSet), kAnimFenrik);
    if (c.killedAt) {
      RunThrough(c.killedAt - 1);
      fenrik->hp = 0;
    }
    int spawned = 0, last = 0;
    while (stage.stageFrame <= 12900) {
      int before = stage.waves[kAfterGroup].spawnDone;
      Tick();
      if (stage.waves[kAfterGroup].spawnDone != before) {
        ++spawned;
        last = stage.stageFrame - 1;
      }
    }
    const WaveRecord& after = stage.waves[kAfterGroup];
    EXPECT_EQ(spawned, c.fairies);
    EXPECT_EQ(after.spawnTotal, c.fairies);
    if (c.fairies > 0) {
      EXPECT_EQ(after.firstFrame, c.killedAt + 122);
      EXPECT_EQ(after.interval, 15);
      EXPECT_LE(last + 15, 12800);  // none left to come at or after it
      EXPECT_GT(last + 30, 12800);  // and no room for another before it
      EXPECT_EQ(zakoState.fieldDriftY, 0.5);  // the current carries them
    } else {
      EXPECT_EQ(after.waveState, 0);
      EXPECT_EQ(zakoState.fieldDriftY, 0);
    }
    EXPECT_EQ(Settings.achievements[8], c.killedAt ? 1 : 0);
    RunThrough(13100);
    EXPECT_EQ(zakoState.fieldDriftY, 0);  // still water under the boss
    EXPECT_TRUE(plat::DebugHistory().empty());
  }
}

TEST_F(ChapterThree, PlaysItsBeatsAtTheirFrames) {
  Start(0);
  RunThrough(0);
  for (int slot : {0, 10, 11, 12, 15, 20, 27}) EXPECT_TRUE(bg3dPool.objects[size_t(slot)].alive) << slot;
  EXPECT_EQ(snd.musicNo, 3);
  RunThrough(60);
  C_ZakoObj* core = InGroup(1);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(zakoState.zakoGroupCount[1], 10);
  int members = 0;
  for (C_ZakoObj& e : zakoPool.objects) members += e.alive && Leader(e) == core ? 1 : 0;
  EXPECT_EQ(members, 9);
  RunThrough(5100);
  EXPECT_TRUE(bg3dPool.objects[30].alive);  // the waterfall and its mist
  EXPECT_TRUE(bg3dPool.objects[31].alive);
  EXPECT_EQ(camera.camTarget.framesLeft, 699);
  RunThrough(5300);
  ASSERT_TRUE(Showing<C_EventStageTitle>());
  EXPECT_EQ(static_cast<C_EventStageTitle&>(*currentEvent).length, 600);
  RunThrough(9210);
  EXPECT_EQ(camera.fogColour.framesLeft, 1999);
  RunThrough(10670);
  EXPECT_EQ(stage.waves[34].spawnTotal, 62);
  EXPECT_EQ(stage.waves[34].spawnDone, 1);
  RunThrough(11290);
  EXPECT_EQ(stage.waves[34].spawnDone, 62);
  RunThrough(12900);
  EXPECT_TRUE(Showing<C_EventWarning>());
  RunThrough(13100);
  C_BossObj* sorel = bossPool.objects[0].get();
  C_BossObj* brisk = bossPool.objects[1].get();
  ASSERT_NE(sorel, nullptr);
  ASSERT_NE(brisk, nullptr);
  EXPECT_EQ(Leader(*brisk), sorel);
  EXPECT_EQ(zakoState.fieldDriftY, 0);
  EXPECT_EQ(snd.musicNo, 7);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

TEST(ChapterThreeByTheBot, IsPlayedAtSyosinThroughEveryPhaseToItsResult) {
  // The top difficulty is the golden game; this is the other end of the scale.
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--mode 1 --chapter 3 --difficulty 0 --lives 99 --bot --frames 36000 --boss-log 30 --log " +
                       dir.path + "/run.log",
                   &out),
            0);
  std::vector<int> routines;
  std::regex line("boss 0 frame \\d+ stage \\d+ routine (\\d+) ");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    int r = std::stoi((*it)[1]);
    if (routines.empty() || routines.back() != r) routines.push_back(r);
  }
  EXPECT_EQ(routines, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("boss 1 frame \\d+ stage \\d+ routine 11 ")));  // Brisk in the bloom
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("closed chapter 3 score \\d+ result (\\d)"))) << out;
  EXPECT_GE(std::stoi(m[1]), 2);
  EXPECT_EQ(std::filesystem::file_size(dir.path + "/run.log"), 0u);
}

}  // namespace
}  // namespace qv
