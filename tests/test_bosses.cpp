// The boss framework: the factory, damage, scripted moves, the phase protocol, the common
// defeat and bonus phase, and the spell background.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <typeinfo>

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_list.h"
#include "persist/settings.h"
#include "scenery/spell_back.h"
#include "stage/event_classes.h"
#include "world_support.h"

namespace qv {
namespace {

// Gives the tests two bosses in slot 0: one from the factory with its entrance state overridden,
// and one built by hand with no routine to run. Tests either call a boss's methods directly, which
// leaves the frame unfinished, or go through ObjList_Update for a whole frame.
class Bosses : public WorldTest {
 protected:
  // A boss of `type` in slot 0, out of its entrance and open to damage.
  C_BossObj& Open(int type = kBossPelma) {
    C_BossObj* b = CreateBoss(0, type, 5, 0);
    EXPECT_NE(b, nullptr);
    // The factory leaves most types at 0 hit points and 99999 invincibility, so without these
    // lines Damage would be refused.
    b->invincible = 0;
    b->noContact = false;
    b->hp = 1000;
    return *b;
  }
  // A boss whose routines do nothing: the framework's own update alone.
  C_BossObj& Bare() {
    auto owned = std::make_unique<C_BossObj>();
    // The pool takes ownership here. The raw pointer is good only until slot 0 is filled again or
    // emptied.
    C_BossObj* b = bossPool.Place(0, std::move(owned));
    b->alive = true;
    b->routineNo = -1;
    b->polarity = kWhite;
    b->hp = 1000;
    // ObjList_Update reaches objects through the list, so a boss placed by hand has to be pushed
    // too.
    ObjList_Push(b);
    return *b;
  }
};

TEST_F(Bosses, TheFactorySetsUpEachTypeAsItsTableSays) {
  struct Case {
    int type, slot, start;
    double x, y;
    int polarity, hp, invincible, routine;
    bool noContact;
  };
  const Case cases[] = {
      {kBossNoxa, 0, 0, 400, 150, kBlack, 0, 99999, 0, true},
      {kBossPelma, 1, 0, 400, 150, kWhite, 0, 99999, 0, false},
      {kBossTengu, 0, 0, 400, 300, kWhite, 0, 99999, 0, false},
      {kBossTengu, 1, 0, 400, 300, kBlack, 0, 99999, 0, false},  // the second body
      {kBossTobri, 0, 1, 400, 0, kBlack, 0, 99999, 10, false},   // the combined fight
      {kBossGessa, 0, 0, 400, 0, kWhite, 0, 99999, 0, false},
      {kBossDravel, 2, 0, 400, 0, kBlack, 0, 99999, 0, false},
      {kBossCali, 0, 3, 400, 150, kBlack, 3600, 99999, 3, true},  // start routine from the argument
      {kBossSiyoku, 0, 0, 400, 100, kBlack, 0, 0, 0, true},
      {kBossKaihou, 0, 0, 400, 0, kWhite, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Several rows reuse slot 0, so b is read only until the next row creates its boss.
    C_BossObj* b = CreateBoss(c.slot, c.type, 7, c.start);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, c.x);
    EXPECT_EQ(b->y, c.y);
    EXPECT_EQ(b->polarity, c.polarity);
    EXPECT_EQ(b->hp, c.hp);
    EXPECT_EQ(b->invincible, c.invincible);
    EXPECT_EQ(b->routineNo, c.routine);
    EXPECT_EQ(b->noContact, c.noContact);
    EXPECT_EQ(b->layer, 4);
    EXPECT_EQ(b->group, 7);
  }
  EXPECT_EQ(CreateBoss(0, kBossNoxa, 7, 0)->scale, 0.5);
  EXPECT_EQ(CreateBoss(0, kBossSiyoku, 7, 0)->hitW, 20);
  EXPECT_EQ(CreateBoss(0, kBossDravel, 7, 0)->hitW, 0);
}

// What the factory, the cards and the gallery read from the registry must hold together: a
// boss made where its descriptor says, of a class of its own, with a phase table whose rows
// are told apart by routine, role and spell and whose rows give the shared runners what they
// call, and no achievement given by two bosses.
TEST_F(Bosses, EveryRegisteredBossIsMadeAsItsDescriptorSays) {
  std::set<std::string> classes;
  std::set<AchievementId> given;
  for (int type = 0; type < kBossTypes; ++type) {
    const BossDescriptor& d = BossOf(type);
    SCOPED_TRACE(d.name);
    C_BossObj* b = CreateBoss(0, type, 7, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, d.x);
    EXPECT_EQ(b->y, d.y);
    EXPECT_EQ(b->polarity, d.polarity);
    EXPECT_EQ(b->noContact, d.noContact);
    EXPECT_EQ(b->animSet != nullptr, d.body != kAnimNone);
    EXPECT_TRUE(classes.insert(typeid(*b).name()).second) << "a class of its own";
    EXPECT_FALSE(d.phases.empty());
    std::set<std::tuple<int, PhaseRole, int>> rows;
    for (const Phase& p : d.phases) {
      SCOPED_TRACE(p.name);
      EXPECT_TRUE(rows.insert({p.routine, p.role, p.spell}).second);
      // The shared runners call what the row names.
      if (p.step == SpellStep || p.step == SmallSpellStep) {
        EXPECT_NE(p.attack, nullptr);
        EXPECT_NE(p.ends, nullptr);
      }
      if (p.step == SmallSpellStep) {
        EXPECT_GT(p.ticks, 0);
        EXPECT_NE(p.next, kNoRoutine);
      }
    }
    for (AchievementId id : d.achievements) EXPECT_TRUE(given.insert(id).second) << int(id);
    if (d.title != BossTitle::kNone) {
      EXPECT_NE(d.spells.names, kNoPicture) << "a title with no spell names";
    }
  }
}

// A spell row's entry is where a practice of that spell starts: it must leave the boss in
// that phase (at once, or at the end of the lead-in it opens), with its hit points and the
// spell's name declared under the boss's title.
TEST_F(Bosses, EverySpellEntryStartsItsPhaseAndDeclaresItsSpell) {
  int entries = 0;
  for (int type = 0; type < kBossTypes; ++type) {
    const BossDescriptor& d = BossOf(type);
    for (const Phase& p : d.phases) {
      if (!p.enter) continue;
      SCOPED_TRACE(std::string(d.name) + " " + p.name);
      ResetWorld();
      C_BossObj* b = CreateBoss(0, type, 7, 0);
      ASSERT_NE(b, nullptr);
      p.enter(*b, p);
      b = bossPool.objects[0].get();  // an entry may make its bodies afresh (the three's)
      // An entry may open with the fight's own lead-in: a hand-over that runs into the phase.
      constexpr int kLongestLeadIn = 1000;
      for (int t = 0; t < kLongestLeadIn && PhaseOf(d.phases, b->routineNo).role == PhaseRole::kHandOver; ++t)
        RunRoutine(*b, d.phases, b->routineNo);
      EXPECT_EQ(b->routineNo, p.routine);
      EXPECT_EQ(b->hp, p.hp);
      EXPECT_EQ(b->age, 0);
      // A boss with no title card has no spell names to declare (its words show instead), and
      // the great tree blooms without a spell card of its own.
      if (d.title == BossTitle::kNone || p.spell == kNoSpell) {
        ++entries;
        continue;
      }
      const auto* spell = dynamic_cast<const C_EventSpell*>(currentEvent.get());
      ASSERT_NE(spell, nullptr);
      EXPECT_EQ(spell->titleNo, int(d.title));
      EXPECT_EQ(spell->spellNo, p.spell);
      ++entries;
    }
  }
  EXPECT_GT(entries, 0);
}

TEST_F(Bosses, ABadTypeEmptiesTheSlotAndABadGroupCountsNowhere) {
  C_BossObj* old = CreateBoss(1, kBossPelma, 3, 0);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(zakoState.zakoGroupCount[3], 1);
  // kBossTypes itself is not a valid type. The slot is emptied before the call returns null, so
  // old must not be read from here on.
  EXPECT_EQ(CreateBoss(1, kBossTypes, 3, 0), nullptr);
  EXPECT_FALSE(bossPool.IsUsed(1));
  EXPECT_EQ(bossPool.objects[1].get(), nullptr);
  // A bad group, unlike a bad type, still yields a boss; it just leaves a message.
  C_BossObj* b = CreateBoss(2, kBossPelma, 100, 0);
  ASSERT_NE(b, nullptr);
  std::vector<std::string> lines = plat::DebugHistory();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "BOSS指定ミス");
  EXPECT_EQ(lines[1], "ZAKO ランクオーバー");
  EXPECT_EQ(bossState.bossTimer, 0);
  EXPECT_TRUE(bossState.bossTimerOn);
}

TEST_F(Bosses, DamageFollowsTheColoursAndTheInvincibility) {
  C_BossObj& b = Open();  // White
  // On a White boss a White 10 takes 10 and a Black 10 takes 20: 1000, 990, 970. The hit field
  // sums the same amounts, 10 + 20 = 30.
  b.Damage(10, kWhite, 0);
  EXPECT_EQ(b.hp, 990);  // its own colour: half of the other's
  b.Damage(10, kBlack, 0);
  EXPECT_EQ(b.hp, 970);
  EXPECT_EQ(b.hit, 30);
  // Cleared so that the 0 below proves a refused hit adds nothing.
  b.hit = 0;
  b.invincible = 5;
  b.Damage(10, kBlack, 0);
  EXPECT_EQ(b.hp, 970);
  EXPECT_EQ(b.hit, 0);  // not even the flash
  b.invincible = 0;
  b.DamageUndoubled(10, kBlack, 0);
  b.DamageUndoubled(10, kWhite, 0);
  EXPECT_EQ(b.hp, 950);  // either colour alike
  EXPECT_EQ(b.lastHitPolarity, kWhite);
}

TEST_F(Bosses, TwoHitsOnASharedPoolInOneFrameTakeTheFrameSum) {
  C_BossObj& b = Open();
  bossState.sharedBossHp = 500;
  b.Damage(10, kBlack, 0);  // 20
  EXPECT_EQ(bossState.sharedBossHp, 480);
  // The pool loses the running sum in hit, not the single blow. No update comes between the calls
  // to start a new frame, so 20 and then 40 go: 500, 480, 440. The boss's own hp then mirrors the
  // pool.
  b.Damage(10, kBlack, 0);  // the frame's damage so far: 40
  EXPECT_EQ(bossState.sharedBossHp, 440);
  EXPECT_EQ(b.hp, 440);
}

TEST_F(Bosses, UpdateRunsTheMoveAndCountsDownOnlyWithHitPoints) {
  C_BossObj& b = Bare();
  b.x = 100;
  b.y = 100;
  b.MoveTo(4, 200, 140);
  for (int i = 0; i < 4; ++i) ObjList_Update();
  EXPECT_DOUBLE_EQ(b.x, 200);
  EXPECT_DOUBLE_EQ(b.y, 140);
  ObjList_Update();
  EXPECT_DOUBLE_EQ(b.x, 200);  // stopped on it
  b.invincible = 3;
  ObjList_Update();
  EXPECT_EQ(b.invincible, 2);
  b.hp = 0;
  ObjList_Update();
  EXPECT_EQ(b.invincible, 2);  // without hit points it keeps its count
  // From 250 the next update reaches the cap of 255, which is held for one update before the flash
  // drops to 0.
  b.switchFlash = 250;
  ObjList_Update();
  EXPECT_EQ(b.switchFlash, 255);
  ObjList_Update();
  EXPECT_EQ(b.switchFlash, 0);
}

TEST_F(Bosses, ABossLeavingTheListClearsItsWaveGroupOnce) {
  C_BossObj* b = CreateBoss(0, kBossOrvane, 50, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(zakoState.zakoGroupCount[50], 1);
  ObjList_Update();
  EXPECT_EQ(zakoState.zakoGroupCount[50], 1);
  b->alive = false;
  ObjList_Update();
  // The second update would take the count to -1 if leaving were counted twice.
  ObjList_Update();
  EXPECT_EQ(zakoState.zakoGroupCount[50], 0);
  // A group out of range is counted nowhere, so leaving lowers none.
  zakoState.zakoGroupCount[0] = 1;
  C_BossObj* uncounted = CreateBoss(1, kBossOrvane, 100, 0);
  uncounted->alive = false;
  ObjList_Update();
  // Group 0 was set to 1 by hand, so a stray lowering would show here as 0.
  EXPECT_EQ(zakoState.zakoGroupCount[0], 1);
}

TEST_F(Bosses, ASetWithoutSideRowsDrawsItsFirstRowWhileMoving) {
  C_BossObj* b = CreateBoss(0, kBossOrvane, 0, 0);
  ASSERT_NE(b, nullptr);
  plat::ClearDebugHistory();
  // The sign of vx picks the side. A frame lookup that fails writes a debug message, so an empty
  // history means both directions found a picture.
  for (double vx : {2.0, -2.0}) {
    b->vx = vx;
    b->Draw();
  }
  EXPECT_TRUE(plat::DebugHistory().empty());
}

TEST_F(Bosses, APhaseEndsAtItsThresholdByHitPointsOrTime) {
  C_BossObj& b = Bare();
  const Phase p{1, PhaseRole::kAttacks, 2160, 6060, 360, 24, kNoSpell};
  StartPhase(b, p);
  EXPECT_EQ(b.hp, 2160);
  EXPECT_EQ(bossState.bossTimer, 6060);
  EXPECT_FALSE(PhaseOver(b, p));
  bossState.bossTimer = 25 * 60;
  EXPECT_FALSE(PhaseOver(b, p));
  bossState.bossTimer = 25 * 60 - 1;  // 24 seconds shown
  EXPECT_TRUE(PhaseOver(b, p));
  HandOver(b, p, 5, 999);
  EXPECT_EQ(b.hp, 360);  // at the threshold, whatever the damage
  EXPECT_EQ(b.routineNo, 5);
  EXPECT_EQ(b.invincible, 999);
  b.hp = 300;
  EXPECT_TRUE(PhaseOver(b, p));
}

class DefeatAndBonus : public Bosses {
 protected:
  C_BossObj& Beaten() {
    StartPlayer();
    game.gameKind = kMainStory;
    C_BossObj& b = Bare();
    b.routineNo = 6;
    b.age = 0;
    bossState.bossTimer = 30 * 60 + 59;
    bossState.bossTimerOn = true;
    return b;
  }
  void Defeat(C_BossObj& b) {
    for (int t = 0; t < kDefeatTicks; ++t) DefeatStep(b, {AchievementId::kChapter1Cleared});
  }
};

TEST_F(DefeatAndBonus, WithoutTheSpringConditionTheDefeatOpensTheResult) {
  C_BossObj& b = Beaten();
  DefeatStep(b, {AchievementId::kChapter1Cleared});
  EXPECT_EQ(game.remainingTimeTotal, 30);
  EXPECT_TRUE(game.bossBeaten);
  EXPECT_FALSE(bossState.bossTimerOn);
  EXPECT_TRUE(b.noContact);
  for (int t = 1; t < kDefeatTicks - 1; ++t) DefeatStep(b, {AchievementId::kChapter1Cleared});
  EXPECT_TRUE(b.alive);
  EXPECT_EQ(currentEvent, nullptr);
  DefeatStep(b, {AchievementId::kChapter1Cleared});
  EXPECT_FALSE(b.alive);
  EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent.get()), nullptr);
  EXPECT_EQ(player.chapterCleared, 1);
  EXPECT_EQ(Settings.achievements[0], 1);
  EXPECT_EQ(hud.portraitId, kPlayerPortrait);
  EXPECT_FALSE(hud.hudSwitch[kHudTimeLeft]);
}

TEST_F(DefeatAndBonus, WithItTheBossHandsOverToItsBonus) {
  C_BossObj& b = Beaten();
  game.current.springCount = 100 * 100;
  Defeat(b);
  EXPECT_TRUE(b.alive);
  EXPECT_EQ(b.routineNo, 7);
  EXPECT_EQ(b.alpha, 0);
  EXPECT_EQ(b.invincible, 18000);
  EXPECT_EQ(bossState.bossTimer, 0);
  EXPECT_TRUE(bossState.bossTimerOn);
  // The chapter is not cleared yet; that waits for the end of the bonus.
  EXPECT_EQ(player.chapterCleared, 0);
}

// Passed to BonusStep as the boss's attack, so that the tests see the cycles and the ending
// without bullets.
void NoFire(C_BossObj&, int) {}

TEST_F(DefeatAndBonus, TheBonusScoresItsCyclesWhenTimeRunsOut) {
  C_BossObj& b = Beaten();
  BonusEntrance e{400, 150, kSysCutInNoxa3, BossTitle::kNoxa, 4, 1080, 1860};
  b.routineNo = 7;
  for (int t = 0; t < kBonusEntranceTicks; ++t) BonusEntranceStep(b, e);
  EXPECT_EQ(b.routineNo, 8);
  EXPECT_EQ(b.hp, 1080);
  EXPECT_EQ(bossState.bossTimer, 1860);
  EXPECT_TRUE(b.eraseBullets);
  EXPECT_EQ(player.missFree, 1);
  EXPECT_EQ(b.polarity, kWhite);
  for (int cycle = 0; cycle < 2; ++cycle) {
    b.hp = 0;
    BonusStep(b, 1080, AchievementId::kNoxaBloom, NoFire);
  }
  EXPECT_EQ(b.bonusCycles, 2);
  EXPECT_EQ(b.hp, 1080);
  EXPECT_EQ(b.polarity, kWhite);  // switched twice
  bossState.bossTimer = 0;
  BonusStep(b, 1080, AchievementId::kNoxaBloom, NoFire);
  EXPECT_EQ(game.bloomPoints, 2);
  EXPECT_EQ(Settings.achievements[size_t(AchievementId::kNoxaBloom)], 1);
  EXPECT_FALSE(b.alive);
  EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent.get()), nullptr);
  EXPECT_EQ(player.missFree, 0);
  EXPECT_EQ(player.chapterCleared, 1);
}

TEST_F(DefeatAndBonus, AHitOnThePlayerEndsTheBonusWithoutPoints) {
  C_BossObj& b = Beaten();
  b.routineNo = 8;
  b.hp = 0;
  bossState.bossTimer = 1000;
  BonusStep(b, 1080, AchievementId::kNoxaBloom, NoFire);
  EXPECT_EQ(b.bonusCycles, 1);
  player.invincible = 150;
  BonusStep(b, 1080, AchievementId::kNoxaBloom, NoFire);
  EXPECT_EQ(game.bloomPoints, 0);
  EXPECT_EQ(Settings.achievements[size_t(AchievementId::kNoxaBloom)], 0);
  EXPECT_FALSE(b.alive);
  EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent.get()), nullptr);
}

class SpellBack : public WorldTest {
 protected:
  C_BGObj_2D& back = bg2dPool.objects[0];
  void Updates(int n) {
    for (int i = 0; i < n; ++i) ObjList_Update();
  }
};

TEST_F(SpellBack, FadesInThenCrossFades) {
  ShowSpellBack(3, kBlack);
  EXPECT_EQ(back.alpha, 0);
  // 85 updates of 3 make exactly 255, so the speed is still set; the 86th would reach 258, and is
  // held at 255 with the speed cleared.
  Updates(85);
  EXPECT_EQ(back.alpha, 255);
  EXPECT_EQ(back.alphaSpeed, 3);  // settles on the update that would pass 255
  Updates(1);
  EXPECT_EQ(back.alpha, 255);
  EXPECT_EQ(back.alphaSpeed, 0);
  // 86 updates of 3 degrees; the rotation has no stop at 255.
  EXPECT_DOUBLE_EQ(back.rotation, 258);
  ShowSpellBack(3, kWhite);  // alive: a cross-fade, not a new one
  Updates(51);
  EXPECT_EQ(back.alpha, 0);  // 51 steps of 5 down to nothing
  EXPECT_EQ(back.nextImageId, kImgSpellBack);
  Updates(1);  // the step below 0 hands over
  EXPECT_EQ(back.alpha, 255);
  EXPECT_EQ(back.colour, kWhite);
  EXPECT_EQ(back.nextImageId, 0);
}

TEST_F(SpellBack, ACrossFadeDuringTheFadeInLosesTwoAnUpdate) {
  ShowSpellBack(3, kBlack);
  Updates(40);
  EXPECT_EQ(back.alpha, 120);
  SpellBackToPolarity(kWhite);
  // The fade-in still adds 3 while the cross-fade takes 5, a net loss of 2: 120 - 10 * 2 = 100.
  Updates(10);
  EXPECT_EQ(back.alpha, 100);
}

TEST_F(SpellBack, AFadeOutWithoutVanishingLeavesOneToCrossFadeLater) {
  ShowSpellBack(3, kBlack);
  Updates(86);
  // Setting the speed by hand fades without asking the background to vanish, which HideSpellBack
  // does. It therefore stays alive at alpha 0, and the next ShowSpellBack cross-fades it.
  back.alphaSpeed = -3;
  Updates(86);
  EXPECT_TRUE(back.alive);
  EXPECT_EQ(back.alpha, 0);
  ShowSpellBack(1.5, kWhite);
  EXPECT_EQ(back.nextImageId, kImgSpellBack);
  EXPECT_EQ(back.alpha, 0);
  HideSpellBack();
  Updates(1);
  EXPECT_FALSE(back.alive);  // faded with vanishing: gone
}

// Spells close on one another's heels (Gessa waits 60 ticks, a fade-out takes 86 updates;
// Wendle declares on the next tick): the new spell turns the fade-out round and keeps the
// background, in its own colour, for as long as it lasts.
TEST_F(SpellBack, ASpellDeclaredDuringTheLastOnesFadeOutKeepsTheBackground) {
  struct Case {
    int ticksAfterEnd;
    int polarity;
  };
  for (Case c : {Case{1, kBlack}, Case{10, kWhite}, Case{60, kWhite}, Case{84, kBlack}}) {
    SCOPED_TRACE(c.ticksAfterEnd);
    ResetWorld();
    ShowSpellBack(3, kBlack);
    Updates(86);
    SpellBackToPolarity(kWhite);  // the boss's switch: a cross-fade under way when the spell ends
    Updates(20);
    HideSpellBack();
    Updates(c.ticksAfterEnd);
    ASSERT_TRUE(back.alive);
    int faded = back.alpha;
    ShowSpellBack(1.5, c.polarity);
    Updates(1);
    EXPECT_GT(back.alpha, faded) << "it fades back in from where it stood";
    Updates(300);
    EXPECT_TRUE(back.alive);
    EXPECT_EQ(back.alpha, 255);
    EXPECT_EQ(back.colour, c.polarity);
    EXPECT_EQ(back.nextImageId, kImgNone);
    EXPECT_DOUBLE_EQ(back.rotationSpeed, 1.5);
    HideSpellBack();
    Updates(86);
    EXPECT_FALSE(back.alive) << "and its own end still fades it away";
  }
}

}  // namespace
}  // namespace qv
