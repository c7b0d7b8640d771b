// The final chapter: Orvane's body and its frame and fade sequence, her two familiars as a
// fight, and the road's end: the countdown from the spring rate, the ship carried off, and
// the end frame by the rate, into the bad ending or through the great tree's bloom into the
// good one.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "app/menu_system.h"
#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "bosses/dravel/dravel_pageant.h"
#include "bosses/boss_pool.h"
#include "bosses/orvane/orvane.h"
#include "enemies/zako.h"
#include "enemies/zako_moves.h"
#include "hud/hud_state.h"
#include "objects/obj_list.h"
#include "persist/settings.h"
#include "player/player.h"
#include "scenes/bad_ending.h"
#include "scenes/good_ending.h"
#include "shots/bullet.h"
#include "sound/sound.h"
#include "stage/event_classes.h"
#include "hud/events.h"
#include "sound/sound_ids.h"
#include "stage/chapters/final/constants.h"
#include "stage/chapters/final/finale.h"
#include "world/stage_state.h"
#include "world_support.h"

namespace qv {
namespace {

// ---- Orvane's body ---------------------------------------------------------------------

using Frames = std::vector<std::pair<int, int>>;  // (frame, alpha) after each step

// `steps` steps of her animation (five ticks each), the state after every one; the frame
// must not move between steps.
Frames Steps(C_OrvaneObj& o, int steps) {
  Frames seen;
  for (int s = 0; s < steps; ++s) {
    for (int tick = 0; tick < 4; ++tick) {
      int before = o.animFrame;
      o.AnimateBody();
      EXPECT_EQ(o.animFrame, before) << "moved between steps";
    }
    o.AnimateBody();
    seen.emplace_back(o.animFrame, o.alpha);
  }
  return seen;
}

Frames AtAlpha(std::initializer_list<int> frames, int alpha) {
  Frames f;
  for (int frame : frames) f.emplace_back(frame, alpha);
  return f;
}

C_OrvaneObj Body(int mode, int request, int frame, int alpha) {
  C_OrvaneObj o;
  o.animMode = mode;
  o.animRequest = request;
  o.animFrame = frame;
  o.alpha = alpha;
  return o;
}

TEST(OrvaneBody, StepsOutOfHerDissolveFadingInThenLoopsTheIdleFrames) {
  C_OrvaneObj o = Body(kOrvaneDissolve, kOrvaneDissolve, 47, 0);
  EXPECT_EQ(Steps(o, 3), AtAlpha({47, 47, 47}, 0));  // held, unseen
  o.ReturnToIdle();
  Frames seen = Steps(o, 44);
  Frames fadeIn = {{46, 60}, {45, 120}, {44, 180}, {43, 255}};
  EXPECT_EQ(Frames(seen.begin(), seen.begin() + 4), fadeIn);
  for (int k = 4; k < 40; ++k) EXPECT_EQ(seen[size_t(k)], std::make_pair(46 - k, 255)) << k;  // 42 down to 7
  EXPECT_EQ(Frames(seen.begin() + 40, seen.end()), AtAlpha({0, 1, 2, 3}, 255));
  EXPECT_EQ(o.animMode, kOrvaneIdle);
}

TEST(OrvaneBody, EachRequestIsTakenAtTheFirstFrameOfItsRowAndLoopsItsLastFrames) {
  struct Case {
    const char* what;
    int mode, request, frame;
    Frames expected;
  };
  const Case cases[] = {
      {"idle loop", kOrvaneIdle, kOrvaneIdle, 5, AtAlpha({6, 7, 0, 1}, 255)},
      {"arms", kOrvaneIdle, kOrvaneArms, 6, AtAlpha({7, 8, 9, 10, 11, 12, 13, 14, 15, 12, 13, 14, 15, 12}, 255)},
      {"wings", kOrvaneIdle, kOrvaneWings, 7, AtAlpha({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 24, 25}, 255)},
      {"dissolve", kOrvaneIdle, kOrvaneDissolve, 7,
       {{32, 255}, {33, 255}, {34, 255}, {35, 255}, {36, 255}, {37, 255}, {38, 255}, {39, 255}, {40, 255},
        {41, 255}, {42, 255}, {43, 255}, {44, 180}, {45, 120}, {46, 60}, {47, 0}, {47, 0}, {47, 0}}},
      // Stepping back down, a pending request is taken at the first of those frames reached.
      {"back into the arms", kOrvaneIdle, kOrvaneArms, 19, AtAlpha({18, 17, 8, 9, 10, 11, 12, 13, 14, 15, 12}, 255)},
      {"back into the wings", kOrvaneIdle, kOrvaneWings, 34, AtAlpha({33, 16, 17, 18}, 255)},
      {"back down from the wings", kOrvaneIdle, kOrvaneIdle, 26,
       AtAlpha({25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 0}, 255)},
  };
  for (const Case& c : cases) {
    C_OrvaneObj o = Body(c.mode, c.request, c.frame, 255);
    EXPECT_EQ(Steps(o, int(c.expected.size())), c.expected) << c.what;
  }
}

TEST(OrvaneBody, TheDissolveStartsFromWhereverSheIsAndEndsUnseen) {
  C_OrvaneObj o = Body(kOrvaneWings, kOrvaneWings, 27, 255);
  o.Dissolve();
  EXPECT_EQ(o.animFrame, 32);
  Frames seen = Steps(o, 16);
  EXPECT_EQ(seen.back(), std::make_pair(47, 0));
}

class FinalChapter : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    StartPlayer();
    game.gameKind = kMainStory;
    game.chapter = 5;
    game.category = 1;
    game.lives = 99;
    player.invincible = 999999;  // nothing here is about being hit
  }
  void TearDown() override { Settings = SettingsRecord{}; }

  // Orvane's group cleared, as on the tick after she left: the road's end counts from here,
  // far past every wave of the chapter.
  static void OrvaneHasLeft() {
    stage.stageFrame = 30000;
    WaveRecord& w = stage.waves[chapter_final::kGroupOrvane];
    w.waveState = 2;
    w.spawnDone = w.spawnTotal = 1;
    w.sinceComplete = w.sinceCleared = 1;
  }
  // The game's spring rate made exactly `rate` by spring items alone.
  static void RateOf(int rate) { game.current.springCount = rate * 100; }

  // Ticks until `done` holds; the ticks taken, or -1 after `limit`.
  template <class F>
  int TickUntil(F done, int limit) {
    for (int t = 1; t <= limit; ++t) {
      Tick();
      if (done()) return t;
    }
    return -1;
  }
  static int Since() { return stage.waves[chapter_final::kGroupOrvane].sinceCleared; }
  static bool Flag(int f) { return Settings.achievements[size_t(f)] != 0; }
  // Runs the pending transition to its end.
  static void RunPending() {
    for (int steps = 0; transition.pendingKind != 0 && steps < 1000; ++steps) PendingTransitionStep();
  }
  static int LiveBullets() {
    int n = 0;
    for (const C_BulletObj& b : bulletPool.objects) n += b.alive && !b.fading ? 1 : 0;
    return n;
  }
};

TEST_F(FinalChapter, TheCountdownIsSevenPointTwoTicksAPointAndTheEndFrameWaitsBelowTheBloomRate) {
  struct Case {
    int rate, ticks, endAfter;
  };
  const Case cases[] = {{0, 0, 300}, {1, 7, 300}, {123, 885, 300}, {499, 3592, 300}, {500, 3600, 0}, {861, 6199, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(chapter_final::CountdownTicks(c.rate), c.ticks) << c.rate;
    EXPECT_EQ(chapter_final::EndFrame(c.rate, 1000), 1000 + c.endAfter) << c.rate;
  }
}

TEST_F(FinalChapter, BelowTheBloomRateTheShipIsCarriedOffAndTheBadEndingFollows) {
  OrvaneHasLeft();
  RateOf(123);
  ASSERT_GT(TickUntil([] { return game.stageCountdown != 0; }, 2000), 0);
  EXPECT_EQ(Since(), 1501);  // the script saw 1500; the tick's bookkeeping counted on
  EXPECT_EQ(game.stageCountdown, chapter_final::CountdownTicks(123) - 1);  // this tick's own step
  for (int i = 0; i < kHudElements; ++i)
    EXPECT_EQ(hud.hudSwitch[size_t(i)], i <= kHudScore || i == kHudSpringPanel) << i;
  ASSERT_NE(bossPool.objects[0], nullptr);  // the great tree came at 1260
  EXPECT_TRUE(bossPool.objects[0]->alive);
  EXPECT_EQ(bossPool.objects[0]->routineNo, 0);

  RateOf(600);  // the rate taken when the countdown began decides
  int ticks = TickUntil([] { return player.y == 1000; }, 5000);
  EXPECT_EQ(ticks, chapter_final::CountdownTicks(123));
  EXPECT_EQ(player.x, 400);
  EXPECT_EQ(player.autoMove, 599);
  EXPECT_EQ(LiveBullets(), 0);
  EXPECT_EQ(snd.musicNo, -1);
  for (bool on : hud.hudSwitch) EXPECT_FALSE(on);
  EXPECT_EQ(transition.pendingKind, 0);

  EXPECT_EQ(TickUntil([] { return transition.pendingKind != 0; }, 1000), 300);
  EXPECT_EQ(transition.pendingKind, kToBadEnding);
  EXPECT_EQ(transition.pendingDelay, 200);
  EXPECT_FALSE(transition.fadeWhite);
  EXPECT_EQ(transition.fadeState, 2);
  EXPECT_EQ(bossPool.objects[0]->routineNo, 0);  // the tree never woke
  for (int f : {15, 17, 19}) EXPECT_TRUE(Flag(f)) << f;
  for (int f : {16, 18, 20}) EXPECT_FALSE(Flag(f)) << f;

  RunPending();
  EXPECT_FALSE(game.InGame);
  EXPECT_NE(dynamic_cast<C_BadEnding*>(MenuSystem.nextScene.get()), nullptr);
}

TEST_F(FinalChapter, AtTheBloomRateTheGreatTreeWakesAtOnceAndBloomsIntoTheGoodEnding) {
  OrvaneHasLeft();
  RateOf(500);
  ASSERT_GT(TickUntil([] { return player.y == 1000; }, 6000), 0);
  C_BossObj* tree = bossPool.objects[0].get();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->routineNo, 1);
  EXPECT_EQ(tree->age, 1);  // its fight's first tick ran on the tick the ship was carried off
  EXPECT_EQ(transition.pendingKind, 0);
  for (int f : {15, 17, 20}) EXPECT_TRUE(Flag(f)) << f;
  EXPECT_FALSE(Flag(19));

  EXPECT_EQ(TickUntil([] { return transition.pendingKind != 0; }, 2000), 1148);
  EXPECT_EQ(transition.pendingKind, kToGoodEnding);
  EXPECT_EQ(transition.pendingDelay, 200);
  EXPECT_TRUE(transition.fadeWhite);
  EXPECT_EQ(transition.fadeState, 2);
  EXPECT_EQ(snd.musicNo, kMusicEnding);
  EXPECT_NEAR(player.y, 450, 1e-6);  // glided back in for the bloom

  RunPending();
  EXPECT_FALSE(game.InGame);
  EXPECT_NE(dynamic_cast<C_GoodEnding*>(MenuSystem.nextScene.get()), nullptr);
}

TEST_F(FinalChapter, TheFamiliarsAreTargetsAndKeepTheBulletsTheyFire) {
  int slot = SpawnZako(chapter_final::kGroupFamiliars, {.routine = kMoveBreathingOrbit, .kind = kAnimPibb,
                                                        .polarity = kWhite, .grace = 1550, .x = 400, .y = 300});
  C_ZakoObj* pibb = ZakoAt(slot);
  ASSERT_NE(pibb, nullptr);
  for (int t = 0; t < 40; ++t) ObjList_Update();
  EXPECT_EQ(pibb->hp, 360);
  EXPECT_FALSE(pibb->untargetable);
  EXPECT_FALSE(pibb->eraseBullets);
  EXPECT_FALSE(pibb->noContact);
  EXPECT_GT(LiveBullets(), 10);
}

TEST_F(FinalChapter, OrvaneFormsBehindTheStoryTextAndFadesInFromTick380) {
  C_BossObj* b = CreateBoss(0, kBossOrvane, chapter_final::kGroupOrvane, 0);
  ASSERT_NE(b, nullptr);
  for (int t = 0; t < 381; ++t) {
    ObjList_Update();
    ASSERT_EQ(b->alpha, 0) << t;
    ASSERT_EQ(b->animFrame, 47) << t;
  }
  EXPECT_TRUE(b->noContact);
  EXPECT_FALSE(bossState.bossTimerOn);
  for (int t = 0; t < 20; ++t) ObjList_Update();
  EXPECT_EQ(b->alpha, 255);
  EXPECT_EQ(b->animFrame, 43);
  EXPECT_FALSE(b->noContact);  // she arrived at 400
}


// Her entrance runs its 450 ticks, and her first spell opens on the tick after them; the
// mirror is untouchable from the tick the hand-over opens it, so no shot of that tick lands.
TEST_F(FinalChapter, OrvaneOpensHerFirstSpellAt450AndHerMirrorIsUntouchableFromItsFirstTick) {
  C_BossObj* b = CreateBoss(0, kBossOrvane, chapter_final::kGroupOrvane, 0);
  ASSERT_NE(b, nullptr);
  const std::span<const Phase> phases = BossOf(kBossOrvane).phases;
  for (int t = 0; t < 450; ++t) ObjList_Update();
  EXPECT_EQ(b->routineNo, phases[0].routine);
  EXPECT_EQ(b->age, 450);
  ObjList_Update();
  EXPECT_EQ(b->routineNo, phases[1].routine);
  EXPECT_EQ(b->age, 0);

  size_t mirror = 0;
  while (mirror < phases.size() && phases[mirror].spell != 2) ++mirror;
  ASSERT_LT(mirror, phases.size());
  const Phase& into = phases[mirror - 1];
  ASSERT_EQ(into.role, PhaseRole::kHandOver);
  b->routineNo = into.routine;
  b->age = into.ticks - 1;
  ObjList_Update();
  EXPECT_EQ(b->routineNo, phases[mirror].routine);
  EXPECT_GT(b->invincible, 0);
  EXPECT_EQ(b->Damage(10, 1 - b->polarity, 0), 0);
  EXPECT_EQ(b->hp, phases[mirror].hp);
}

// The roots' food columns are born under the field, clear of the ship's lowest post, and
// rise into it alive.
TEST_F(FinalChapter, TheRootsColumnsRiseInFromBelowTheFieldClearOfTheShip) {
  C_BossObj* tree = CreateBoss(0, kBossDravel, chapter_final::kGroupDravel, 0);
  ASSERT_NE(tree, nullptr);
  dravel::BuildTimelines();
  constexpr double kShipLowest = 564, kBornClear = 60;
  const int roots = dravel::kBeats[0];
  dravel::Pageant(*tree, roots);
  int columns = 0;
  bulletPool.ForEachUsed([&](const C_BulletObj& b) {
    if (b.y < 300) return;  // the drifting petals from the top
    ++columns;
    EXPECT_GE(b.y, kShipLowest + kBornClear) << b.x;
  });
  EXPECT_EQ(columns, 16);
  for (int t = 0; t < 90; ++t) ObjList_Update();
  int risen = 0;
  bulletPool.ForEachUsed([&](const C_BulletObj& b) { risen += b.alive && b.y > 300 && b.y < 580 ? 1 : 0; });
  EXPECT_EQ(risen, 16);
}

// The road from its first frame to Orvane at each difficulty: the opening hundred all come,
// and the three story texts of the road open in their order, each running to its own end.
TEST_F(FinalChapter, TheRoadBringsItsHundredPhantomsAndItsThreeStoryTextsAtEveryDifficulty) {
  for (int difficulty : {kSyosin, kZyukuren, kKyouki}) {
    SCOPED_TRACE(difficulty);
    ResetWorld();
    StartPlayer();
    game.gameKind = kMainStory;
    game.chapter = 5;
    game.category = difficulty;
    game.lives = 99;
    player.invincible = 999999;
    std::set<uint32_t> phantoms;
    std::vector<int> texts;
    const C_EventBase* showing = nullptr;
    bool textRunning = false;
    while (stage.stageFrame < chapter_final::kOrvaneFrame) {
      Tick();
      for (const C_ZakoObj& e : zakoPool.objects)
        if (e.alive && e.group == chapter_final::kGroupOpening) phantoms.insert(e.listTicket);
      const C_EventBase* now = currentEvent.get();
      if (now == showing) continue;
      EXPECT_FALSE(textRunning && now) << "a story text cut short at " << stage.stageFrame;
      const auto* text = dynamic_cast<const C_EventChFText*>(now);
      textRunning = text != nullptr;
      if (text) texts.push_back(text->textNo);
      showing = now;
    }
    EXPECT_EQ(phantoms.size(), size_t(chapter_final::kOpeningPhantoms));
    EXPECT_EQ(texts, (std::vector<int>{1, 2, 3}));
  }
}

// In her last spell her two familiars are her hands: what a shot does to one comes off her
// own hit points (doubled by the familiar's colour), and the bar stays hers.
TEST_F(FinalChapter, InHerLastSpellWhatHerFamiliarsTakeSheLoses) {
  C_BossObj* b = CreateBoss(0, kBossOrvane, chapter_final::kGroupOrvane, 0);
  ASSERT_NE(b, nullptr);
  const std::span<const Phase> phases = BossOf(kBossOrvane).phases;
  const Phase& zero = phases[phases.size() - 2];
  ASSERT_EQ(zero.role, PhaseRole::kLastSpell);
  zero.enter(*b, zero);
  ObjList_Update();  // her first tick calls them
  std::vector<C_ZakoObj*> familiars;
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && !e.untargetable && &e != b) familiars.push_back(&e);
  ASSERT_EQ(familiars.size(), 2u);
  const int before = b->hp;
  familiars[0]->Damage(5, familiars[0]->polarity, 0);
  familiars[1]->Damage(5, 1 - familiars[1]->polarity, 0);
  ObjList_Update();
  EXPECT_EQ(b->hp, before - 5 - 10);
  EXPECT_EQ(hud.hpBarTarget.Get(), static_cast<C_ZakoObj*>(b));
}

}  // namespace
}  // namespace qv
