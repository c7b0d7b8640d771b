// On-screen events: how long each runs, what ends it, and the result's bonus and lives.
#include <functional>
#include <memory>
#include <typeinfo>

#include "hud/events.h"
#include "stage/event_classes.h"
#include "stage/game_flow.h"
#include "world_support.h"

namespace qv {
namespace {

class Events : public WorldTest {};

// Updates until the event says it is over, at most `limit`; the updates it ran.
int UpdatesUntilOver(C_EventBase& e, int limit) {
  for (int n = 1; n <= limit; ++n) {
    if (!e.Update()) return n;
  }
  return -1;  // still running
}

TEST_F(Events, EachEventRunsForItsOwnLength) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<C_EventBase>()> make;
    int updates;  // -1: never ends by itself
  };
  const Case cases[] = {
      {"opening", [] { return std::make_unique<C_EventStareMessage>(); }, 561},
      {"title", [] { return std::make_unique<C_EventStageTitle>(1, 600); }, 601},
      {"warning", [] { return std::make_unique<C_EventWarning>(); }, 301},
      {"boss card", [] { return std::make_unique<C_EventBossText>(4, 2); }, 131},
      {"result kept music", [] { return std::make_unique<C_EventResult>(true); }, 600},
      {"result", [] { return std::make_unique<C_EventResult>(false); }, -1},
      {"bloom", [] { return std::make_unique<C_EventBloom>(); }, 101},
      {"final text 5", [] { return std::make_unique<C_EventChFText>(5); }, 251},
      {"special text 11", [] { return std::make_unique<C_EventChExText>(11); }, 1},
      {"release opening", [] { return std::make_unique<C_EventKaihou>(); }, 301},
      {"purple result", [] { return std::make_unique<C_EventSiyokuResult>(); }, -1},
  };
  for (const Case& c : cases) {
    std::unique_ptr<C_EventBase> e = c.make();
    e->Finish();  // only the spell listens
    EXPECT_EQ(UpdatesUntilOver(*e, 2000), c.updates) << c.what;
  }
}

TEST_F(Events, AFinishedSpellFadesOutAndEnds) {
  C_EventSpell spell(1, 2, ZakoRef{});
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(spell.Update());
  EXPECT_EQ(spell.stretch, 1.0);  // from 5 in steps of 0.5 over its first eight ticks
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(spell.Update());
  spell.Finish();
  EXPECT_EQ(UpdatesUntilOver(spell, 100), 16);  // 255 down by 15 until another step would pass 1
}

TEST_F(Events, OpeningAnEventReplacesTheRunningOneAtOnce) {
  NewSpell(1, 0, nullptr);
  for (int i = 0; i < 30; ++i) UpdateEvent();
  currentEvent->Finish();
  NewResult(true);  // the spell name vanishes without its fade
  ASSERT_NE(currentEvent, nullptr);
  EXPECT_EQ(typeid(*currentEvent), typeid(C_EventResult));
  EXPECT_EQ(currentEvent->count, 0);
  NewKaihouEvent();
  for (int i = 0; i < 301; ++i) UpdateEvent();
  EXPECT_EQ(currentEvent, nullptr);  // an event that ended is deleted by the tick's step
}

TEST_F(Events, TheShortTitleFadesOutTwiceAsFast) {
  C_EventStageTitle longTitle(1, 600), shortTitle(5, 450);
  for (int i = 0; i < 300; ++i) {
    longTitle.Update();
    shortTitle.Update();
  }
  int longBefore = longTitle.alpha, shortBefore = shortTitle.alpha;
  for (int i = 0; i < 40; ++i) {
    longTitle.Update();
    shortTitle.Update();
  }
  EXPECT_EQ(longBefore - longTitle.alpha, 40);
  EXPECT_EQ(shortBefore - shortTitle.alpha, 80);
}

TEST_F(Events, TheWarningSoundsFourTimes) {
  C_EventWarning w;
  for (int i = 0; i < 211; ++i) w.Update();
  EXPECT_EQ(w.flashCount, 4);
  EXPECT_EQ(w.flashLevel, 255 - 4);
  EXPECT_NEAR(w.angle, -0.2 * 211, 1e-9);
}

TEST_F(Events, TheResultPaysItsBonusAndALifeAndEndsTheChapterOnConfirm) {
  struct Case {
    int bloom, remaining, lives;
    int64_t bonus;
    int livesAfter;
  };
  const Case cases[] = {
      {0, 7, 3, 700000, 4},    // no bloom points still pays the seconds
      {3, 7, 98, 2100000, 99},
      {2, 0, 99, 0, 99},       // 99 is infinite and stays so
  };
  for (const Case& c : cases) {
    ResetWorld();
    game.InGame = true;
    game.bloomPoints = c.bloom;
    game.remainingTimeTotal = c.remaining;
    game.lives = c.lives;
    C_EventResult r(false);
    for (int i = 0; i < 350; ++i) r.Update();
    EXPECT_EQ(r.bonus, c.bonus);
    EXPECT_EQ(game.current.score, 0);
    r.Update();  // tick 350
    EXPECT_EQ(game.current.score, c.bonus);
    EXPECT_EQ(game.lives, c.livesAfter);
    EXPECT_EQ(r.bar, (std::array<int, 5>{25, 25, 25, 25, 25}));
  }
  // Confirm does nothing before tick 501.
  input.GameHold[kBtnConfirm] = 1;
  C_EventResult r(false);
  for (int i = 0; i <= 500; ++i) r.Update();
  EXPECT_EQ(transition.pendingKind, kNoTransition);
  r.Update();
  EXPECT_EQ(transition.pendingKind, kToNextChapter);
}

TEST_F(Events, StoryTextsStartTheirLinesInTurn) {
  C_EventChFText text(4);  // five lines, 500 ticks
  for (int i = 0; i < 101; ++i) text.Update();
  EXPECT_EQ(text.lineAlpha[0], 255);
  EXPECT_EQ(text.lineAlpha[1], 5);  // from tick 100
  EXPECT_EQ(text.lineAlpha[2], 0);
  C_EventChExText ex(4);  // three columns, 450 ticks, loaded from its file
  EXPECT_EQ(ex.showLength, 450);
  for (int i = 0; i < 151; ++i) ex.Update();
  EXPECT_EQ(ex.lineAlpha[1], 5);  // columns start 150 ticks apart
}

}  // namespace
}  // namespace qv
