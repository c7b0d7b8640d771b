// Spell practice: each startable spell opens as its fight opens it, the capture rule, the
// capture history file and its damage, and a spell practice replayed by the simulator.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "persist/spell_history.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "scenery/camera.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

// Every test runs in a folder of its own, so the history it counts into is its own.
class SpellPractice : public WorldTest {
 protected:
  TempDir dir;
  char oldDir[4096] = {};

  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    plat::MakeDir("Save");
    ReloadCaptureHistory();
    Settings = SettingsRecord{};
  }
  void TearDown() override {
    Settings = SettingsRecord{};
    ASSERT_EQ(chdir(oldDir), 0);
  }

  // The spell started as the list starts it, through its transition; its first tick run.
  void Start(int spell, int difficulty) {
    Settings.category = difficulty;
    RequestTransition(StartOf(kSpellPractice), 0, spell, -1, false);
    for (int i = 0; i < 1000 && transition.pendingKind != kNoTransition; ++i) PendingTransitionStep();
    Tick();
  }

  static C_BossObj* Boss() { return bossPool.objects[0].get(); }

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
    EXPECT_EQ(b->descriptor, &BossOf(e.bossType));
    EXPECT_EQ(b->routineNo, e.phase->routine);
    // A small spell's row names no hit points: it runs on its attack phase's.
    if (e.phase->hp > 0) EXPECT_EQ(b->hp, e.phase->hp);
    else EXPECT_GT(b->hp, 0);
    EXPECT_FALSE(b->noContact);
    EXPECT_TRUE(bossState.bossTimerOn);
    EXPECT_EQ(bossState.bossTimer, PracticeTimer(BossOf(e.bossType).phases, *e.phase) - 1);
    EXPECT_TRUE(hud.hudSwitch[kHudTimeLeft]);
    // Its pattern comes within a few seconds, and nothing is reported on the way.
    int most = 0;
    for (int t = 0; t < 300 && game.InGame; ++t) {
      Tick({kBtnShot});
      most = std::max(most, Shots());
    }
    EXPECT_GT(most, 0);
    EXPECT_TRUE(plat::DebugHistory().empty()) << plat::DebugHistory().front();
  }
  EXPECT_GE(started, 18);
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
