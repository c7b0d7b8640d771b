// Chapter 2: the field drift's schedule as the game tick runs the chapter, and the chapter's
// boss Pelma: her passes of doll cycles and the small spells between them, a small spell cut
// short by the end of the phase, and the spell that runs on what is left of the timer.
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/pelma/pelma.h"
#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "persist/settings.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "scenery/bg3d.h"
#include "stage/event_classes.h"
#include "world/stage_state.h"
#include "world_support.h"

namespace qv {
namespace {

// ---- the drift -----------------------------------------------------------------------------

class ChapterTwo : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    Settings.lives = 99;
    Settings.practiceChapter = 2;
    StartGame(2, false, -1, kPractice);
    while (stage.stageFrame <= 0) Tick();  // the scenery is placed at frame 0
  }
  void TearDown() override { Settings = SettingsRecord{}; }
};

TEST_F(ChapterTwo, TheDriftCarriesBulletsAndEnemiesOnItsSchedule) {
  struct Case {
    int frame;
    double dx, dy;    // what a still bullet and a still enemy move in that tick
    float groundX, groundZ;
  };
  // The drift is a pixel a tick along the angle the schedule names, in the game's radians.
  const Case cases[] = {
      {2649, 0, 0, 0, 0},
      {2650, std::cos(1.57075), std::sin(1.57075), 0, -0.2f},  // down
      {6660, 0, 0, 0, 0},
      {8200, std::cos(3.1415), std::sin(3.1415), -0.19f, 0},  // left
      {10010, 0, 0, 0, 0},
      {10760, std::cos(-1.57075), std::sin(-1.57075), 0, 0.195f},  // up
      {13320, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    stage.stageFrame = c.frame;
    const double x0 = 300, y0 = 250;
    int b = FireBullet({.kind = kImgBulletM, .x = x0, .y = y0, .angle = 90, .polarity = kWhite, .grace = 30,
                        .fadeIn = 15});
    int e = SpawnZako(0, {.routine = kMoveNone, .kind = kAnimKedama, .polarity = kWhite, .grace = 100, .x = x0, .y = y0,
                          .angle = 90});
    Tick();
    const C_BulletObj& bullet = bulletPool.objects[size_t(b)];
    const C_ZakoObj& enemy = zakoPool.objects[size_t(e)];
    EXPECT_NEAR(bullet.x - x0, c.dx, 1e-12) << c.frame;
    EXPECT_NEAR(bullet.y - y0, c.dy, 1e-12) << c.frame;
    EXPECT_NEAR(enemy.x - x0, c.dx, 1e-12) << c.frame;
    EXPECT_NEAR(enemy.y - y0, c.dy, 1e-12) << c.frame;
    for (int slot : {10, 11}) {  // the forest and its floor move the same way
      const C_BGObj_3D& ground = bg3dPool.objects[size_t(slot)];
      EXPECT_EQ(ground.vel[0], c.groundX) << c.frame << " slot " << slot;
      EXPECT_EQ(ground.vel[2], c.groundZ) << c.frame << " slot " << slot;
    }
    bulletPool.objects[size_t(b)].alive = false;
    zakoPool.objects[size_t(e)].vanish = true;
  }
}

// The trees the drift carries are drawn under the ship, which never vanishes under them.
TEST_F(ChapterTwo, TreesAreDrawnUnderTheShip) {
  for (int kind : {kAnimTree, kAnimTree2}) {
    int e = SpawnZako(0, {.routine = kMoveScenery, .kind = kind, .polarity = kWhite, .grace = 100, .x = 300, .y = 250,
                          .angle = 90});
    ASSERT_GE(e, 0);
    Tick();
    EXPECT_LT(zakoPool.objects[size_t(e)].layer, player.layer) << kind;
  }
}

// Every band of the forest map leaves the ship a lane of 20 px along the walls its drift
// runs along, so a ship waiting in a corner is never shut in by a crown or a turret.
TEST_F(ChapterTwo, TheForestMapLeavesALaneAlongTheWalls) {
  enum Across { kAcrossX, kAcrossY };
  struct Band {
    int frame;
    Across across;
  };
  const Band bands[] = {{2650, kAcrossX}, {3250, kAcrossX}, {3850, kAcrossX},  {4450, kAcrossX}, {5050, kAcrossX},
                        {5650, kAcrossX}, {6150, kAcrossX}, {8200, kAcrossY},  {8800, kAcrossY}, {9400, kAcrossY},
                        {10760, kAcrossX}, {11360, kAcrossX}, {11960, kAcrossX}};
  // The drift's angles are a hair off the axes, so the bodies creep across by a tick's worth.
  const double shipMargin = 16, lane = 20, kDriftSlack = 0.01;
  const std::vector<int> mapRoutines = {kMoveScenery, kMoveAimedTurret, kMoveForwardTurret, kMoveFanTurret};
  for (const Band& band : bands) {
    for (C_ZakoObj& e : zakoPool.objects) e.alive = false;
    stage.stageFrame = band.frame;
    Tick();
    Tick();  // a turret's aura, its full size, shows on its first tick
    int bodies = 0;
    for (const C_ZakoObj& e : zakoPool.objects) {
      if (!e.alive || std::ranges::find(mapRoutines, e.routineNo) == mapRoutines.end()) continue;
      bodies += 1;
      double reach = std::max(e.hitW, e.hitH) + player.hitW;
      double at = band.across == kAcrossX ? e.x : e.y;
      double low = (band.across == kAcrossX ? kFieldLeft : kFieldTop) + shipMargin + lane;
      double high = (band.across == kAcrossX ? kFieldRight : kFieldBottom) - shipMargin - lane;
      EXPECT_GE(at - reach, low - kDriftSlack) << band.frame << " routine " << e.routineNo;
      EXPECT_LE(at + reach, high + kDriftSlack) << band.frame << " routine " << e.routineNo;
    }
    EXPECT_GT(bodies, 0) << band.frame;
  }
}

// ---- Pelma ---------------------------------------------------------------------------------

enum PelmaRoutine : int { kCycles = 1, kSmallSpell = 2, kIntoTheSpell = 3, kSpell = 4, kDefeat = 5 };
constexpr int kEntranceTicks = 241, kFlightTicks = 461;

class Pelma : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartPlayer();
    game.gameKind = kPractice;
    game.chapter = 0;  // no stage script runs beside her
    game.category = 1;
    boss = CreateBoss(0, kBossPelma, 0, 0);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // Her dolls of the cycle routine alive now.
  std::vector<const C_ZakoObj*> CycleDolls() const {
    std::vector<const C_ZakoObj*> dolls;
    for (const C_ZakoObj& e : zakoPool.objects)
      if (e.alive && e.routineNo == kMoveDollCycle) dolls.push_back(&e);
    return dolls;
  }
  const C_EventSpell* Spell() const { return dynamic_cast<const C_EventSpell*>(currentEvent.get()); }

  C_BossObj* boss = nullptr;
};

TEST_F(Pelma, SendsFivePassesOfDollsWithTheSmallSpellsBetweenInTheirOrder) {
  struct Doll {
    int grace, param, polarity;
    double postX;
  };
  // Per pass: the five cycles' dolls. Her colour flips after every small spell, and from the
  // third pass on a Black Pelma sends the pattern the other way round.
  const double posts[5] = {400, 475, 325, 550, 250};
  const int pattern[5] = {kWhite, kBlack, kWhite, kBlack, kWhite};
  Ticks(kEntranceTicks);
  ASSERT_EQ(boss->routineNo, kCycles);
  EXPECT_EQ(boss->hp, 2880);
  EXPECT_EQ(bossState.bossTimer, 6060 - 1);  // set on the entrance's last tick, which counts
  std::vector<int> spells;
  for (int pass = 0; pass < 4; ++pass) {
    int bossColour = boss->polarity;
    for (int k = 0; k < 5; ++k) {
      ASSERT_EQ(boss->routineNo, kCycles) << pass << "/" << k;
      EXPECT_EQ(boss->age, 0);
      int before = int(CycleDolls().size());
      Tick();
      std::vector<const C_ZakoObj*> dolls = CycleDolls();
      ASSERT_EQ(int(dolls.size()), before + 1) << pass << "/" << k;
      const C_ZakoObj* d = nullptr;
      for (const C_ZakoObj* e : dolls) d = !d || e->age < d->age ? e : d;
      Doll want{pass == 0 ? 300 : 600 - 120 * k, pass == 1 ? 1 : 0,
                pass >= 2 && bossColour == kBlack ? 1 - pattern[k] : pattern[k], posts[k]};
      EXPECT_EQ(d->grace, want.grace) << pass << "/" << k;
      EXPECT_EQ(d->moveParam, want.param) << pass << "/" << k;
      EXPECT_EQ(d->polarity, want.polarity) << pass << "/" << k;
      EXPECT_EQ(d->speed, want.postX) << pass << "/" << k;  // the post it eases out to
      Ticks(120);
    }
    // Each small spell runs in a routine of its own, the one its row names.
    ASSERT_EQ(PhaseOf(kPelmaBoss.phases, boss->routineNo).role, PhaseRole::kSmallSpell) << pass;
    Tick();
    ASSERT_NE(Spell(), nullptr);
    EXPECT_EQ(PhaseOf(kPelmaBoss.phases, boss->routineNo).spell, Spell()->spellNo);
    spells.push_back(Spell()->spellNo);
    Ticks(29);
    EXPECT_EQ(boss->moveParam, 0);  // the dolls are re-programmed at 30
    Tick();
    EXPECT_EQ(boss->moveParam, spells.back() + 1);
    Ticks(210);
    EXPECT_EQ(boss->routineNo, kCycles);
    EXPECT_EQ(boss->moveParam, 0);
    EXPECT_EQ(boss->polarity, 1 - bossColour);
  }
  EXPECT_EQ(spells[0], 0);
  EXPECT_EQ(spells[1], 1);
  EXPECT_EQ(spells[2], 2);
  EXPECT_GE(spells[3], 0);  // at random from then on
  EXPECT_LE(spells[3], 2);
}

TEST_F(Pelma, OnlyHerHitPointsCutASmallSpellShortAndThenOnTheSameTick) {
  Ticks(kEntranceTicks);
  boss->routineNo = kSmallSpell;
  boss->age = 0;
  Ticks(100);
  ASSERT_NE(Spell(), nullptr);
  EXPECT_EQ(boss->moveParam, 1);
  // The phase's time has run out, but a small spell is never timed out ...
  bossState.bossTimer = 20 * 60;
  Tick();
  EXPECT_EQ(boss->routineNo, kSmallSpell);
  EXPECT_EQ(boss->age, 101);
  // ... while hit points at the threshold end it at once.
  boss->hp = 1000;
  Tick();
  EXPECT_EQ(boss->routineNo, kIntoTheSpell);
  EXPECT_EQ(boss->hp, 1080);  // damage beyond the threshold is lost
  EXPECT_EQ(boss->moveParam, 0);
  EXPECT_TRUE(Spell()->finishing);
  EXPECT_GT(boss->invincible, 0);
  Tick();
  EXPECT_TRUE(CycleDolls().empty());  // her dolls go with the phase
}

TEST_F(Pelma, TheSpellRunsOnWhatIsLeftOfTheTimerSoAFastFirstPhaseGivesALongSpell) {
  struct Case {
    const char* what;
    int timerAtEnd, hpAtEnd;
  };
  const Case cases[] = {
      {"beaten fast", 5000, 1000},
      {"timed out at 30 seconds", 30 * 60 + 59, 2000},
  };
  for (const Case& c : cases) {
    ResetWorld();
    SetUp();
    Ticks(kEntranceTicks);
    boss->hp = c.hpAtEnd;
    bossState.bossTimer = c.timerAtEnd;
    Tick();
    ASSERT_EQ(boss->routineNo, kIntoTheSpell) << c.what;
    boss->invincible = 0;
    Ticks(kFlightTicks);
    ASSERT_EQ(boss->routineNo, kSpell) << c.what;
    // The timer ran on through the flight; the spell starts with what is left.
    int left = c.timerAtEnd - 1 - kFlightTicks;
    EXPECT_EQ(bossState.bossTimer, left) << c.what;
    EXPECT_EQ(boss->hp, 1080);
    // It lasts until the timer shows 0 seconds.
    int spellTicks = 0;
    while (boss->routineNo == kSpell && spellTicks < 10000) {
      Tick();
      spellTicks += 1;
    }
    EXPECT_EQ(boss->routineNo, kDefeat) << c.what;
    EXPECT_EQ(spellTicks, left - 59 + 1) << c.what;
  }
}

TEST_F(Pelma, ReturnsForHerBloomUnderItsOwnNameAndSendsEachCycleItsFormation) {
  constexpr int kBonusEntrance = 6, kBloom = 7;
  Ticks(kEntranceTicks);
  boss->routineNo = kBonusEntrance;
  boss->age = 0;
  boss->polarity = kBlack;
  Ticks(271);
  ASSERT_EQ(boss->routineNo, kBloom);
  ASSERT_NE(Spell(), nullptr);
  EXPECT_EQ(Spell()->titleNo, 2);
  EXPECT_EQ(Spell()->spellNo, 4);  // the bloom's own name, not a small spell's
  EXPECT_EQ(boss->hp, 360);
  EXPECT_EQ(bossState.bossTimer, 1800 - 1);
  EXPECT_TRUE(boss->eraseBullets);
  EXPECT_EQ(boss->polarity, kWhite);
  EXPECT_EQ(player.missFree, 1);
  // Each refill sends the next programme's formation, the first dolls at once.
  for (int cycle = 1; cycle <= 2; ++cycle) {
    boss->hp = 0;
    Tick();
    EXPECT_EQ(boss->bonusCycles, cycle);
    int sent = 0;
    for (const C_ZakoObj& e : zakoPool.objects)
      if (e.alive && e.routineNo == kMoveDollSpiralAway && e.age <= 1) sent += e.moveParam == cycle ? 1 : 100;
    EXPECT_GT(sent, 0) << cycle;
    EXPECT_LT(sent, 100) << cycle;  // and only that programme's
  }
}

}  // namespace
}  // namespace qv
