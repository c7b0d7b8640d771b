// The player ship: movement, the polarity switch, fire cadence, the Kaihou trigger and
// being hit.
#include <gtest/gtest.h>

#include <vector>

#include "effects/effects.h"
#include "enemies/zako.h"
#include "hud/hud_state.h"
#include "items/items.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "world_support.h"

namespace qv {
namespace {

using Player = WorldTest;

int BulletOnPlayer(int polarity) { return FireBullet({.kind = kImgBulletS, .x = player.x, .y = player.y, .angle = 90,
                                                      .polarity = polarity, .grace = 30, .fadeIn = 0}); }

TEST_F(Player, MovementAndClamping) {
  StartPlayer();
  Tick({kBtnUp, kBtnDown, kBtnLeft, kBtnRight});
  EXPECT_DOUBLE_EQ(player.x, 405) << "right wins over left";
  EXPECT_DOUBLE_EQ(player.y, 505) << "down wins over up";
  for (int i = 0; i < 100; ++i) Tick({kBtnRight, kBtnDown});
  EXPECT_DOUBLE_EQ(player.x, 594);
  EXPECT_DOUBLE_EQ(player.y, 564);
  // The long way is vertical: 564 - 36 = 528 at 5 a frame takes 106 frames, and 120 suffice
  // because a diagonal is not slowed down.
  for (int i = 0; i < 120; ++i) Tick({kBtnLeft, kBtnUp});
  EXPECT_DOUBLE_EQ(player.x, 206);
  EXPECT_DOUBLE_EQ(player.y, 36);
}

TEST_F(Player, SlowWhileHeldOrToggled) {
  StartPlayer();
  Tick({kBtnSlow});
  EXPECT_EQ(player.speed, 2.0);
  Tick();
  EXPECT_EQ(player.speed, 5.0);

  player.slowToggle = 1;
  // With the toggle on, a press flips the speed. The empty Tick before the last press is needed,
  // since a button still held does not count as a new press.
  Tick({kBtnSlow});
  EXPECT_EQ(player.speed, 2.0);
  Tick({kBtnSlow});
  EXPECT_EQ(player.speed, 2.0) << "held, not pressed again";
  Tick();
  Tick({kBtnSlow});
  EXPECT_EQ(player.speed, 5.0);
  player.Init();
  EXPECT_EQ(player.slowToggle, 1) << "Init leaves the slow type alone";
}

TEST_F(Player, SwitchTimelineAndItsFramesWithoutPolarity) {
  StartPlayer();
  Tick({kBtnSwitch});
  EXPECT_EQ(player.switchTimer, 15);
  EXPECT_EQ(player.switchTo, kBlack);
  // The barrier closes from 35 to 0 and opens the same way, mirrored: frames 6 and 9 both give 3,
  // frames 1 and 14 both 29. The colour is gone in frames 7 and 8, while it is shut.
  const int radius[15] = {29, 24, 19, 14, 8, 3, 0, 0, 3, 8, 14, 19, 24, 29, 35};
  for (int k = 1; k <= 15; ++k) {
    Tick({kBtnSwitch});  // held on: a press during the switch would change nothing anyway
    int expectPolarity = k < 7 ? kWhite : k <= 8 ? kNoPolarity : kBlack;
    EXPECT_EQ(player.barrierW, radius[k - 1]) << "frame " << k;
    EXPECT_EQ(player.polarity, expectPolarity) << "frame " << k;
  }
  EXPECT_EQ(player.switchTimer, 0);
  EXPECT_EQ(player.switchTo, kNoPolarity);
  EXPECT_EQ(player.alpha, 255);
  // The button was held through the whole switch, so it has to be released before a press counts.
  Tick();
  Tick({kBtnSwitch});
  EXPECT_EQ(player.switchTo, kWhite) << "a new switch can start once the last has ended";
}

TEST_F(Player, PressingSwitchDuringASwitchDoesNothing) {
  StartPlayer();
  Tick({kBtnSwitch});
  Tick();
  Tick();
  Tick({kBtnSwitch});
  // The timer was 15 on the press and three ticks have passed: the second press neither restarts
  // the count nor turns the target colour back.
  EXPECT_EQ(player.switchTimer, 12);
  EXPECT_EQ(player.switchTo, kBlack);
}

TEST_F(Player, KaihouWorksDuringASwitchInTheNewPolarity) {
  StartPlayer();
  game.kaihouGauge = 60;
  Tick({kBtnSwitch});
  // The seventh frame after the press is the first without polarity; the Kaihou then falls on the
  // eighth, and its shots take the colour the ship is changing to.
  for (int i = 0; i < 7; ++i) Tick();
  ASSERT_EQ(player.polarity, kNoPolarity);
  Tick({kBtnKaihou});
  EXPECT_EQ(game.kaihouGauge, 0);
  EXPECT_EQ(game.current.kaihouCount, 2);
  EXPECT_FALSE(game.noShot);
  int kaihouShots = 0;
  for (const C_PShotObj& s : pshotPool.objects) {
    if (s.alive && s.damage == 10) {
      ++kaihouShots;
      EXPECT_EQ(s.polarity, kBlack);
    }
  }
  EXPECT_EQ(kaihouShots, 2);
}

TEST_F(Player, EitherColourHurtsInTheFramesWithoutPolarity) {
  for (int colour : {kWhite, kBlack}) {
    ResetWorld();
    StartPlayer();
    Tick({kBtnSwitch});
    // Six frames leave the ship white still, so the tick that meets the bullet is the first
    // without polarity. Even the white bullet then costs a life, from 2 to 1.
    for (int i = 0; i < 6; ++i) Tick();
    BulletOnPlayer(colour);
    Tick();  // the 7th frame after the press
    EXPECT_EQ(player.polarity, kNoPolarity);
    EXPECT_EQ(player.invincible, 149) << "colour " << colour;
    EXPECT_EQ(game.lives, 1);
  }
}

TEST_F(Player, VolleysLeaveOnFramesOneFiveAndNine) {
  StartPlayer();
  player.shotWait = 0;
  std::vector<int> firedOn;
  for (int frame = 1; frame <= 12; ++frame) {
    int before = LiveCount(pshotPool);
    Tick({kBtnShot});
    if (LiveCount(pshotPool) - before == 5) firedOn.push_back(frame);
  }
  EXPECT_EQ(firedOn, (std::vector<int>{1, 5, 9}));
  EXPECT_FALSE(game.noShot);
  EXPECT_EQ(player.shotDir, -90);
}

TEST_F(Player, ShotWinsOverBackShotAndNoFireWhileSwitching) {
  StartPlayer();
  player.shotWait = 0;
  Tick({kBtnBackShot});
  EXPECT_EQ(player.shotDir, 90);
  // The back shot was frame 1 of the four-frame rhythm, so frame 5 is the next that can fire.
  for (int i = 0; i < 3; ++i) Tick();
  Tick({kBtnShot, kBtnBackShot});
  EXPECT_EQ(player.shotDir, -90);

  ResetWorld();
  StartPlayer();
  player.shotWait = 0;
  Tick({kBtnSwitch, kBtnShot});
  // The press and these 14 ticks bring the timer to 1. The next tick ends the switch and fires in
  // the same frame.
  for (int i = 0; i < 14; ++i) Tick({kBtnShot});
  EXPECT_EQ(LiveCount(pshotPool), 0) << "shooting pauses while a switch runs";
  Tick({kBtnShot});
  EXPECT_EQ(LiveCount(pshotPool), 5);
}

TEST_F(Player, KaihouSpendsWholeUnitsOfThirty) {
  StartPlayer();
  // 359 = 11 x 30 + 29, so eleven units are spent and 29 stay in the gauge.
  game.kaihouGauge = 359;
  Tick({kBtnKaihou});
  EXPECT_EQ(game.kaihouGauge, 29);
  EXPECT_EQ(game.current.kaihouCount, 11);
  EXPECT_EQ(LiveCount(pshotPool), 11 + 11) << "eleven shots, each leaving an afterimage";
  Tick();
  Tick({kBtnKaihou});
  EXPECT_EQ(game.kaihouGauge, 29) << "29 is not enough";
  EXPECT_EQ(game.current.kaihouCount, 11);
  int ripples = 0;
  for (const C_EffectObj& e : effectPool.objects) ripples += e.alive && e.motion == EffectMotion::Ripple;
  EXPECT_EQ(ripples, 1);
}

TEST_F(Player, MissWithUnlimitedLivesStillCounts) {
  StartPlayer();
  game.lives = kInfiniteLives;
  BulletOnPlayer(kBlack);
  Tick();
  EXPECT_EQ(game.lives, 99);
  EXPECT_EQ(game.current.hits, 1);
  EXPECT_EQ(player.invincible, 149);
  EXPECT_TRUE(player.alive);
}

TEST_F(Player, LastLifeEndsTheGame) {
  StartPlayer();
  game.lives = 0;
  BulletOnPlayer(kBlack);
  Tick();
  EXPECT_FALSE(player.alive);
  EXPECT_EQ(player.invincible, 9998);
  // The game ends when the count goes below zero. At 0 the ship is on its last life, which is why
  // the next test, going from 1 to 0, plays on.
  EXPECT_EQ(game.lives, -1);
  EXPECT_EQ(LiveCount(effectPool), 100) << "a hundred burst petals";
  EXPECT_EQ(MenuSystem.gameState, kGameOverRunning) << "the game-over change: the world keeps running";
  EXPECT_EQ(ObjList_Count(), 1 + 100) << "the player left the list; the bullet and petals remain";
}

TEST_F(Player, OneLifeLeftGoesOn) {
  StartPlayer();
  game.lives = 1;
  BulletOnPlayer(kBlack);
  Tick();
  EXPECT_TRUE(player.alive);
  EXPECT_EQ(game.lives, 0);
  EXPECT_EQ(MenuSystem.gameState, kGameRunning);
}

TEST_F(Player, SpringScattersOnAHitAndShrinksByATenth) {
  struct Case {
    int before, after, items;
  };
  // 25 less a tenth is 22.5 and is cut to 22; 1 becomes 0.9 and is cut to 0. The scatter is 200
  // items for 1 as for 25, but none when there was nothing to lose.
  for (Case c : {Case{1, 0, 200}, Case{0, 0, 0}, Case{25, 22, 200}}) {
    ResetWorld();
    StartPlayer();
    game.current.springCount = c.before;
    BulletOnPlayer(kBlack);
    Tick();
    EXPECT_EQ(game.current.springCount, c.after) << c.before;
    EXPECT_EQ(LiveCount(itemPool), c.items) << c.before;
  }
  ResetWorld();
  StartPlayer();
  player.missFree = 1;
  game.current.springCount = 5;
  BulletOnPlayer(kBlack);
  Tick();
  EXPECT_EQ(game.lives, 2) << "a free miss costs nothing";
  EXPECT_EQ(game.current.hits, 0);
  EXPECT_EQ(game.current.springCount, 5);
}

TEST_F(Player, AbsorbingGoesOnWhileInvincible) {
  StartPlayer();
  player.invincible = 100;
  int own = FireBullet({.kind = kImgBulletS, .x = player.x + 20, .y = player.y, .angle = 90, .polarity = kWhite,
                        .grace = 30, .fadeIn = 0});
  BulletOnPlayer(kBlack);
  Tick();
  EXPECT_EQ(game.lives, 2) << "no harm while invincible";
  EXPECT_TRUE(bulletPool.objects[size_t(own)].fading);
  EXPECT_EQ(game.current.absorbCount, 1);
}

TEST_F(Player, EnemyBodiesHurtWhateverTheirPolarity) {
  StartPlayer();
  int e = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimYousei, .polarity = kWhite, .x = player.x,
                        .y = player.y - 10, .angle = 90});
  zakoPool.objects[size_t(e)].noContact = false;
  Tick();
  EXPECT_EQ(game.lives, 1);
}

TEST_F(Player, SwitchTellsThePortraitIndicator) {
  StartPlayer();
  hud.portraitMode = kPortraitPlayer;
  hud.portraitColour = kWhite;
  Tick({kBtnSwitch});
  // The indicator changes on the press itself, while the ship stays white for six more frames.
  EXPECT_EQ(hud.portraitColour, kBlack);
  EXPECT_EQ(hud.portraitPrevColour, kWhite);
}

}  // namespace
}  // namespace qv
