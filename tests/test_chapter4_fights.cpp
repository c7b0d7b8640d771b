// Chapter 4's fights: the fire that Tobri's satellites and Gessa's castle stones catch is
// not lost (each one shot down takes a share of its boss's hit points), and Wendle's
// undeclared tricks each end at their share of her first phase or after playing twice
// through, one after another, her colour turning at each.
#include <gtest/gtest.h>

#include <cstring>

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "enemies/zako.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "world_support.h"

namespace qv {
namespace {

class ChapterFourFights : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartPlayer();
    game.lives = 99;
    game.category = kZyukuren;
  }

  // Boss `type` opened at the phase named `name`, as a practice of it opens it.
  C_BossObj* OpenAt(int type, const char* name) {
    const BossDescriptor& d = BossOf(type);
    C_BossObj* b = CreateBoss(0, type, 0, 0);
    const Phase* budget = nullptr;  // a small spell runs on the attack phase before it
    for (const Phase& p : d.phases) {
      if (p.role == PhaseRole::kAttacks) budget = &p;
      if (std::strcmp(p.name, name) != 0) continue;
      BossArrives(*b, BossTitle::kNone, 0);
      d.practiceSetUp(*b, p);
      if (p.enter) {
        p.enter(*b, p);
      } else {
        StartPhase(*b, *budget);
        b->routineNo = p.routine;
      }
      return b;
    }
    ADD_FAILURE() << name;
    return b;
  }

  // Living members of `b` running `routine`.
  static std::vector<C_ZakoObj*> Members(const C_BossObj* b, int routine) {
    std::vector<C_ZakoObj*> out;
    zakoPool.ForEachUsed([&](C_ZakoObj& e) {
      if (e.alive && !e.vanish && e.routineNo == routine && Leader(e) == b) out.push_back(&e);
    });
    return out;
  }
};

TEST_F(ChapterFourFights, AShotDownSatelliteOrStoneTakesItsShareOfItsBossesHitPoints) {
  struct Case {
    int type;
    const char* spell;
    int member;      // the routine of what is shot down
    int settle;      // ticks until the members stand
    int share;
  };
  const Case cases[] = {
      {kBossTobri, "天儀「オーラリー」", kMoveBeamSatellite, 60, 60},
      {kBossGessa, "城符「崩れぬ石城」", kMoveFormationFuse, 190, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    ResetWorld();
    StartPlayer();
    C_BossObj* b = OpenAt(c.type, c.spell);
    for (int t = 0; t < c.settle; ++t) Tick();
    std::vector<C_ZakoObj*> members = Members(b, c.member);
    ASSERT_GE(members.size(), 2u);
    // They take the player's fire now, where they would have soaked it.
    EXPECT_EQ(members[0]->invincible, 0);
    b->invincible = 0;
    int before = b->hp;
    members[0]->Damage(members[0]->hp, 1 - members[0]->polarity, 0);
    Tick();
    Tick();
    EXPECT_EQ(b->hp, before - c.share);
    EXPECT_EQ(Members(b, c.member).size(), members.size() - 1);
    // What goes on its own (a fall, a collapse) is not shot down: a tick with none lost costs
    // nothing.
    before = b->hp;
    Tick();
    EXPECT_EQ(b->hp, before);
  }
}

TEST_F(ChapterFourFights, WendlesTricksEndAtTheirShareOrTwiceThroughEachTurningHer) {
  C_BossObj* b = OpenAt(kBossWendle, "奇術「ペーパートレイル」");
  const Phase& tricks = PhaseOf(BossOf(kBossWendle).phases, 1);
  // Paper Trail runs out and hands back to the tricks, her colour turned.
  int colour = b->polarity;
  for (int t = 0; t < 400 && b->routineNo != tricks.routine; ++t) Tick();
  ASSERT_EQ(b->routineNo, tricks.routine);
  EXPECT_NE(b->polarity, colour);
  // The four undeclared tricks share what the phase takes out evenly.
  const int share = (tricks.hp - tricks.endHp) / 4;
  // Its share taken at once: the next trick starts on the next tick, turned again.
  colour = b->polarity;
  b->hp = tricks.hp - 2 * share;
  Tick();
  EXPECT_EQ(b->age, 0);
  EXPECT_NE(b->polarity, colour);
  // Left alone, a trick plays twice through its three beats, then what was left of its share
  // goes with it.
  colour = b->polarity;
  int t = 0;
  while (b->polarity == colour && t < 2000) {
    Tick();
    ++t;
  }
  EXPECT_EQ(t, 2 * 360 + 1);
  EXPECT_EQ(b->hp, tricks.hp - 3 * share);
  // The last one's share is the phase's end: the hand-over into the encore.
  b->hp = tricks.endHp + 1;
  for (int k = 0; k < 2000 && b->routineNo == tricks.routine; ++k) Tick();
  EXPECT_NE(b->routineNo, tricks.routine);
  EXPECT_EQ(b->hp, tricks.endHp);
}

}  // namespace
}  // namespace qv
