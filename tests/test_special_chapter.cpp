// The special chapter's boss: her passing appearances, her damage, her farewell's movements
// and her leaving into the special ending.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/cali/cali.h"
#include "bosses/cali/cali_attacks.h"
#include "bosses/cali/cali_farewell.h"
#include "enemies/zako.h"
#include "enemies/zako_moves.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "world_support.h"

namespace qv {
namespace {

// Puts a running game into the special chapter with default settings. Achievements are written to
// the global Settings, so it is reset both before and after each test; otherwise one test's
// encounter would show up in the next.
class SpecialChapter : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    StartPlayer();
    game.gameKind = kSpecialChapter;
    game.category = kTokubetu;
    game.chapter = kChapterSpecial;
  }
  void TearDown() override { Settings = SettingsRecord{}; }

  // `start` picks the routine the boss begins in, so a test can go straight to a phase. `pass` is
  // set after creation and so first counts in her next Update.
  C_CaliObj& Create(int start, int pass = 0) {
    CreateBoss(0, kBossCali, 0, start);
    C_CaliObj* cali = CaliIn(0);
    EXPECT_NE(cali, nullptr);
    cali->pass = pass;
    return *cali;
  }
};

// The chapter's cores fire at the ship, but never from within 60 px of it: a bullet born
// there cannot be dodged. A core further off fires as before.
TEST_F(SpecialChapter, NoCoreFiresWithin60PxOfTheShip) {
  struct Case {
    const char* what;
    int routine;
    double x, y, speed;
    bool fires;  // bullets are born, all further than 60 px off
  };
  const Case cases[] = {
      {"a dashing core through the ship", kMoveDashingCore, 400, 150, 0, true},
      {"a streaming core beside the ship", kMoveLeafCore, 430, 430, 0, false},
      {"a streaming core far off", kMoveLeafCore, 400, 250, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    StartPlayer();
    player.x = 400;
    player.y = 450;
    player.polarity = kWhite;
    ASSERT_GE(SpawnZako(0, {.routine = c.routine, .kind = kAnimSakuraCore, .polarity = kBlack, .grace = 400, .x = c.x,
                            .y = c.y, .speed = c.speed, .angle = 90}),
              0);
    std::vector<uint32_t> tickets(size_t(C_Bullet::capacity), 0);
    int born = 0, bornNear = 0;
    for (int t = 0; t < 240; ++t) {
      player.invincible = 2;
      player.x = 400;
      player.y = 450;
      Tick();
      for (int k = 0; k < C_Bullet::capacity; ++k) {
        const C_BulletObj& b = bulletPool.objects[size_t(k)];
        if (!b.alive || b.listTicket == tickets[size_t(k)]) continue;
        tickets[size_t(k)] = b.listTicket;
        born += 1;
        double dx = b.x - player.x, dy = b.y - player.y;
        if (dx * dx + dy * dy < 60 * 60) bornNear += 1;
      }
    }
    EXPECT_EQ(bornNear, 0);
    EXPECT_EQ(born > 0, c.fires);
  }
}

TEST_F(SpecialChapter, APassingAppearanceLeavesAfter700TicksWithoutAFight) {
  for (int pass : {0, 1}) {
    SCOPED_TRACE(pass);
    C_CaliObj& b = Create(0, pass);
    // She must be alive before each of the 700 updates and gone after the loop, so the last
    // update, and no earlier one, removes her.
    for (int t = 0; t < 700; ++t) {
      ASSERT_TRUE(b.alive) << t;
      EXPECT_EQ(b.Damage(5, kWhite, 0), 0);
      b.Update();
      EXPECT_TRUE(b.noContact) << t;
      EXPECT_EQ(b.routineNo, 0);
    }
    EXPECT_FALSE(b.alive);
    EXPECT_EQ(b.hp, 3600);  // never hurt: invincible the whole time
    EXPECT_FALSE(game.bossBeaten);
    EXPECT_EQ(transition.pendingKind, kNoTransition);
    EXPECT_EQ(Settings.achievements[21], 0);  // no encounter yet
  }
}

TEST_F(SpecialChapter, ColourCannotOutDamageHer) {
  C_CaliObj& b = Create(2);
  b.invincible = 0;
  b.hp = 1000;
  b.Damage(10, kBlack, 0);  // her own colour
  EXPECT_EQ(b.hp, 990);
  // An ordinary enemy takes double from the other colour; she loses 10 either way, 990 to 980.
  b.Damage(10, kWhite, 0);  // the other: not doubled
  EXPECT_EQ(b.hp, 980);
  EXPECT_EQ(b.lastHitPolarity, kWhite);
  EXPECT_EQ(game.current.killCount, 0);
  b.invincible = 5;
  b.Damage(10, kWhite, 0);
  EXPECT_EQ(b.hp, 980);
}

TEST_F(SpecialChapter, HerFightIsMetThenEachPhaseHandsOverOnItsHitPoints) {
  C_CaliObj& b = Create(1);
  b.Update();
  EXPECT_EQ(Settings.achievements[21], 1);  // the encounter
  while (b.routineNo == 1) b.Update();
  EXPECT_EQ(b.routineNo, 2);
  EXPECT_EQ(b.hp, 1080);
  EXPECT_EQ(bossState.bossTimer, 3600);
  for (int next : {3, 4, 5}) {
    // Emptying the hit points directly bypasses Damage, and the hand-over happens even though the
    // phase before it opened with invincibility.
    b.hp = 0;
    b.Update();
    EXPECT_EQ(b.routineNo, next);
    EXPECT_GT(b.invincible, 0);  // a breath opens each phase
  }
  EXPECT_EQ(b.hp, 2160);
  EXPECT_EQ(bossState.bossTimer, 5940);
}

// In Mirror Volley she moves to her next post while her aimed burst plays and holds it from
// then to the cycle's end, through her columns; her posts lie near enough to the centre that
// a ship following under her is there before her fences fall.
TEST_F(SpecialChapter, MirrorVolleyHoldsHerPostFromTheEndOfHerAimedBurstThroughHerColumns) {
  constexpr int kCycle = 180, kAimedBurst = 60, kCycles = 4;
  constexpr double kCentre = 400, kFarthestPost = 70;
  C_CaliObj& b = Create(2);
  bossState.bossTimer = 3600;  // held: the phase never runs out here
  std::vector<double> xs;
  while (int(xs.size()) < kCycles * kCycle) {
    bool attacking = b.age >= cali::kBreathTicks;
    b.Update();
    ASSERT_EQ(b.routineNo, 2);
    if (attacking) xs.push_back(b.x);
  }
  for (int k = 0; k < kCycles; ++k) {
    SCOPED_TRACE(k);
    double post = xs[size_t(k * kCycle + kAimedBurst)];
    EXPECT_LE(std::fabs(post - kCentre), kFarthestPost);
    for (int c = kAimedBurst; c < kCycle; ++c) EXPECT_EQ(xs[size_t(k * kCycle + c)], post) << c;
    if (k > 0) {
      EXPECT_NE(post, xs[size_t((k - 1) * kCycle + kAimedBurst)]);  // she strafes
    }
  }
}

TEST_F(SpecialChapter, TheFarewellGoesOneMovementAtATimeHoweverHardTheHit) {
  EXPECT_EQ(cali::MovementAt(2160), cali::kRings);
  EXPECT_EQ(cali::MovementAt(1440), cali::kStrings);
  EXPECT_EQ(cali::MovementAt(1), cali::kEverywhere);
  C_CaliObj& b = Create(5);
  b.invincible = 0;
  b.hp = 2160;
  bossState.bossTimer = 5940;
  b.Update();
  b.hp = 700;  // a release that would skip a movement
  b.Update();
  EXPECT_EQ(b.movement, cali::kStrings);
  EXPECT_EQ(b.hp, 1440);
  EXPECT_GT(b.invincible, 0);
}

TEST_F(SpecialChapter, SheLeavesIntoTheSpecialEnding) {
  C_CaliObj& b = Create(5);
  b.invincible = 0;
  b.hp = 0;
  bossState.bossTimer = 600;
  // The first update only changes the routine; the rewards come with the second.
  b.Update();
  ASSERT_EQ(b.routineNo, 6);
  b.Update();
  EXPECT_TRUE(game.bossBeaten);
  // The 600 ticks left on the boss timer are counted as 10 seconds, at 60 ticks each.
  EXPECT_EQ(game.remainingTimeTotal, 10);
  EXPECT_EQ(Settings.achievements[22], 1);
  EXPECT_EQ(player.chapterCleared, 1);
  while (b.alive && transition.pendingKind == kNoTransition) b.Update();
  // The loop also ends if she goes without asking for a transition, and then this check fails.
  EXPECT_EQ(transition.pendingKind, kToExEnding);
  EXPECT_EQ(transition.pendingDelay, 150);
  EXPECT_EQ(transition.fadeState, kScreenFadingOut);
}

}  // namespace
}  // namespace qv
