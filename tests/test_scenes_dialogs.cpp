// The in-game dialogs: pause and its confirmation, game over, the result table, the
// continue and save prompts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "scene_support.h"
#include "scenes/choice_dialog.h"
#include "scenes/continue_ask.h"
#include "scenes/dummy.h"
#include "scenes/game_over.h"
#include "scenes/pause_ask.h"
#include "scenes/pause_menu.h"
#include "scenes/resume_grace.h"
#include "scenes/replay.h"
#include "scenes/result.h"
#include "scenes/save_ask.h"
#include "scenes/scene_factory.h"
#include "scenes/spell_list.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

using Dialogs = SceneTest;

// A press of confirm and pause on every frame: hold count 1 each time.
void PressEverything(Task& scene) {
  // Both counts are written again before each Update, so a dialog that listened to either button
  // too early would react in that very frame.
  input.ButtonHold[kBtnConfirm] = 1;
  input.ButtonHold[kBtnPause] = 1;
  scene.Update();
}

TEST_F(Dialogs, EveryDialogIgnoresInputForItsFirst15Frames) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Task>()> make;
  } cases[] = {
      {"pause menu", [] { return std::make_unique<C_PauseMenu>(&MenuSystem, false); }},
      {"pause ask", [] { return std::make_unique<C_PauseAsk>(&MenuSystem, 1); }},
      {"continue", [] { return std::make_unique<C_Continue>(&MenuSystem); }},
      {"save ask", [] { return std::make_unique<C_SaveAsk>(&MenuSystem); }},
  };
  for (const Case& c : cases) {
    // A dialog answers through the next scene or through the pending transition. Both must be
    // empty at the start, or the answer of the previous case would pass for this one's.
    MenuSystem.Reset();
    transition = PendingTransition{};
    std::unique_ptr<Task> scene = c.make();
    for (int f = 0; f < kDialogQuietFrames; ++f) {
      PressEverything(*scene);
      ASSERT_EQ(MenuSystem.nextScene, nullptr) << c.name << " frame " << f;
    }
    // Frame 15 acts: the pause dialogs change at once; the prompts decide, then act 15 later.
    for (int f = 0; f <= kDialogQuietFrames && !MenuSystem.nextScene && transition.pendingKind == kNoTransition; ++f)
      PressEverything(*scene);
    // Either result counts, since the first choice of the continue prompt starts a transition
    // while the pause dialogs open another scene.
    EXPECT_TRUE(MenuSystem.nextScene || transition.pendingKind != kNoTransition) << c.name;
  }
}

TEST_F(Dialogs, PauseMenuChoicesAndTheClosingInstance) {
  MenuSystem.gameState = kGamePaused;  // as the pause opened it
  C_PauseMenu p(&MenuSystem, false);
  for (int f = 0; f < 15; ++f) Step(p);
  Press(p, {kBtnPause});  // pause again acts as resume
  auto* closing = Next<C_PauseMenu>();
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->closing);
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);  // the game stays frozen until the empty scene
  TaskPtr current = std::move(MenuSystem.nextScene);  // as the changer makes it current
  for (int f = 0; f < 15; ++f) Step(*current, {kBtnConfirm});  // a closing menu takes no input
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Step(*current);
  // The grace: the field frozen a second longer, then the game runs.
  ASSERT_NE(Next<C_ResumeGrace>(), nullptr);
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);
  current = std::move(MenuSystem.nextScene);
  for (int f = 1; f < kResumeGraceFrames; ++f) Step(*current);
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Step(*current);
  EXPECT_NE(Next<C_Dummy>(), nullptr);
  EXPECT_EQ(MenuSystem.gameState, kGameRunning);

  // Pause during the grace goes back to the menu, frozen all along.
  MenuSystem.Reset();
  MenuSystem.gameState = kGamePaused;
  C_ResumeGrace g(&MenuSystem);
  Press(g, {kBtnPause});
  ASSERT_NE(Next<C_PauseMenu>(), nullptr);
  EXPECT_FALSE(Next<C_PauseMenu>()->closing);
  EXPECT_EQ(MenuSystem.gameState, kGamePaused);

  // No grace in a replay, nor when the player turned it off: the game runs at once.
  struct NoGrace {
    bool replay;
    uint8_t off;
  } noGrace[] = {{true, 0}, {false, 1}};
  for (const NoGrace& c : noGrace) {
    MenuSystem.Reset();
    MenuSystem.gameState = kGamePaused;
    game.replayPlayback = c.replay;
    Settings.resumeGraceOff = c.off;
    C_PauseMenu closingOnly(&MenuSystem, true);
    for (int f = 0; f <= 15; ++f) Step(closingOnly);
    EXPECT_NE(Next<C_Dummy>(), nullptr) << c.replay;
    EXPECT_EQ(MenuSystem.gameState, kGameRunning) << c.replay;
  }
  game.replayPlayback = false;
  Settings.resumeGraceOff = 0;

  for (int choice : {1, 2}) {
    MenuSystem.Reset();
    C_PauseMenu q(&MenuSystem, false);
    for (int f = 0; f < 15; ++f) Step(q);
    for (int i = 0; i < choice; ++i) Press(q, {kBtnDown});
    Press(q, {kBtnConfirm});
    ASSERT_NE(Next<C_PauseAsk>(), nullptr);
    EXPECT_EQ(Next<C_PauseAsk>()->kind, choice - 1);
  }
}

TEST_F(Dialogs, PauseAskRetryGiveUpOrBack) {
  // Retry has no start of its own to go by: it repeats the kind of the last start, so that has to
  // be set first.
  transition.lastStartKind = StartOf(kPractice);
  C_PauseAsk retry(&MenuSystem, 0);
  for (int f = 0; f < 15; ++f) Step(retry);
  Press(retry, {kBtnConfirm});
  EXPECT_NE(Next<C_Dummy>(), nullptr);
  // The game is halted, not set running, because the restart is still 90 frames away.
  EXPECT_EQ(MenuSystem.gameState, kGameHalted);
  EXPECT_EQ(transition.pendingKind, StartOf(kPractice));
  EXPECT_TRUE(transition.pendingRestart);
  EXPECT_EQ(transition.pendingDelay, 90);

  transition = PendingTransition{};
  C_PauseAsk giveUp(&MenuSystem, 1);
  for (int f = 0; f < 15; ++f) Step(giveUp);
  Press(giveUp, {kBtnConfirm});
  EXPECT_EQ(transition.pendingKind, kToTitleScreen);

  transition = PendingTransition{};
  C_PauseAsk no(&MenuSystem, 1);
  for (int f = 0; f < 15; ++f) Step(no);
  // The second option backs out. It opens a fresh pause menu that takes input again, not a closing
  // one, and leaves the transition alone.
  Press(no, {kBtnDown});
  Press(no, {kBtnConfirm});
  ASSERT_NE(Next<C_PauseMenu>(), nullptr);
  EXPECT_FALSE(Next<C_PauseMenu>()->closing);
  EXPECT_EQ(transition.pendingKind, kNoTransition);
}

TEST_F(Dialogs, ResultIgnoresConfirmUntilFullyFadedIn) {
  C_Result r(&MenuSystem, 0);
  // The fade grows by 5 per frame: 50 frames give 250, still short of 255, so confirm has no
  // effect. The 51st frame reaches 255 and accepts confirm within the same update.
  for (int f = 0; f < 50; ++f) {
    input.ButtonHold[kBtnConfirm] = 1;
    r.Update();
    ASSERT_EQ(r.phase, 0) << f;
  }
  EXPECT_EQ(r.fade, 250);
  input.ButtonHold[kBtnConfirm] = 1;
  r.Update();
  EXPECT_EQ(r.fade, 255);
  EXPECT_EQ(r.phase, 1);
  // Fading out takes as long: 50 frames bring 255 down to 5, and the next one reaches 0 and hands
  // over.
  for (int f = 0; f < 50; ++f) Step(r);
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  Step(r);
  EXPECT_EQ(r.fade, 0);
  EXPECT_NE(Next<C_Dummy>(), nullptr);
  EXPECT_EQ(transition.pendingKind, kToTitleScreen);
}

TEST_F(Dialogs, ResultLeadsToWhatItsCreatorChose) {
  // 51 frames to fade in, one press, 51 frames to fade out; with fewer steps on either side the
  // next scene would not be there yet.
  auto finish = [](C_Result& r) {
    for (int f = 0; f < 51; ++f) Step(r);
    Press(r, {kBtnConfirm});
    for (int f = 0; f < 51; ++f) Step(r);
  };
  C_Result save(&MenuSystem, 1);
  finish(save);
  EXPECT_NE(Next<C_SaveAsk>(), nullptr);
  C_Result cont(&MenuSystem, 2);
  finish(cont);
  EXPECT_NE(Next<C_Continue>(), nullptr);
  // A following prompt means the player still has to decide, so no transition may be pending yet,
  // unlike the result that goes to the title.
  EXPECT_EQ(transition.pendingKind, kNoTransition);
}

// A spell practice's card: confirm tries the spell again and cancel goes back to the spell
// list, both at once, never through the save prompt; the spare key leaves by the prompt.
TEST_F(Dialogs, ASpellPracticeCardRetriesGoesBackToTheListOrOffersTheSave) {
  struct Case {
    int button;
    int transitionKind;
    bool savePrompt;
  };
  for (Case c : {Case{kBtnConfirm, kToSpellPractice, false}, Case{kBtnCancel, kToSpellList, false},
                 Case{kBtnSpare, kNoTransition, true}}) {
    SCOPED_TRACE(c.button);
    MenuSystem.Reset();
    transition = PendingTransition{};
    transition.lastStartKind = kToSpellPractice;
    game = GameFlow{};
    game.InGame = true;
    game.gameKind = kSpellPractice;
    game.practisedSpell = 3;
    C_Result card(&MenuSystem, kResultThenSave);
    for (int f = 0; f < 51; ++f) Step(card);
    Press(card, {c.button});
    for (int f = 0; f < 51; ++f) Step(card);
    EXPECT_EQ(transition.pendingKind, c.transitionKind);
    EXPECT_EQ(Next<C_SaveAsk>() != nullptr, c.savePrompt);
    if (c.transitionKind != kToSpellList) continue;
    for (int f = 0; f < 100 && transition.pendingKind != kNoTransition; ++f) PendingTransitionStep();
    EXPECT_FALSE(game.InGame);
    ASSERT_NE(Next<C_SpellList>(), nullptr);
    EXPECT_EQ(Next<C_SpellList>()->cursor, 3) << "on the spell just practised";
  }
}

TEST_F(Dialogs, GameOverBandThenResultWithTheRecordsWritten) {
  for (bool replay : {false, true}) {
    MenuSystem.Reset();
    // Settings and game are global, so the first pass would otherwise leave its score of 1234 in
    // the history and the replay pass would find it there.
    Settings = SettingsRecord{};
    game = GameFlow{};
    game.InGame = true;
    game.replayPlayback = replay;
    game.chapter = 2;
    game.current.score = 1234;
    C_GameOver g(&MenuSystem);
    int maxBand = 0;
    // These are 151 steps. The band opens to 30 and is shut again within them, and the result
    // appears on the step after.
    for (int f = 0; f <= 150; ++f) {
      Step(g);
      maxBand = std::max(maxBand, g.band);
      ASSERT_EQ(MenuSystem.nextScene, nullptr) << f;
    }
    EXPECT_EQ(maxBand, 30);
    EXPECT_EQ(g.band, 0);
    Step(g);
    ASSERT_NE(Next<C_Result>(), nullptr);
    EXPECT_EQ(Next<C_Result>()->next, replay ? kResultThenTitle : kResultThenContinue);
    EXPECT_EQ(MenuSystem.gameState, kGameHalted);
    EXPECT_FALSE(game.InGame);                                   // the result was recorded
    EXPECT_EQ(game.chapterRecords[2].score, 1234);               // and the running chapter closed
    // A replay closes its chapter record like a normal game but leaves the saved history
    // untouched.
    EXPECT_EQ(Settings.history[0][0].score, replay ? 0 : 1234);  // category 0
  }
}

TEST_F(Dialogs, ContinueChoicesActFifteenFramesAfterTheDecision) {
  struct Case {
    int choice;
    int transitionKind;
    int replayMode;  // -1: no replay screen
  } cases[] = {{0, kToContinue, -1},
               {1, kNoTransition, kReplaySaveThenContinue},
               {2, kNoTransition, kReplaySaveThenTitle},
               {3, kToTitleScreen, -1}};
  for (const Case& c : cases) {
    MenuSystem.Reset();
    transition = PendingTransition{};
    C_Continue k(&MenuSystem);
    for (int f = 0; f < 15; ++f) Step(k);
    // The cursor starts at the first option, so the number of presses down equals the choice.
    for (int i = 0; i < c.choice; ++i) Press(k, {kBtnDown});
    Press(k, {kBtnConfirm});
    ASSERT_TRUE(k.decided);
    // The frame of the press decides and 14 quiet frames follow; the Step after this loop is the
    // fifteenth and acts. Down is pressed throughout, and the check on choice afterwards shows
    // that it no longer moves the cursor.
    for (int f = 1; f < kDialogQuietFrames; ++f) {
      Step(k, {kBtnDown});  // no longer choosing
      ASSERT_EQ(transition.pendingKind, kNoTransition);
      ASSERT_EQ(MenuSystem.nextScene, nullptr);
    }
    Step(k);
    EXPECT_EQ(k.choice, c.choice);
    EXPECT_EQ(transition.pendingKind, c.transitionKind) << c.choice;
    auto* r = Next<C_Replay>();
    // -1 stands for no replay screen, so a scene opened by mistake fails as clearly as a wrong
    // mode.
    EXPECT_EQ(r ? r->mode : -1, c.replayMode) << c.choice;
  }
}

TEST_F(Dialogs, DialogsSlideInAndOut) {
  // The first value is the edge the dialog slides in from. A slide covers 800: the pause dialog
  // goes from 1000 to 200, the prompt from 950 to 150, and on leaving from 200 to -600. Frame 99
  // lies past the end of the slide and shows that the edge is held there.
  const DialogLayout pause = {1000, {}, {}, 190, 610, 229};
  const DialogLayout prompt = {950, {}, {}, 0, 800, 229};
  EXPECT_EQ(DialogEdge(pause, 0, false), 1000);
  EXPECT_EQ(DialogEdge(pause, 60, false), 200);
  EXPECT_EQ(DialogEdge(prompt, 99, false), 150);  // the prompts rest at 150
  EXPECT_EQ(DialogEdge(prompt, 0, true), 200);    // and leave from 200
  EXPECT_EQ(DialogEdge(prompt, 60, true), -600);
}

}  // namespace
}  // namespace qv
