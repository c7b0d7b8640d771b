// Spell practice of Calith's fight, the release battle and purple-wing Calith's battle: the
// first phase of each opens as a whole game reaches it, and every later phase opens with
// what the fight leaves there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "bosses/cali/cali.h"
#include "bosses/kaihou/kaihou.h"
#include "bosses/siyoku/siyoku.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "persist/spell_history.h"
#include "platform/files.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "spell_practice_support.h"
#include "stage/event_classes.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

class CalithPractice : public SpellPracticeWorld {};

// The spell of `bossType` at `routine`.
int SpellAtRoutine(int bossType, int routine) {
  const SpellListEntry* e = SpellOfRoutine(bossType, routine, kNoSpell);  // one row a routine
  return e ? e->number : -1;
}

// The scenery slots these chapters' scenes fill.
constexpr int kSceneSlots = 13;

// What the player sees and fights at the phase's first tick.
struct Opening {
  double x, y;
  int hp, invincible, alpha, polarity, routine;
  bool contact;
  int timer;
  bool timerShown;
  float fogStart, fogEnd, fogB, nearPlane, farPlane, lightRange, twist;
  int camMode, music, musicType;
  int models[kSceneSlots];
};

Opening Seen(const C_BossObj& b) {
  Opening o{b.x, b.y, b.hp, b.invincible, b.alpha, b.polarity, b.routineNo, !b.noContact, bossState.bossTimer,
            hud.hudSwitch[kHudTimeLeft], camera.fogStart, camera.fogEnd, camera.fogColour.z, camera.nearPlane,
            camera.farPlane, camera.lightRange, camera.camAngles.z, camera.camMode, snd.musicNo, snd.musicPlayType,
            {}};
  for (int s = 0; s < kSceneSlots; ++s) o.models[s] = bg3dPool.objects[size_t(s)].alive ? bg3dPool.objects[size_t(s)].modelId : -1;
  return o;
}

void ExpectSame(const Opening& game, const Opening& practice) {
  EXPECT_NEAR(practice.x, game.x, 1e-6);
  EXPECT_NEAR(practice.y, game.y, 1e-6);
  EXPECT_EQ(practice.hp, game.hp);
  EXPECT_EQ(practice.invincible, game.invincible);
  EXPECT_EQ(practice.alpha, game.alpha);
  EXPECT_EQ(practice.polarity, game.polarity);
  EXPECT_EQ(practice.routine, game.routine);
  EXPECT_EQ(practice.contact, game.contact);
  EXPECT_EQ(practice.timerShown, game.timerShown);
  if (game.timerShown) {
    EXPECT_EQ(practice.timer, game.timer);
  }
  EXPECT_EQ(practice.fogStart, game.fogStart);
  EXPECT_EQ(practice.fogEnd, game.fogEnd);
  EXPECT_EQ(practice.fogB, game.fogB);
  EXPECT_EQ(practice.nearPlane, game.nearPlane);
  EXPECT_EQ(practice.farPlane, game.farPlane);
  EXPECT_EQ(practice.lightRange, game.lightRange);
  EXPECT_EQ(practice.camMode, game.camMode);
  // The tunnels' twist runs on float steps in the game: the same angle to a hair.
  EXPECT_NEAR(std::fmod(practice.twist, 360.0f), std::fmod(game.twist, 360.0f), 0.05);
  EXPECT_EQ(practice.music, game.music);
  EXPECT_EQ(practice.musicType, game.musicType);
  for (int s = 0; s < kSceneSlots; ++s) EXPECT_EQ(practice.models[s], game.models[s]) << "scenery slot " << s;
}

// A whole game of the mode is run (the ship kept safe) to the tick that opens the boss's
// first spell; the practice of that spell must show the same.
TEST_F(CalithPractice, EachFightsFirstSpellOpensAsTheWholeGameReachesIt) {
  struct Case {
    const char* what;
    int mode, arg, bossType, routine;
  };
  const Case cases[] = {
      {"special chapter", kSpecialChapter, kChapterSpecial, kBossCali, 2},
      {"release battle", kReleaseBattle, kChapterRelease, kBossKaihou, 1},
      {"purple wing", kPurpleWing, kChapterRelease, kBossSiyoku, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    Settings.category = kZyukuren;
    Begin(StartOf(c.mode), c.arg);
    ASSERT_TRUE(game.InGame);
    auto reached = [&] {
      const C_BossObj* b = Boss();
      return b && b->alive && b->descriptor == &BossOf(c.bossType) && b->routineNo == c.routine && b->age == 0;
    };
    for (int t = 0; t < 12000 && game.InGame && !reached(); ++t) {
      player.invincible = 2;  // nothing the waves do matters here
      Tick();
    }
    ASSERT_TRUE(reached());
    const Opening inGame = Seen(*Boss());

    ResetWorld();
    const int spell = SpellAtRoutine(c.bossType, c.routine);
    ASSERT_GE(spell, 0);
    Settings.category = kZyukuren;
    Begin(StartOf(kSpellPractice), spell);
    ASSERT_NE(Boss(), nullptr);
    // The practice's first tick opens the phase and runs its first step; the game opens it
    // at the end of the entrance's last tick. Timer and safety agree tick for tick.
    EXPECT_EQ(Boss()->age, 1);
    ExpectSame(inGame, Seen(*Boss()));
  }
}

// Every later phase opens at its post, seen, safe through its breath, with what its fight
// leaves there: Calith's words, purple-wing Calith's wings in their first colours.
TEST_F(CalithPractice, EveryLaterPhaseOpensWithWhatItsFightLeaves) {
  struct Case {
    int bossType, routine;
    double x, y;
    int invincible;  // after the first tick
    bool words;      // a story text opens with it
  };
  const Case cases[] = {
      {kBossCali, 3, 400, 130, 89, true},   {kBossCali, 4, 400, 130, 89, true},
      {kBossCali, 5, 400, 130, 89, true},   {kBossSiyoku, 2, 400, 110, 59, false},
      {kBossSiyoku, 3, 400, 110, 59, false}, {kBossSiyoku, 4, 400, 110, 59, false},
      {kBossSiyoku, 5, 400, 110, 59, false},
  };
  for (const Case& c : cases) {
    const int spell = SpellAtRoutine(c.bossType, c.routine);
    SCOPED_TRACE(std::string(BossOf(c.bossType).name) + " routine " + std::to_string(c.routine));
    ASSERT_GE(spell, 0);
    ResetWorld();
    Begin(StartOf(kSpellPractice), spell);
    C_BossObj* b = Boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->routineNo, c.routine);
    EXPECT_NEAR(b->x, c.x, 1e-6);
    EXPECT_NEAR(b->y, c.y, 1e-6);
    EXPECT_EQ(b->alpha, 255);
    EXPECT_TRUE(b->auraOn);
    EXPECT_EQ(b->invincible, c.invincible);
    EXPECT_EQ(dynamic_cast<C_EventChExText*>(currentEvent.get()) != nullptr, c.words);
    if (auto* cali = CaliIn(0)) {
      EXPECT_FALSE(cali->ghostsOut);
      EXPECT_EQ(cali->movement, 0);
    }
    if (auto* wings = dynamic_cast<C_SiyokuObj*>(b)) {
      EXPECT_EQ(wings->leftWing, kWhite);
    }
  }
}

// The release battle in practice has no time: it runs until the ship's miss ends it.
TEST_F(CalithPractice, TheReleaseBattleRunsUntilTheShipsMiss) {
  const int spell = SpellAtRoutine(kBossKaihou, 1);
  ASSERT_GE(spell, 0);
  Settings.category = kKyouki;
  Begin(StartOf(kSpellPractice), spell);
  auto* b = dynamic_cast<C_KaihouObj*>(Boss());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->ringScale, 1);
  EXPECT_EQ(b->invincible, 0);
  EXPECT_NE(dynamic_cast<C_EventSpell*>(currentEvent.get()), nullptr);
  for (int t = 0; t < 3000; ++t) {
    player.invincible = 2;
    Tick();
  }
  EXPECT_FALSE(spellOutcome.over);
  EXPECT_GT(b->fans, 0);
  player.hit = 1;
  player.invincible = 0;
  for (int t = 0; t < 5 && game.InGame; ++t) Tick();
  EXPECT_TRUE(spellOutcome.over);
  EXPECT_FALSE(spellOutcome.captured);
}

}  // namespace
}  // namespace qv
