// The three endings: their timing, the speed-up, the records they change, and replays.
#include <gtest/gtest.h>

#include "scene_support.h"
#include "scenes/bad_ending.h"
#include "scenes/ex_ending.h"
#include "scenes/good_ending.h"
#include "scenes/result.h"
#include "scenes/scene_factory.h"

namespace qv {
namespace {

using Endings = SceneTest;

constexpr int kGoodEndingSteps = 1751 + 5 * 751 + 901;

// Frames until the ending asks for the result, with confirm held throughout or not.
int RunUntilResult(Task& ending, bool holdConfirm, int limit) {
  for (int f = 1; f <= limit; ++f) {
    SceneTest::Step(ending, holdConfirm ? std::initializer_list<int>{kBtnConfirm} : std::initializer_list<int>{});
    if (MenuSystem.nextScene) return f;
  }
  return -1;
}

TEST_F(Endings, BadEndingIgnoresConfirmForTwoHundredFrames) {
  C_BadEnding b(&MenuSystem);
  for (int f = 0; f < 200; ++f) {
    Press(b, {kBtnConfirm});
    ASSERT_EQ(MenuSystem.nextScene, nullptr) << f;
  }
  Press(b, {kBtnConfirm});
  ASSERT_NE(Next<C_Result>(), nullptr);
  EXPECT_EQ(Next<C_Result>()->next, kResultThenSave);
}

TEST_F(Endings, GoodEndingRunsItsStagesAndCountsOneClear) {
  Settings.progress = 5;
  game.category = kZyukuren;
  C_GoodEnding g(&MenuSystem);
  // A first viewing cannot be sped up: confirm held changes nothing.
  EXPECT_EQ(RunUntilResult(g, true, kGoodEndingSteps + 10), kGoodEndingSteps);
  EXPECT_EQ(Settings.progress, 6);
  EXPECT_EQ(Settings.clearCount[1], 1);
  EXPECT_NE(Next<C_Result>(), nullptr);
  EXPECT_EQ(g.cover, -7);
}

TEST_F(Endings, GoodEndingRunsSixTimesAsFastOnceSeenAndStillCountsOnce) {
  Settings.progress = 6;
  game.category = kKyouki;
  C_GoodEnding fast(&MenuSystem);
  int frames = RunUntilResult(fast, true, kGoodEndingSteps);
  EXPECT_EQ(frames, (kGoodEndingSteps + 5) / 6);
  EXPECT_EQ(Settings.clearCount[2], 1);
  EXPECT_EQ(Settings.progress, 6);
  for (int f = 0; f < 2000; ++f) Step(fast, {kBtnConfirm});  // still current until the switch
  EXPECT_EQ(Settings.clearCount[2], 1);

  MenuSystem.Reset();
  C_GoodEnding slow(&MenuSystem);  // progress 6 without confirm: normal speed
  EXPECT_EQ(RunUntilResult(slow, false, kGoodEndingSteps), kGoodEndingSteps);
  EXPECT_EQ(Settings.clearCount[2], 2);
}

TEST_F(Endings, GoodEndingCardStageOpacities) {
  Settings.progress = 5;
  C_GoodEnding g(&MenuSystem);
  int maxText = 0;
  for (int f = 0; f < 1751; ++f) {
    Step(g);
    maxText = std::max(maxText, g.textAlpha);
    if (f == 400) {
      EXPECT_EQ(g.card, 1);
    }
  }
  EXPECT_EQ(maxText, 262);  // runs past 255; drawing clamps it
  EXPECT_EQ(g.stage, 1);
  EXPECT_EQ(g.card, 0);
}

TEST_F(Endings, AReplayReachingAnEndingChangesNoRecord) {
  Settings.progress = 5;
  game.category = kSyosin;
  game.replayPlayback = true;
  const std::vector<uint8_t> before = EncodeSettings(Settings);
  {
    C_GoodEnding g(&MenuSystem);
    EXPECT_EQ(RunUntilResult(g, true, 5000), 1751);
    ASSERT_NE(Next<C_Result>(), nullptr);
    EXPECT_EQ(Next<C_Result>()->next, kResultThenTitle);  // a replay goes back to the title
    for (int f = 0; f < 8000; ++f) Step(g, {kBtnConfirm});
  }
  MenuSystem.Reset();
  Settings.progress = 6;
  const std::vector<uint8_t> before6 = EncodeSettings(Settings);
  {
    C_ExEnding x(&MenuSystem);
    EXPECT_EQ(RunUntilResult(x, false, 5000), 1052);
    EXPECT_EQ(x.phase, 1);
    for (int f = 0; f < 2000; ++f) Press(x, {kBtnConfirm});
  }
  EXPECT_EQ(EncodeSettings(Settings), before6);
  Settings.progress = 5;
  EXPECT_EQ(EncodeSettings(Settings), before);
}

TEST_F(Endings, SpecialEndingPagesWaitForConfirmAndEachRunCountsAClear) {
  Settings.progress = 6;
  game.category = kTokubetu;
  for (int run = 1; run <= 2; ++run) {
    MenuSystem.Reset();
    C_ExEnding x(&MenuSystem);
    for (int f = 0; f < 1052; ++f) Step(x);
    ASSERT_EQ(x.phase, 2);
    ASSERT_EQ(x.ch, 0);
    for (int f = 0; f < 100; ++f) Step(x);
    EXPECT_EQ(x.ch, 32);  // held at the first stop
    Press(x, {kBtnConfirm});
    EXPECT_EQ(x.ch, 33);
    int presses = 0;
    while (!MenuSystem.nextScene && presses < 100) {
      for (int f = 0; f < 200; ++f) Step(x);
      Press(x, {kBtnConfirm});
      ++presses;
    }
    ASSERT_NE(Next<C_Result>(), nullptr);
    EXPECT_EQ(presses, 3 + 5 + 3 + 3 - 1);  // every stop and page end but the one pressed above
    EXPECT_EQ(Settings.progress, 7);
    EXPECT_EQ(Settings.clearCount[3], run);
  }
}

}  // namespace
}  // namespace qv
