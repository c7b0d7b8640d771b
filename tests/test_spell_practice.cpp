// Spell practice: each startable spell opens as its fight opens it, the capture rule, the
// capture history file and its damage, and a spell practice replayed by the simulator.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "bosses/pelma/pelma_scenery.h"
#include "bosses/tengu/tengu_duet.h"
#include "enemies/zako.h"
#include "enemies/zako_moves.h"
#include "enemies/zako_support.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "persist/spell_history.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "spell_practice_support.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

class SpellPractice : public SpellPracticeWorld {
 protected:
  static int Shots() {
    int n = 0;
    bulletPool.ForEachUsed([&](const C_BulletObj&) { ++n; });
    laserPool.ForEachUsed([&](const C_LaserObj&) { ++n; });
    return n;
  }

  static const SpellTally& Tally(int spell, int category) {
    const SpellListEntry* e = SpellAt(spell);
    return CaptureHistory().Of(e->bossType, e->row).byCategory[size_t(category)];
  }
};

// The first startable spell of `bossType`.
int FirstSpellOf(int bossType) {
  for (const SpellListEntry& e : SpellList())
    if (e.bossType == bossType && CanPractise(e)) return e.number;
  return -1;
}

TEST(SpellList, ListsEverySpellRowOnceInTheOrderTheBossesAreMet) {
  std::span<const SpellListEntry> list = SpellList();
  ASSERT_FALSE(list.empty());
  int lastChapter = 0;
  for (const SpellListEntry& e : list) {
    EXPECT_EQ(SpellAt(e.number), &e);
    EXPECT_GE(e.chapter, lastChapter) << e.phase->name;
    lastChapter = e.chapter;
    PhaseRole r = e.phase->role;
    EXPECT_TRUE(r == PhaseRole::kSmallSpell || r == PhaseRole::kSpell || r == PhaseRole::kLastSpell ||
                r == PhaseRole::kBonus)
        << e.phase->name;
  }
  EXPECT_EQ(SpellAt(-1), nullptr);
  EXPECT_EQ(SpellAt(int(list.size())), nullptr);
  // The three's shared fight is one spell, found through each of them.
  const SpellListEntry* trio = SpellOfRoutine(kBossWendle, BossOf(kBossWendle).phases.back().routine, kNoSpell);
  ASSERT_NE(trio, nullptr);
  EXPECT_EQ(SpellOfRoutine(kBossTobri, BossOf(kBossTobri).phases.back().routine, kNoSpell), trio);
  EXPECT_EQ(SpellOfRoutine(kBossGessa, BossOf(kBossGessa).phases.back().routine, kNoSpell), trio);
}

TEST_F(SpellPractice, EachStartableSpellOpensAtItsPhaseWithItsSceneAndFires) {
  int started = 0;
  for (const SpellListEntry& e : SpellList()) {
    if (!CanPractise(e)) continue;
    SCOPED_TRACE(std::string(BossOf(e.bossType).name) + " " + e.phase->name);
    ResetWorld();
    Start(e.number, kZyukuren);
    ++started;
    ASSERT_TRUE(game.InGame);
    EXPECT_EQ(game.gameKind, kSpellPractice);
    EXPECT_EQ(game.chapter, e.chapter);
    EXPECT_EQ(game.lives, 0);
    EXPECT_EQ(game.kaihouGauge, 0);
    EXPECT_TRUE(player.alive);
    C_BossObj* b = Boss();
    ASSERT_NE(b, nullptr);
    // The boss that leads the spell (Wendle for the three's, listed under Tobri) runs it, or
    // the fight's own lead-in into it.
    bool leadIn = PhaseOf(b->descriptor->phases, b->routineNo).role == PhaseRole::kHandOver;
    EXPECT_TRUE(SpellOfRoutine(BossTypeOf(b->descriptor), b->routineNo, e.phase->spell) == &e || leadIn) << b->routineNo;
    // A small spell's row names no hit points: it runs on its attack phase's.
    if (e.phase->hp > 0) EXPECT_EQ(b->hp, e.phase->hp);
    else EXPECT_GT(b->hp, 0);
    EXPECT_FALSE(b->noContact);
    EXPECT_TRUE(bossState.bossTimerOn);
    // The release battle has no time: it lasts as long as the ship, and shows no timer.
    int timer = PracticeTimer(BossOf(e.bossType).phases, *e.phase);
    if (timer > 0) {
      EXPECT_EQ(bossState.bossTimer, timer - 1);
    }
    EXPECT_EQ(hud.hudSwitch[kHudTimeLeft], timer > 0);
    // Its pattern comes within a few seconds (the great tree's bloom opens with a
    // ten-second show), and nothing is reported on the way.
    int most = 0;
    for (int t = 0; t < 660 && game.InGame; ++t) {
      Tick({kBtnShot});
      most = std::max(most, Shots());
    }
    EXPECT_GT(most, 0);
    // The tests have no game data: a story text reads its picture as it opens, and that
    // picture is reported missing. Anything else is a fault.
    for (const std::string& line : plat::DebugHistory())
      EXPECT_NE(line.find("is missing"), std::string::npos) << line;
  }
  EXPECT_GE(started, 18);
}

// Chapter 3's two bodies: each of their spells opens with both, where and in which colour
// the fight has them one tick into the phase, on one pool of hit points.
TEST_F(SpellPractice, ThePairsSpellsOpenWithBothBodiesAsTheFightHasThem) {
  struct Body {
    double x, y;
    int polarity, routine, hp;
  };
  struct Pair {
    Body sorel, brisk;
    bool briskLed;
  };
  auto seen = [](const C_BossObj& s, const C_BossObj& b) {
    return Pair{{s.x, s.y, s.polarity, s.routineNo, s.hp}, {b.x, b.y, b.polarity, b.routineNo, b.hp},
                Leader(b) == &s};
  };
  // The fight as the chapter starts it, each phase ended by a heavy hit ten ticks in (the
  // bloom, which the chapter's springs open, is the blooms' own test's).
  StartPlayer();
  game.category = kZyukuren;
  C_BossObj* sorel = CreateBoss(0, kBossTengu, 90, 0);
  C_BossObj* brisk = CreateBoss(1, kBossTengu, 90, 0);
  ASSERT_TRUE(sorel && brisk);
  SetLeader(*brisk, sorel);
  std::map<int, Pair> fight;  // by routine
  for (int t = 0; t < 8000 && sorel->routineNo <= tengu::kEye; ++t) {
    if (!sorel->noContact && sorel->invincible == 0 && sorel->age >= 10) brisk->Damage(2000, kWhite, 0);
    ObjList_Update();
    if (bossState.bossTimer > 0) bossState.bossTimer -= 1;
    if (sorel->age == 1 && !fight.count(sorel->routineNo)) fight[sorel->routineNo] = seen(*sorel, *brisk);
  }
  int spells = 0;
  for (const SpellListEntry& e : SpellList()) {
    if (e.bossType != kBossTengu || !CanPractise(e) || e.phase->role == PhaseRole::kBonus) continue;
    SCOPED_TRACE(e.phase->name);
    ++spells;
    ASSERT_EQ(fight.count(e.phase->routine), 1u);
    const Pair& want = fight[e.phase->routine];
    ResetWorld();
    Start(e.number, kZyukuren);
    C_BossObj* s = bossPool.objects[0].get();
    C_BossObj* b = bossPool.objects[1].get();
    ASSERT_TRUE(s && b && b->alive);
    const Pair got = seen(*s, *b);
    EXPECT_TRUE(got.briskLed);
    for (auto [w, g] : {std::pair{want.sorel, got.sorel}, std::pair{want.brisk, got.brisk}}) {
      EXPECT_NEAR(g.x, w.x, 0.01);
      EXPECT_NEAR(g.y, w.y, 0.01);
      EXPECT_EQ(g.polarity, w.polarity);
      EXPECT_EQ(g.routine, w.routine);
      EXPECT_EQ(g.hp, w.hp);
    }
    EXPECT_EQ(bossState.sharedBossHp, e.phase->hp);
  }
  EXPECT_EQ(spells, 6);
}

TEST_F(SpellPractice, ASpellIsCapturedOnlyWithNoMissAndNoReleaseHowEverItEnds) {
  const int spell = FirstSpellOf(kBossGessa);
  ASSERT_GE(spell, 0);
  struct Case {
    const char* what;
    void (*during)();  // what happens in the spell
    void (*ends)();    // how it ends, if not by the miss
    bool captured;
  };
  const Case cases[] = {
      {"hit points", [] {}, [] { Boss()->hp = 0; }, true},
      {"time", [] {}, [] { bossState.bossTimer = 0; }, true},
      {"a release", [] { game.current.kaihouCount += 1; }, [] { Boss()->hp = 0; }, false},
      {"a miss", [] { player.hit = 1; player.invincible = 0; }, [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    ReloadCaptureHistory();
    Start(spell, kKyouki);
    EXPECT_EQ(Tally(spell, kKyouki).attempts, 1);
    for (int t = 0; t < 30; ++t) Tick();
    c.during();
    c.ends();
    for (int t = 0; t < 5 && game.InGame; ++t) Tick();
    EXPECT_TRUE(spellOutcome.over);
    EXPECT_EQ(spellOutcome.captured, c.captured);
    EXPECT_FALSE(game.InGame);  // the card over the halted game, not the game over
    EXPECT_EQ(Tally(spell, kKyouki).captures, c.captured ? 1 : 0);
    EXPECT_EQ(Tally(spell, kZyukuren).attempts, 0);
  }
}

TEST_F(SpellPractice, ThreeBodiesInOneSpellCountOneAttempt) {
  StartPlayer();
  game.category = kZyukuren;
  const int types[3] = {kBossWendle, kBossTobri, kBossGessa};
  for (int slot = 0; slot < 3; ++slot) {
    C_BossObj* b = CreateBoss(slot, types[slot], 0, 1);
    ASSERT_NE(b, nullptr);
    b->routineNo = BossOf(types[slot]).phases.back().routine;
    b->hp = BossOf(types[slot]).phases.back().hp;
  }
  const SpellListEntry* trio = SpellOfRoutine(kBossWendle, Boss()->routineNo, kNoSpell);
  ASSERT_NE(trio, nullptr);
  bossState.bossTimer = 3600;  // the three's set-up leaves no time yet
  WatchSpells();
  WatchSpells();
  EXPECT_EQ(Tally(trio->number, kZyukuren).attempts, 1);
  for (int slot = 0; slot < 3; ++slot) bossPool.objects[size_t(slot)]->hp = 0;
  EXPECT_EQ(WatchSpells().size(), 1u);
  EXPECT_EQ(Tally(trio->number, kZyukuren).captures, 1);
}

// Every listed spell counts where it is fought, also the ones a routine runs in turn with
// others (small spells inside an attack phase, a spell inside its attack phase's budget):
// declared as its step declares it, it is an attempt; its name fading ends it, captured.
TEST_F(SpellPractice, EveryListedSpellIsMetAndCapturedWhereItIsFought) {
  for (const SpellListEntry& e : SpellList()) {
    SCOPED_TRACE(std::string(e.bossName) + " " + e.name);
    ResetWorld();
    ReloadCaptureHistory();
    StartPlayer();
    game.gameKind = kMainStory;
    game.category = kZyukuren;
    C_BossObj* b = CreateBoss(0, e.bossType, 0, 1);
    ASSERT_NE(b, nullptr);
    b->routineNo = e.phase->routine;
    b->hp = std::max(e.phase->hp, e.phase->endHp + 100);
    bossState.bossTimer = 60 * (e.phase->endSeconds + 100);
    WatchSpells();
    DeclareSpell(*b, BossOf(e.bossType).title, e.phase->spell, 1);
    WatchSpells();
    EXPECT_EQ(Tally(e.number, kZyukuren).attempts, 1);
    EndSpell();
    WatchSpells();
    b->hp = e.phase->endHp;  // and the phase's own end, for one that runs until it
    WatchSpells();
    EXPECT_EQ(Tally(e.number, kZyukuren).captures, 1);
  }
}

TEST_F(SpellPractice, ARetryStartsTheSameSpellAgainSoon) {
  const int spell = FirstSpellOf(kBossTobri);
  Start(spell, kZyukuren);
  for (int t = 0; t < 50; ++t) Tick();
  RequestRetry();
  EXPECT_LT(transition.pendingDelay, 90);
  for (int i = 0; i < 1000 && transition.pendingKind != kNoTransition; ++i) PendingTransitionStep();
  Tick();
  EXPECT_EQ(game.gameKind, kSpellPractice);
  EXPECT_EQ(game.practisedSpell, spell);
  ASSERT_NE(Boss(), nullptr);
  EXPECT_EQ(Boss()->routineNo, SpellAt(spell)->phase->routine);
  EXPECT_EQ(Boss()->age, 1);
  EXPECT_EQ(Tally(spell, kZyukuren).attempts, 2);
}

TEST_F(SpellPractice, AReplayCountsNothing) {
  const int spell = FirstSpellOf(kBossNoxa);
  Start(spell, kSyosin);
  game.replayPlayback = true;
  Boss()->hp = 0;
  Tick();
  EXPECT_TRUE(spellOutcome.over);
  EXPECT_EQ(Tally(spell, kSyosin).captures, 0);
}

// Chapter 4: what each spell needs that the fight before it leaves, set up by the spell's
// own entry: the three's bodies at their posts in the bloom's view, Wendle's colour at each
// declared trick (one turn per trick before it), Tobri's orrery satellites.
TEST_F(SpellPractice, ChapterFourSpellsOpenWithWhatTheirFightLeaves) {
  struct Row {
    const char* name;
    void (*check)();
  };
  const Row rows[] = {
      {"三人「星と石と手品」",
       [] {
         const int types[3] = {kBossWendle, kBossTobri, kBossGessa};
         for (int slot = 0; slot < 3; ++slot) {
           const C_BossObj* b = bossPool.objects[size_t(slot)].get();
           ASSERT_NE(b, nullptr);
           EXPECT_EQ(b->descriptor, &BossOf(types[slot]));
           EXPECT_TRUE(b->alive && b->trioArrived && !b->noContact) << slot;
           EXPECT_EQ(b->hp, bossState.sharedBossHp);
         }
         EXPECT_EQ(bossState.sharedBossHp, 720);
         EXPECT_GT(camera.camPos.y, 0);  // lifted as the bloom lifts it, its pale floor out of view
       }},
      {"奇術「リバウンド・パーラー」", [] { EXPECT_EQ(Boss()->polarity, kBlack); }},
      {"奇術「ペーパートレイル」", [] { EXPECT_EQ(Boss()->polarity, kWhite); }},
      {"天儀「オーラリー」",
       [] {
         int satellites = 0;
         zakoPool.ForEachUsed([&](const C_ZakoObj&) { ++satellites; });
         EXPECT_GT(satellites, 0);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    int spell = -1;
    for (const SpellListEntry& e : SpellList())
      if (std::string(e.phase->name) == r.name) spell = e.number;
    ASSERT_GE(spell, 0);
    ResetWorld();
    Start(spell, kKyouki);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(SpellOfRoutine(BossTypeOf(Boss()->descriptor), Boss()->routineNo, SpellAt(spell)->phase->spell), SpellAt(spell));
    r.check();
  }
}

// The spell of `bossType` declared as spell `row` of its fight.
int SpellOf(int bossType, int row) {
  for (const SpellListEntry& e : SpellList())
    if (e.bossType == bossType && e.phase->spell == row) return e.number;
  return -1;
}

int LiveDolls(int routine) {
  int n = 0;
  for (const C_ZakoObj& e : zakoPool.objects) n += e.alive && e.routineNo == routine ? 1 : 0;
  return n;
}

// What the fights of chapters 1 and 2 leave for a spell started alone: the passes' dolls and
// her colour before each of Pelma's small spells, the flight's scenery and six dolls for her
// spell, the bloom's colour and free misses.
TEST_F(SpellPractice, NoxaAndPelmaSpellsOpenWithWhatTheirFightsLeave) {
  struct Case {
    int bossType, row;
    int polarity;      // the boss's colour once the spell runs
    int runFor;        // ticks after the start, the lead-in included
    int routine;       // the dolls' routine, and how many live then
    int dolls;
    int dollChoice;    // the small spell's programme the boss hands the dolls (0: none)
    bool flightScenery;
    bool bloom;
  };
  constexpr int kPelmaChoiceAt = 31, kPelmaLeadIn = 221;
  const Case cases[] = {
      {kBossPelma, 0, kWhite, kPelmaChoiceAt, kMoveDollCycle, 5, 1, false, false},
      {kBossPelma, 1, kBlack, kPelmaChoiceAt, kMoveDollCycle, 5, 2, false, false},
      {kBossPelma, 2, kWhite, kPelmaChoiceAt, kMoveDollCycle, 5, 3, false, false},
      {kBossPelma, 3, kWhite, kPelmaLeadIn, kMoveDollEllipse, 6, 0, true, false},
      {kBossPelma, 4, kWhite, 1, kMoveDollCycle, 0, 0, true, true},
      {kBossNoxa, 4, kWhite, 1, kMoveDollCycle, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    const int spell = SpellOf(c.bossType, c.row);
    ASSERT_GE(spell, 0);
    SCOPED_TRACE(SpellAt(spell)->phase->name);
    ResetWorld();
    Start(spell, kZyukuren);
    for (int t = 1; t < c.runFor && game.InGame; ++t) Tick();
    C_BossObj* b = Boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->routineNo, SpellAt(spell)->phase->routine);
    EXPECT_EQ(b->polarity, c.polarity);
    EXPECT_EQ(LiveDolls(c.routine), c.dolls);
    if (c.dollChoice) {
      EXPECT_EQ(b->moveParam, c.dollChoice);
    }
    // The forest streams past under the field once her flight has passed over it.
    const C_BGObj_3D* forest = BG3DSlot(pelma::kForestSlot);
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->vel[2] < -1, c.flightScenery);
    EXPECT_EQ(player.missFree != 0, c.bloom);
    EXPECT_FALSE(spellOutcome.over);
  }
}

// A bloom refills its hit points each time they are emptied: that goes on, only the time or a
// miss ends it.
TEST_F(SpellPractice, ABloomEmptiedGoesOnAndEndsOnlyByTime) {
  for (auto [bossType, row] : {std::pair{kBossNoxa, 4}, {kBossPelma, 4}, {kBossTengu, 6}}) {
    const int spell = SpellOf(bossType, row);
    SCOPED_TRACE(BossOf(bossType).name);
    ResetWorld();
    Start(spell, kSyosin);
    const int refill = SpellAt(spell)->phase->hp;
    Boss()->hp = 0;
    Tick();
    EXPECT_FALSE(spellOutcome.over);
    EXPECT_EQ(Boss()->hp, refill);
    bossState.bossTimer = 0;
    for (int t = 0; t < 5 && game.InGame; ++t) Tick();
    EXPECT_TRUE(spellOutcome.over);
    EXPECT_TRUE(spellOutcome.captured);
  }
}

TEST(SpellHistoryFile, RoundTripsAndEveryDamageReadsAsAnEmptyHistoryLeavingTheSettings) {
  TempDir dir;
  const std::string path = dir.path + "/SpellHistory.zolb", settings = dir.path + "/System.zolb";
  SpellHistory h;
  h.Of(kBossNoxa, 5).byCategory[kKyouki] = {7, 3};
  h.Of(kBossOrvane, 7).byCategory[kSyosin] = {1, 0};
  ASSERT_TRUE(SaveSpellHistory(h, path));
  SpellHistory back = LoadSpellHistory(path);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.Find(kBossNoxa, 5)->byCategory[kKyouki].captures, 3);
  EXPECT_EQ(back.Find(kBossOrvane, 7)->byCategory[kSyosin].attempts, 1);
  EXPECT_TRUE(LoadSpellHistory(dir.path + "/none.zolb").entries.empty());

  SettingsRecord s;
  s.name = "KEPT";
  ASSERT_TRUE(SaveSettings(s, settings));
  std::vector<uint8_t> settingsBytes, good;
  ASSERT_TRUE(plat::ReadFile(settings, settingsBytes));
  ASSERT_TRUE(plat::ReadFile(path, good));
  auto with = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    PutI32(&b[at], v);
    return b;
  };
  std::vector<uint8_t> doubled = good;
  PutI32(&doubled[12 + 72 + 4], 5);  // the second entry names the first's spell
  PutI32(&doubled[12 + 72], kBossNoxa);
  const std::pair<const char*, std::vector<uint8_t>> damaged[] = {
      {"empty", {}},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a byte more", [&] { auto b = good; b.push_back(0); return b; }()},
      {"not a history", with(0, 0x12345678)},
      {"a later version", with(4, 2)},
      {"a count past the bound", with(8, int32_t(kMostSpellHistoryEntries) + 1)},
      {"a negative count", with(8, -1)},
      {"more captures than attempts", with(12 + 8 + 8 * kKyouki + 4, 8)},
      {"a negative tally", with(12 + 8, -1)},
      {"a boss out of range", with(12, -3)},
      {"a spell listed twice", doubled},
      {"far too long", std::vector<uint8_t>(size_t(1) << 20, 0)},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(plat::WriteFileAtomic(path, bytes.data(), bytes.size()));
    plat::ClearDebugHistory();
    EXPECT_TRUE(LoadSpellHistory(path).entries.empty());
    ASSERT_EQ(plat::DebugHistory().size(), 1u);
    EXPECT_NE(plat::DebugHistory()[0].find("spell history"), std::string::npos);
  }
  std::vector<uint8_t> after;
  ASSERT_TRUE(plat::ReadFile(settings, after));
  EXPECT_EQ(after, settingsBytes);
}

TEST(SpellPracticeReplay, APlayedSpellIsSavedListedAsSpellPracticeAndVerifies) {
  TempDir dir;
  const int spell = FirstSpellOf(kBossOrvane);
  std::string out;
  ASSERT_EQ(RunSim("--mode 5 --spell " + std::to_string(spell) + " --difficulty 2 --bot --record 3 --workdir " +
                       dir.path,
                   &out, true),
            0)
      << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("spell " + std::to_string(spell) + " (captured|failed)"))) << out;
  EXPECT_NE(out.find("kind 5"), std::string::npos) << out;
  std::string verified;
  EXPECT_EQ(RunSim("--verify " + dir.path + "/Replay/ZOLB02_Rep_03.zolb", &verified, true), 0) << verified;
  EXPECT_NE(verified.find("verify ok"), std::string::npos) << verified;
}

}  // namespace
}  // namespace qv
