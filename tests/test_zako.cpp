// Enemies: the damage rule and its scores, death with items and effects, the group counts,
// the spawn call's messages, culling after the grace, scripted moves, invincibility and
// followers dying with their leader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "hud/hud_state.h"
#include "items/items.h"
#include "world_support.h"

namespace qv {
namespace {

// A running game with the player listed, so that ticks update the world.
class Zako : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartPlayer();
  }
  // For tests that loop over cases: score, kills and pools would otherwise carry over, so each
  // case gets the same start as SetUp gives.
  void Fresh() {
    ResetWorld();
    StartPlayer();
  }
};

C_ZakoObj& Spawn(int routine, int kind, int polarity, double x, double y, double speed = 0, double angle = 90,
                 int grace = kForever, int group = 0) {
  int slot = SpawnZako(group, {.routine = routine, .kind = kind, .polarity = polarity, .grace = grace, .x = x, .y = y,
                               .speed = speed, .angle = angle});
  EXPECT_GE(slot, 0);
  return zakoPool.objects[size_t(slot)];
}

// Matches a whole history line, not a part of one.
bool Logged(const std::string& line) {
  const auto& h = plat::DebugHistory();
  return std::find(h.begin(), h.end(), line) != h.end();
}

TEST_F(Zako, YouseiDamageScoreAndItemsFollowThePolarityRule) {
  // A 10-point Yousei: a 5-point shot of the other polarity kills it (doubled); its own
  // polarity needs 10. Items double for a kill by its own colour and again for the Kaihou.
  struct Case {
    int shotPolarity, amount, kind, items;
  };
  // From a base of 12 items, the other colour with kind 0 leaves 12, and its own colour makes 24.
  // Kind 1 doubles each of these, to 24 and 48.
  const Case cases[] = {{kBlack, 5, 0, 12}, {kWhite, 10, 0, 24}, {kBlack, 5, 1, 24}, {kWhite, 10, 1, 48}};
  for (const Case& c : cases) {
    Fresh();
    C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
    // Damage returns the kill's points, 300, and only for the hit that brings the enemy down.
    EXPECT_EQ(e.Damage(c.amount, c.shotPolarity, c.kind), 300);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(e.hit, 10);
    // The score counts damage after doubling: 5 points of the other colour pay for 10, the same
    // 100 as a plain 10.
    EXPECT_EQ(game.current.score, 10 * 10 + 300) << "10 per point of damage, then the kill";
    EXPECT_EQ(game.current.killCount, 1);
    EXPECT_EQ(hud.hpBarTarget.Get(), &e);
    // Damage only lowers the hit points; the enemy dies and drops its items in its own update.
    Tick();
    EXPECT_FALSE(e.alive);
    EXPECT_EQ(LiveCount(itemPool), c.items) << "shot polarity " << c.shotPolarity << " kind " << c.kind;
  }
}

TEST_F(Zako, TwoKillingHitsInOneFrameScoreTheKillOnce) {
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
  EXPECT_EQ(e.Damage(5, kBlack, 0), 300);
  // The enemy stays in the world until its update, so a second hit still lands and pays 100 for
  // its damage, but not another 300 for the kill.
  EXPECT_EQ(e.Damage(5, kBlack, 0), 0);
  EXPECT_EQ(e.hp, -10);
  EXPECT_EQ(game.current.score, 100 + 300 + 100);
  EXPECT_EQ(game.current.killCount, 1);
  Tick();
  EXPECT_EQ(LiveCount(itemPool), 12) << "one death, one drop";
}

TEST_F(Zako, IgnoredHitsChangeNothingAndNeverPayForAKill) {
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
  e.invincible = 5;
  // Set by hand, so no kill has been paid yet. Invincibility must turn the hit away before the hit
  // points are looked at, or this enemy would pay 300.
  e.hp = 0;  // already down this frame, before its own update
  EXPECT_EQ(e.Damage(5, kBlack, 0), 0);
  EXPECT_EQ(e.hit, 0);
  EXPECT_EQ(game.current.score, 0);
  EXPECT_EQ(game.current.killCount, 0);
}

TEST_F(Zako, InvincibilityRunsDownTwiceAFrame) {
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
  e.invincible = 10;
  // Three ticks take off 2 each: 10 - 6 leaves 4.
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(e.invincible, 4);
}

TEST_F(Zako, DeathEffectsGrowWithTheSizeClass) {
  // The flash plus 10, 20 or 50 petals by size (Kedama 1, Yousei 2, Yousei2 3).
  const std::pair<int, int> cases[] = {{3, 11}, {4, 21}, {5, 51}};
  for (auto [kind, effects] : cases) {
    Fresh();
    C_ZakoObj& e = Spawn(kMoveNone, kind, kWhite, 400, 200);
    // Going round Damage shows that death alone makes the effects.
    e.hp = 0;
    Tick();
    EXPECT_EQ(LiveCount(effectPool), effects) << "kind " << kind;
  }
}

TEST_F(Zako, EveryEndLowersTheGroupCountOnceAndNeverBelowZero) {
  enum End { kKilled, kLeft, kVanished, kKilledOffField };
  for (End end : {kKilled, kLeft, kVanished, kKilledOffField}) {
    Fresh();
    // kKilledOffField is both dead and outside in the same update, two reasons to end that must
    // still lower the count only once.
    bool off = end == kLeft || end == kKilledOffField;
    C_ZakoObj& a = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200, 0, 90, 0, 7);
    C_ZakoObj& b = Spawn(kMoveNone, kAnimYousei, kWhite, 300, 200, 0, 90, 0, 7);
    EXPECT_EQ(zakoState.zakoGroupCount[7], 2);
    auto finish = [&](C_ZakoObj& e) {
      if (off) e.y = -100;
      if (end == kKilled || end == kKilledOffField) e.hp = 0;
      if (end == kVanished) e.vanish = true;
    };
    Tick();  // age 0 is within a grace of 0
    finish(a);
    Tick();
    EXPECT_FALSE(a.alive) << "end " << end;
    EXPECT_EQ(zakoState.zakoGroupCount[7], 1) << "end " << end;
    // Zeroed while b still lives, so b's end would take the count to -1 if nothing held it at
    // zero.
    zakoState.zakoGroupCount[7] = 0;
    finish(b);
    Tick();
    EXPECT_FALSE(b.alive);
    EXPECT_EQ(zakoState.zakoGroupCount[7], 0) << "end " << end;
  }
}

TEST_F(Zako, SpawnReportsBadRoutinesAndGroups) {
  // No routine has this number. The spawn still succeeds, with a message, and falls back to
  // kMoveDrift.
  C_ZakoObj& e = Spawn(120, kAnimYousei, kWhite, 400, 200);
  EXPECT_TRUE(Logged("Move指定丢失"));
  EXPECT_EQ(e.routineNo, kMoveDrift);
  Tick();
  // The value differs from run to run of the routine, so only its range is checked.
  EXPECT_GE(e.workInt, 30) << "routine 0 ran its first frame";
  EXPECT_LE(e.workInt, 90);
  EXPECT_FALSE(e.noContact);

  // Cleared so that the count below covers the second spawn alone.
  plat::ClearDebugHistory();
  C_ZakoObj& f = Spawn(kMoveNone, kAnimYousei, kWhite, 300, 200, 0, 90, kForever, 100);
  EXPECT_TRUE(Logged("ZAKO ランクオーバー"));
  // The group number is kept as given even though it was reported as out of range.
  EXPECT_EQ(f.group, 100);
  EXPECT_EQ(plat::DebugHistory().size(), 1u);
}

TEST_F(Zako, KindDefaultsAndQuadrants) {
  C_ZakoObj& kedama = Spawn(kMoveNone, kAnimKedama, kBlack, 300, 200);
  EXPECT_EQ(kedama.hp, 2);
  EXPECT_EQ(kedama.itemCount, 6);
  EXPECT_EQ(kedama.hitW, 18);
  EXPECT_EQ(kedama.spin, 2);
  // Quadrants come from the spawn point: upper left is 1, and lower right, as for the emitter
  // below, is 4.
  EXPECT_EQ(kedama.spawnQuadrant, 1);
  C_ZakoObj& emitter = Spawn(kMoveNone, kAnimNone, kBlack, 500, 400);
  EXPECT_EQ(emitter.hitW, 0);
  // Without a picture or a hit box it only serves to emit, so it can be neither hit nor targeted.
  EXPECT_EQ(emitter.invincible, kInvincibleForGood);
  EXPECT_TRUE(emitter.untargetable && emitter.eraseBullets);
  EXPECT_EQ(emitter.animSet, nullptr);
  EXPECT_EQ(emitter.spawnQuadrant, 4);
  C_ZakoObj& tree = Spawn(kMoveNone, kAnimTree, kWhite, 400, 100);
  EXPECT_EQ(tree.hitH, 25);
  EXPECT_EQ(tree.invincible, kInvincibleForGood);
}

TEST_F(Zako, ANumberWithoutARoutineDriftsUntouchableAndLeavesAfterItsGrace) {
  // Spawned above the field with grace 120: kept for 120 frames, gone on the next one,
  // without score or items.
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, -50, 0.5, -90, 120, 3);
  // The first tick runs at age 0, so 121 ticks cover ages 0 to 120, all within the grace. The next
  // runs at age 121 and removes it.
  for (int i = 0; i < 121; ++i) Tick();
  EXPECT_TRUE(e.alive);
  EXPECT_TRUE(e.noContact);
  // It moves on every tick, the first included: -50 - 60.5 = -110.5.
  EXPECT_NEAR(e.y, -50 - 0.5 * 121, 1e-6);
  Tick();
  EXPECT_FALSE(e.alive);
  EXPECT_EQ(zakoState.zakoGroupCount[3], 0);
  EXPECT_EQ(game.current.score, 0);
  EXPECT_EQ(LiveCount(itemPool), 0);
  EXPECT_EQ(LiveCount(effectPool), 0);
}

TEST_F(Zako, AFullPoolRefusesTheSpawn) {
  FillPool(zakoPool);
  EXPECT_EQ(SpawnZako(5, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = 400, .y = 200,
                          .angle = 90}), -1);
  EXPECT_EQ(zakoState.zakoGroupCount[5], 0);
}

TEST_F(Zako, MoveToPassesTheTargetOnTimeAndGoesOn) {
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 100);
  // 60 across and 90 down in 30 ticks average 2 and 3 a tick. Nothing stops the enemy there, so
  // tick 31 carries it past.
  e.MoveTo(30, 460, 190);
  for (int i = 0; i < 30; ++i) Tick();
  EXPECT_NEAR(e.x, 460, 1e-9);
  EXPECT_NEAR(e.y, 190, 1e-9);
  Tick();
  EXPECT_GT(e.x, 460);
}

TEST_F(Zako, EaseToCoversMostOfTheWayEarlyAndStopsOnTheTarget) {
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 100);
  EaseTo(e, 460, 190, 40);
  for (int i = 0; i < 10; ++i) Tick();
  // At 10 of 40 ticks t is 0.25, and 1 - 0.75^7 is about 0.87, or 52 of the 60 pixels; an even
  // pace would give 15.
  EXPECT_GT(e.x - 400, 0.8 * 60) << "1 - (1 - t)^7 at a quarter of the time";
  for (int i = 0; i < 30; ++i) Tick();
  // Compared exactly: the last step lands on the target itself, without rounding left over.
  EXPECT_EQ(e.x, 460);
  EXPECT_EQ(e.y, 190);
  EXPECT_EQ(e.moveLeft, 0);
  Tick();
  EXPECT_EQ(e.x, 460) << "stopped";
}

TEST_F(Zako, WanderTargetStaysInsideItsBand) {
  // Towards the player unless that leaves x 260..540; up or down unless outside 75..limit.
  C_ZakoObj& e = Spawn(kMoveNone, kAnimYousei, kWhite, 530, 80);
  player.x = 600;
  // The target is partly random, so the limits are tried on many draws.
  for (int i = 0; i < 50; ++i) {
    FieldPoint p = WanderTarget(e, 175);
    EXPECT_LT(p.x, 530) << "would pass 540: turns back";
    EXPECT_GE(p.x, 430);
    // At y 80 the enemy is inside the band and may go either way by up to 50, hence 30 to 130.
    EXPECT_GE(p.y, 30);
    EXPECT_LE(p.y, 130);
  }
}

TEST_F(Zako, FollowersDieWithTheirLeaderInTheSameFrame) {
  C_ZakoObj& leader = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
  int slot = SpawnZako(0, {.routine = kMoveFormation, .kind = kAnimNone, .polarity = kWhite, .grace = kForever,
                           .x = 420, .y = 200, .angle = 90});  // a formation member
  C_ZakoObj& member = zakoPool.objects[size_t(slot)];
  LinkToLeader(slot, &leader);
  leader.linkValue = 7;
  Tick();
  ASSERT_TRUE(member.alive);
  leader.Damage(5, kBlack, 0);
  Tick();
  EXPECT_FALSE(leader.alive);
  EXPECT_FALSE(member.alive);
  EXPECT_EQ(member.lastHitPolarity, kBlack);
  EXPECT_EQ(member.linkValue, 7);
  EXPECT_EQ(game.current.killCount, 2);
  EXPECT_EQ(LiveCount(itemPool), 12 + 10);
  EXPECT_TRUE(member.leaders.empty()) << "unlinked at death";
}

TEST_F(Zako, ALeaderWhoseSlotIsReusedReadsAsGone) {
  C_ZakoObj& leader = Spawn(kMoveNone, kAnimYousei, kWhite, 400, 200);
  C_ZakoObj& follower = Spawn(kMoveNone, kAnimKedama, kWhite, 420, 200);
  LinkToLeader(follower.index, &leader);
  // Ends the leader without a kill. The slot still holds that same life, so the link can still be
  // read.
  leader.alive = false;  // left the field
  Tick();
  EXPECT_EQ(Leader(follower), &leader) << "dead, but still that life";
  // Makes the next spawn take the leader's slot. The address then holds a different, living enemy,
  // which the link must not mistake for the old leader.
  zakoPool.cursor = leader.index;
  Spawn(kMoveNone, kAnimYousei2, kBlack, 300, 300);
  EXPECT_EQ(Leader(follower), nullptr);
  // A leader that cannot be read any more gives no death to follow, so the follower lives on.
  EXPECT_FALSE(FollowLeaderDeath(follower));
}

}  // namespace
}  // namespace qv
