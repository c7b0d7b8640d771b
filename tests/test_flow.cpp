// The game flow: pending transitions with their delays, fades and resets; starting, moving
// on, continuing and closing games; the derived values the whole game reads.
#include <functional>

#include "app/menu_system.h"
#include "app/program.h"
#include "enemies/zako.h"
#include "game/score.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "persist/records.h"
#include "persist/settings.h"
#include "hud/events.h"
#include "platform/platform.h"
#include "stage/chapters/chapters.h"
#include "stage/game_flow.h"
#include "world/stage_state.h"
#include "world_support.h"

namespace qv {
namespace {

// Drives chapter changes, continues, retries, endings and pauses through free functions that share
// global state: `transition`, `game`, `Settings`, `MenuSystem`, `stage` and `input`. A typical
// test asks for a transition, lets `RunPending` step it until it executes, then reads what the
// globals became. Other tests call `StartGame`, `ContinueGame`, `NextChapter` or `GameTick`
// directly. Because `Settings` outlives a test, the fixture renews it on both sides of each one.
// The two tests that run `GameTick` take chapter 1's script out of the global table and must put
// it back at their end.
class Flow : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    app.QuitRequested = false;
  }
  void TearDown() override { Settings = SettingsRecord{}; }

  // Runs the pending-transition step until the request has executed; the steps taken.
  static int RunPending() {
    int steps = 0;
    // The cap of 1000 keeps a request that never executes from hanging the test; the checks after
    // the call then show the failure. With nothing pending the loop does not run and the result is
    // 0.
    while (transition.pendingKind != kNoTransition && steps < 1000) {
      PendingTransitionStep();
      ++steps;
    }
    return steps;
  }
};

TEST_F(Flow, EachRequesterAsksForItsKindWithItsDelayAndColour) {
  struct Case {
    const char* what;
    std::function<void()> request;
    int kind, delay;
    bool white;
    int fadeState;
  };
  // Some requests read globals, so their lambdas set those first: `EndChapter` chooses between the
  // next chapter and the special ending by the game's kind, and `RequestRetry` asks for whatever
  // kind `lastStartKind` holds. Of these rows only the special chapter's end starts a fade-out
  // along with the request.
  const Case cases[] = {
      {"title", [] { RequestTitle(); }, kToTitleScreen, 90, false, kScreenIdle},
      {"continue", [] { RequestContinue(); }, kToContinue, 60, false, kScreenIdle},
      {"retry", [] { transition.lastStartKind = StartOf(kPractice); RequestRetry(); }, StartOf(kPractice), 90,
       false, kScreenIdle},
      {"story chapter end", [] { game.gameKind = kMainStory; EndChapter(); }, kToNextChapter, 0, false, kScreenIdle},
      {"special chapter end", [] { game.gameKind = kSpecialChapter; game.chapter = kChapterSpecial; EndChapter(); },
       kToExEnding, 0, false, kScreenFadingOut},
      {"game start", [] { MenuSystem.RequestGame(kReleaseBattle, 0, -1); }, StartOf(kReleaseBattle), 90, false,
       kScreenIdle},
  };
  for (const Case& c : cases) {
    // Each row starts from a blank transition, so a value left by the row before cannot pass for
    // this one's.
    transition = PendingTransition{};
    c.request();
    EXPECT_EQ(transition.pendingKind, c.kind) << c.what;
    EXPECT_EQ(transition.pendingDelay, c.delay) << c.what;
    EXPECT_EQ(transition.fadeWhite, c.white) << c.what;
    EXPECT_EQ(transition.fadeState, c.fadeState) << c.what;
  }
  transition = PendingTransition{};
  RequestRetry();
  EXPECT_TRUE(transition.pendingRestart);
}

TEST_F(Flow, ATransitionWaitsItsDelayThenClearsThePauseBlockAndFadesInOver85Frames) {
  MenuSystem.pauseBlocked = true;
  RequestTitle();
  for (int i = 0; i < 90; ++i) PendingTransitionStep();
  EXPECT_EQ(transition.pendingKind, kToTitleScreen);  // 90 steps only count the delay down
  EXPECT_TRUE(MenuSystem.pauseBlocked);
  // Step 91 is the one that executes: a delay of n takes n steps to count down and one more to
  // act.
  PendingTransitionStep();
  EXPECT_EQ(transition.pendingKind, kNoTransition);
  EXPECT_FALSE(MenuSystem.pauseBlocked);
  EXPECT_EQ(transition.fadeState, kScreenFadingIn);
  EXPECT_EQ(transition.fadeAlpha, 255);
  int frames = 0;
  while (transition.fadeState == kScreenFadingIn) {
    ScreenFadeStep();
    ++frames;
  }
  // 255 down to 0 in 85 frames is 3 a frame.
  EXPECT_EQ(frames, 85);
  EXPECT_EQ(transition.fadeAlpha, 0);

  // A fade-out climbs to full colour and stays there until the next transition.
  transition.fadeState = kScreenFadingOut;
  for (int i = 0; i < 100; ++i) ScreenFadeStep();
  EXPECT_EQ(transition.fadeAlpha, 255);
  // Idle does not mean uncovered: the state returns to idle at the end of a fade-out while alpha
  // stays at 255, so alpha alone tells whether the screen is hidden.
  EXPECT_EQ(transition.fadeState, kScreenIdle);
}

TEST_F(Flow, EveryKindResetsWhatItShould) {
  // A game in progress with things to reset.
  StartGame(0, false, -1, kMainStory);
  auto dirty = [] {
    SpawnZako(5, {.routine = kMoveNone, .kind = kAnimYousei, .polarity = kWhite, .grace = 600, .x = 300, .y = 100,
                  .angle = 90});
    zakoState.fieldDriftX = 1;
    stage.stageFrame = 1234;
    NewWarning();
    game.lives = 3;
    input.ButtonHold[kBtnShot] = 7;
  };
  dirty();

  RequestTransition(kToNextChapter, 0, 1, -1, false);
  RunPending();
  EXPECT_EQ(game.chapter, 2);
  EXPECT_EQ(game.chapterRecords[1].chapterNo, 1);
  EXPECT_EQ(game.current.livesAtStart, 3);
  EXPECT_EQ(ObjList_Count(), 1);  // the player alone
  EXPECT_EQ(zakoState.zakoGroupCount[5], 0);
  EXPECT_EQ(zakoState.fieldDriftX, 0);
  EXPECT_EQ(stage.stageFrame, 0);
  EXPECT_EQ(currentEvent, nullptr);
  EXPECT_EQ(input.ButtonHold[kBtnShot], 0);
  EXPECT_EQ(MenuSystem.gameState, kGameRunning);

  dirty();
  game.startLives = 2;
  RequestContinue();
  RunPending();
  EXPECT_EQ(game.continues, 1);
  EXPECT_EQ(game.chapter, 2);  // the same chapter again
  EXPECT_EQ(game.lives, 2);
  EXPECT_EQ(game.chapterRecords[1], ChapterRecord{});
  EXPECT_EQ(game.current.score, 1);  // the continue digit
  EXPECT_EQ(ObjList_Count(), 1);
  EXPECT_EQ(Settings.continueCount[size_t(game.category)], 1);

  RequestTitle();
  RunPending();
  EXPECT_FALSE(game.InGame);
  EXPECT_EQ(MenuSystem.gameState, kGameHalted);

  for (int kind : {kToBadEnding, kToGoodEnding, kToExEnding}) {
    game.InGame = true;
    game.gameKind = kMainStory;
    game.chapter = 5;
    game.noShot = true;
    Settings.noShotClears = 0;
    RequestTransition(kind, 0, 1, -1, false);
    RunPending();
    EXPECT_FALSE(game.InGame) << kind;
    EXPECT_EQ(Settings.noShotClears, 1 << 4) << kind;
  }

  RequestTransition(kToQuit, 0, 1, -1, false);
  RunPending();
  EXPECT_TRUE(app.QuitRequested);

  // An unknown kind only starts the fade.
  transition.fadeAlpha = 0;
  RequestTransition(kToSpellPractice + 1, 0, 1, -1, false);
  RunPending();
  EXPECT_EQ(transition.fadeAlpha, 255);
  EXPECT_EQ(transition.pendingKind, kNoTransition);
}

TEST_F(Flow, EachModeStartsItsChapterWithItsCategoryAndLives) {
  struct Case {
    int mode, chapter, category, lives;
  };
  // The story and practice take category and lives from `Settings`, and practice its chapter 3
  // too. The other modes bring their own lives, 2, 0 and 2, though `Settings` holds 5.
  const Case cases[] = {
      {kMainStory, kChapter1, kZyukuren, 5},          {kPractice, kChapter3, kZyukuren, 5},
      {kSpecialChapter, kChapterSpecial, kTokubetu, 2}, {kReleaseBattle, kChapterRelease, kBattleZyukuren, 0},
      {kPurpleWing, kChapterPurpleWing, kSiyoku, 2},
  };
  for (const Case& c : cases) {
    Settings.category = kZyukuren;
    Settings.lives = 5;
    Settings.practiceChapter = 3;
    RequestTransition(StartOf(c.mode), 0, 0, -1, false);
    RunPending();
    EXPECT_TRUE(game.InGame) << c.mode;
    EXPECT_EQ(game.gameKind, c.mode);
    EXPECT_EQ(game.chapter, c.chapter) << c.mode;
    EXPECT_EQ(game.startChapter, c.chapter) << c.mode;
    EXPECT_EQ(game.category, c.category) << c.mode;
    EXPECT_EQ(game.lives, c.lives) << c.mode;
    EXPECT_EQ(transition.lastStartKind, StartOf(c.mode));
    EXPECT_TRUE(hud.hudSwitch[kHudEnemyBar] && !hud.hudSwitch[kHudTimeLeft]);
    EXPECT_EQ(hud.portraitId, kPlayerPortrait);
  }
  EXPECT_EQ(Settings.playCount[kZyukuren], 2);  // the story and the practice game
}

TEST_F(Flow, ARetryRepeatsTheStartWithANewSeed) {
  Settings.practiceChapter = 4;
  StartGame(4, false, -1, kPractice);
  int seed = game.seedBase;
  // Moved away from 4 to show that a retry goes back to where the game started and not to the
  // chapter it had reached.
  game.chapter = 9;
  transition.lastStartKind = StartOf(kPractice);
  RequestRetry();
  RunPending();
  EXPECT_EQ(game.gameKind, kPractice);
  EXPECT_EQ(game.chapter, 4);
  EXPECT_EQ(game.savedStart.chapter, 4);
  EXPECT_FALSE(transition.pendingRestart);
  EXPECT_NE(game.seedBase, seed);
}

TEST_F(Flow, ResultCodesPreferNoShotThenTheSpecialAndPurpleWingThenBloomThenSpring) {
  struct Case {
    bool beaten, noShot;
    int category, chapter, bloom, kills;
    ChapterResult code;
  };
  // The upper rows leave the lower conditions fulfilled as well, with 5 bloom points and 1000
  // kills, so each result shows which condition outranks the rest. The last two rows sit on either
  // side of a limit: ten kills make one point of spring rate, so 1000 give 100 and 999 give 99.
  const Case cases[] = {
      {false, true, kTokubetu, kChapterPurpleWing, 5, 1000, kResultNone},  // not cleared outranks all
      {true, true, kTokubetu, kChapterPurpleWing, 5, 1000, kResultNoShot},
      {true, false, kTokubetu, kChapterPurpleWing, 5, 1000, kResultFinale},  // the special chapter
      {true, false, kSiyoku, kChapterPurpleWing, 5, 1000, kResultVictory},   // the purple wings
      {true, false, kZyukuren, kChapter2, 5, 1000, kResultFullBloom},        // bloom points
      {true, false, kZyukuren, kChapter2, 0, 1000, kResultBloom},            // a spring rate of 100
      {true, false, kZyukuren, kChapter2, 0, 999, kResultBud},               // 99: only a bud
  };
  for (const Case& c : cases) {
    game.bossBeaten = c.beaten;
    game.noShot = c.noShot;
    game.category = c.category;
    game.chapter = c.chapter;
    game.bloomPoints = c.bloom;
    game.current.killCount = c.kills;
    EXPECT_EQ(ResultCode(), c.code);
  }
  EXPECT_STREQ(ResultName(kResultNoShot), "食通");
  // `kResultCount` stands for no result, and looking it up gives the dash.
  EXPECT_STREQ(ResultName(kResultCount), "－");
}

TEST_F(Flow, TheGamesSpringRateCarriesTheChaptersRemainders) {
  // The counts are summed over the whole game before they are divided. Absorbs 49 + 1, kills 9 + 1
  // and springs 99 + 1 each just make one point, and 25 `kaihouCount` make two, 5 in all. Rounding
  // down chapter by chapter would lose the first three and leave 2.
  game.current = {};
  game.current.absorbCount = 49;
  game.current.killCount = 9;
  game.current.springCount = 99;
  game.chapterRecords[1].absorbCount = 1;
  game.chapterRecords[2].killCount = 1;
  game.chapterRecords[3].springCount = 1;
  game.chapterRecords[3].kaihouCount = 25;
  EXPECT_EQ(ChapterSpringRate(game.current), 0);
  EXPECT_EQ(ChapterSpringRate(game.chapterRecords[3]), 2);
  EXPECT_EQ(TotalSpringRate(), 1 + 1 + 1 + 2);
  EXPECT_FALSE(SpringCondition());
}

TEST_F(Flow, TheContinueDigitStopsAtNineAndOnlyTheStoryShowsIt) {
  StartGame(0, false, -1, kMainStory);
  for (int i = 0; i < 12; ++i) ContinueGame();
  EXPECT_EQ(game.continues, 12);
  // The count goes on to 12 but the digit holds at 9, since one more would carry into the tens of
  // the score.
  EXPECT_EQ(game.current.score, 9);
  StartGame(0, false, -1, kPractice);
  ContinueGame();
  EXPECT_EQ(game.current.score, 0);
}

TEST_F(Flow, PauseOpensOnlyWhenAllowedAndFreezesTheTick) {
  StartGame(0, false, -1, kMainStory);
  const StageScript chapter1 = stageScripts[1];
  stageScripts[1] = nullptr;  // a quiet chapter
  // Steps each button's hold count, runs one tick and returns the stage clock. A number that does
  // not rise therefore means the tick was frozen.
  auto frameAfterTick = [](std::initializer_list<int> down) {
    for (int b = 0; b < kButtonCount; ++b) {
      bool isDown = false;
      for (int d : down) isDown = isDown || d == b;
      StepHold(input.ButtonHold[b], isDown);
    }
    GameTick();
    return stage.stageFrame;
  };
  MenuSystem.pauseBlocked = true;
  EXPECT_EQ(frameAfterTick({kBtnPause}), 1);  // blocked: the game runs on
  // Ticks with nothing held let go of the button, so that the next pause is a new press. They
  // advance the clock too, which is why the expected frames go 1, 3, 4.
  frameAfterTick({});
  MenuSystem.pauseBlocked = false;
  MenuSystem.gameState = kGameOverRunning;
  EXPECT_EQ(frameAfterTick({kBtnPause}), 3);  // game over: no pause, and the world moves on
  frameAfterTick({});
  MenuSystem.gameState = kGameRunning;
  EXPECT_EQ(frameAfterTick({kBtnPause}), 4);  // opened: this tick is already frozen
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);
  EXPECT_NE(MenuSystem.nextScene, nullptr);
  EXPECT_EQ(frameAfterTick({}), 4);
  // The script table is global, so later tests need the entry back. The checks above are all
  // EXPECTs, which do not leave the test on failure, so this line is still reached.
  stageScripts[1] = chapter1;
}

TEST_F(Flow, LosingFocusPausesALiveGameAsThePauseButtonWould) {
  StartGame(0, false, -1, kMainStory);
  const StageScript chapter1 = stageScripts[kChapter1];
  stageScripts[kChapter1] = nullptr;
  auto tick = [] {
    GameTick();
    return stage.stageFrame;
  };
  plat::NoteFocusChange(false);
  plat::NoteFocusChange(true);
  EXPECT_EQ(tick(), 1) << "focus back before the tick: nothing to do";
  // A focus loss that meets a blocked pause is kept, not dropped: the tick runs on to 2, and the
  // next tick opens the pause once the block is gone.
  plat::NoteFocusChange(false);
  MenuSystem.pauseBlocked = true;
  EXPECT_EQ(tick(), 2) << "the pause cannot open now: the game runs on";
  MenuSystem.pauseBlocked = false;
  EXPECT_EQ(tick(), 2) << "and it opens as soon as it can, freezing this tick";
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);
  EXPECT_NE(MenuSystem.nextScene, nullptr);
  EXPECT_FALSE(plat::TakeFocusLoss()) << "the loss was taken";

  // Puts the game back into play by hand, without the pause scene, so that the next loss meets a
  // running game and only the replay flag can hold the pause off.
  MenuSystem.gameState = kGameRunning;
  MenuSystem.nextScene.reset();
  game.replayPlayback = true;
  plat::NoteFocusChange(false);
  tick();
  EXPECT_EQ(MenuSystem.gameState, kGameRunning) << "a replay plays on";
  game.replayPlayback = false;
  // The platform's focus state is not part of the world, so the focus is given back here for the
  // tests that follow.
  plat::NoteFocusChange(true);
  stageScripts[kChapter1] = chapter1;
}

TEST_F(Flow, ClearingChaptersRaisesProgressAndSetsTheNoShotAchievements) {
  StartGame(0, false, -1, kMainStory);
  Settings.progress = 1;
  // One bit per chapter, from bit 0: 0x1E is chapters 2 to 5. Clearing chapter 1 adds the last bit
  // and makes 0x1F, the full set.
  Settings.noShotClears = 0x1E;  // chapters 2..5 already cleared without a shot
  game.noShot = true;
  NextChapter();
  EXPECT_EQ(Settings.progress, 2);
  EXPECT_EQ(Settings.noShotClears, 0x1F);
  EXPECT_EQ(Settings.achievements[26], 1);
  EXPECT_EQ(Settings.achievements[27], 1);
  EXPECT_TRUE(game.noShot);  // fresh for chapter 2

  // In practice nothing of that changes.
  Settings = SettingsRecord{};
  Settings.progress = 1;
  StartGame(1, false, -1, kPractice);
  game.noShot = true;
  NextChapter();
  EXPECT_EQ(Settings.progress, 1);
  EXPECT_EQ(Settings.noShotClears, 0);
  EXPECT_EQ(Settings.achievements[26], 0);
}

// No chapter follows the final one (nor the special one): the ending's clear is where their
// no-shot achievements are tried.
TEST_F(Flow, ANoShotLastChapterEarnsTheNoShotAchievementsAtTheEnding) {
  struct Case {
    int ending, kind, chapter;
    bool noShot, chapterAchievement, storyAchievement;
  };
  const Case cases[] = {
      {kToGoodEnding, kMainStory, kChapterFinal, true, true, true},
      {kToBadEnding, kMainStory, kChapterFinal, true, true, true},
      {kToBadEnding, kMainStory, kChapterFinal, false, false, false},
      {kToExEnding, kSpecialChapter, kChapterSpecial, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending * 100 + c.chapter * 10 + c.noShot);
    Settings = SettingsRecord{};
    Settings.noShotClears = 0x0F;  // chapters 1..4 cleared without a shot
    StartGame(c.chapter, false, -1, c.kind);
    game.chapter = c.chapter;
    game.noShot = c.noShot;
    RequestTransition(c.ending, 0, 1, -1, false);
    RunPending();
    EXPECT_EQ(Settings.achievements[26], c.chapterAchievement ? 1 : 0);
    EXPECT_EQ(Settings.achievements[27], c.storyAchievement ? 1 : 0);
  }
}

TEST_F(Flow, TheReleaseBattleEntersItsTimeAndReleasesInTheHistory) {
  Settings.category = kKyouki;
  StartGame(7, false, -1, kReleaseBattle);
  // The battle has categories of its own: with `kKyouki` chosen the game runs under 6, and the
  // result goes into that history table.
  EXPECT_EQ(game.category, 6);
  game.current.score = 12345;
  game.current.battleFrames = 3661;
  game.current.battleReleases = 100;
  RecordResult();
  const HistoryEntry& top = Settings.history[6][0];
  EXPECT_EQ(top.score, 12345);
  EXPECT_EQ(top.valueA, 3661);
  EXPECT_EQ(top.valueB, 100);
  EXPECT_EQ(Settings.achievements[25], 1);
  EXPECT_FALSE(game.InGame);
  EXPECT_EQ(game.chapterRecords[7].battleFrames, 3661);
  // `RecordResult` files the running record under chapter 7 and blanks it, so the battle's numbers
  // have to be read from `chapterRecords` or the history afterwards.
  EXPECT_EQ(game.current, ChapterRecord{});
}

}  // namespace
}  // namespace qv
