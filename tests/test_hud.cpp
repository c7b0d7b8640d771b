// The head-up display: the dial, the enemy bar, the texts, the portraits and the values the
// drawing steps.
#include "enemies/zako.h"
#include "enemies/zako_ref.h"
#include "hud/hud_state.h"
#include "stage/hud.h"
#include "world_support.h"

namespace qv {
namespace {

class Hud : public WorldTest {};

TEST_F(Hud, TheDialLightsASegmentPerThirtyAndPulsesWhenFull) {
  struct Case {
    int gauge, lit, number, x;
  };
  const Case cases[] = {{29, 0, 0, 89}, {30, 1, 1, 89}, {299, 9, 9, 89}, {300, 10, 10, 83}, {360, 12, 12, 83}};
  for (const Case& c : cases) {
    int lit = 0;
    for (int i = 0; i < 12; ++i) lit += DialSegmentLit(i, c.gauge) ? 1 : 0;
    EXPECT_EQ(lit, c.lit) << c.gauge;
    EXPECT_EQ(c.gauge / 30, c.number);
    EXPECT_EQ(DialNumberX(c.gauge), c.x) << c.gauge;
  }
  EXPECT_EQ(DialSegmentColour(11, 359, kWhite, 0), (Rgb3{100, 100, 100}));  // unlit
  EXPECT_EQ(DialSegmentColour(0, 359, kWhite, 0), (Rgb3{0, 150, 150}));    // lit, not full: steady
  EXPECT_EQ(DialSegmentColour(0, 359, kBlack, 4), (Rgb3{150, 0, 150}));
  const int pulse[9] = {100, 100, 150, 150, 200, 200, 150, 150, 150};
  for (int f = 0; f <= 8; ++f) {
    EXPECT_EQ(DialSegmentColour(3, 360, kBlack, f), (Rgb3{pulse[f], 0, pulse[f]})) << f;
    EXPECT_EQ(DialSegmentColour(3, 360, kWhite, f), (Rgb3{0, pulse[f], pulse[f]})) << f;
  }
}

TEST_F(Hud, TheEnemyBarDrawsALayerOfColourPer360HitPoints) {
  HpBarLook full = HpBarOf(1000);
  EXPECT_EQ(full.back, (Rgb3{255, 160, 0}));   // two full layers: orange
  EXPECT_EQ(full.front, (Rgb3{255, 255, 0}));  // the third, yellow, 280 points of it
  EXPECT_EQ(full.frontWidth, 280);
  EXPECT_EQ(HpBarOf(360).back, (Rgb3{255, 0, 0}));
  EXPECT_EQ(HpBarOf(360).frontWidth, 0);
  EXPECT_EQ(HpBarOf(0).back, (Rgb3{32, 32, 32}));
  EXPECT_EQ(HpBarOf(-5).frontWidth, 0);
  EXPECT_EQ(HpBarOf(100000).front, (Rgb3{0, 0, 0}));  // the last colour holds beyond the table
}

TEST_F(Hud, Texts) {
  EXPECT_EQ(LivesText(99), "残机：　∞");
  EXPECT_EQ(LivesText(3), "残机：　3");
  EXPECT_EQ(BattleTimeText(3661), "01分01秒01");
  EXPECT_EQ(BattleTimeText(59), "00分00秒97");
  EXPECT_EQ(BattleTimeText(0), "00分00秒00");
  EXPECT_EQ(SpringCountdownText(3600), "100.00％");
  EXPECT_EQ(SpringCountdownText(18), "000.50％");
  EXPECT_EQ(CategoryLabel(8, 0), "紫翼");
  EXPECT_EQ(CategoryLabel(7, 1), "解放合战 - 熟练");
  EXPECT_EQ(CategoryLabel(3, 1), "熟练");
  EXPECT_EQ(CategoryLabel(6, 3), "特别");
  EXPECT_EQ(CategoryLabel(7, 6), "解放合战 - 狂气");
  EXPECT_EQ(CategoryLabel(1, 9), "");
}

TEST_F(Hud, DrawingStepsTheFlashTheDialAndFadesTheBarOfADeadEnemy) {
  player.Init();
  hud.hudSwitch.fill(true);
  hud.dialAngle = 359.8;
  int slot = SpawnZako(0, {.routine = kMoveNone, .kind = kAnimYousei2, .polarity = kWhite, .grace = kForever, .x = 300,
                           .y = 100, .angle = 90});
  C_ZakoObj& e = zakoPool.objects[size_t(slot)];
  hud.hpBarTarget = ZakoRef::To(&e);
  DrawHud();
  EXPECT_EQ(hud.hudFlash, 1);
  EXPECT_EQ(hud.dialAngle, 0);  // past 360 it starts again
  EXPECT_EQ(hud.hpBarAlpha, 252);
  for (int i = 0; i < 8; ++i) DrawHud();
  EXPECT_EQ(hud.hudFlash, 0);  // 0..8, then round again
  e.alive = false;  // from 255, less the 3 of the last frame it lived
  for (int i = 0; i < 83; ++i) DrawHud();
  EXPECT_EQ(hud.hpBarAlpha, 3);
  DrawHud();
  EXPECT_EQ(hud.hpBarAlpha, 0);
  DrawHud();
  EXPECT_EQ(hud.hpBarAlpha, 0);  // faded: nothing more is drawn or counted

  // With no polarity (mid-switch) the colour of the dial and the lives icon stays.
  player.polarity = kBlack;
  DrawHud();
  EXPECT_EQ(hud.hudColour, kBlack);
  player.polarity = kNoPolarity;
  DrawHud();
  EXPECT_EQ(hud.hudColour, kBlack);
}

TEST_F(Hud, ResetsAndPortraitChanges) {
  player.Init();
  hud.portraitId = kSysCutInFenrik;
  hud.portraitColour = kBlack;
  hud.hudSwitch.fill(true);
  HudReset();
  for (int i = 0; i < kHudElements; ++i) EXPECT_EQ(hud.hudSwitch[size_t(i)], i <= kHudEnemyBar) << i;
  EXPECT_EQ(hud.portraitMode, kPortraitPlayer);
  EXPECT_EQ(hud.portraitId, kPlayerPortrait);
  EXPECT_EQ(hud.portraitPrevId, 64);  // cross-fades from the one shown before
  EXPECT_EQ(hud.portraitPrevColour, kBlack);
  EXPECT_EQ(hud.portraitColour, kWhite);
  HudResetForStart();
  EXPECT_EQ(hud.portraitPrevId, 0);
  EXPECT_FALSE(hud.hpBarTarget.IsSet());

  // A switch that is running shows the polarity being switched to.
  player.switchTo = kBlack;
  PortraitOnSwitch();
  EXPECT_EQ(hud.portraitColour, kBlack);
  EXPECT_EQ(hud.portraitPrevColour, kWhite);
  EXPECT_EQ(hud.portraitFade, 0);

  ShowBossPortrait(kWhite);
  EXPECT_EQ(hud.portraitMode, kPortraitDuel);
  EXPECT_EQ(hud.portraitId, kSysCutInOrvane1);
  EXPECT_EQ(hud.playerPortraitColour, kBlack);
  player.switchTo = kNoPolarity;
  PortraitOnSwitch();  // the duel: the player's own portrait changes
  EXPECT_EQ(hud.playerPortraitPrevColour, kBlack);
  EXPECT_EQ(hud.playerPortraitColour, kWhite);
  EXPECT_EQ(hud.portraitColour, kWhite);

  hud.portraitMode = kPortraitNone;
  PortraitOnSwitch();  // no portrait shown: nothing changes
  EXPECT_EQ(hud.playerPortraitPrevColour, kBlack);

  HudForBoss();
  EXPECT_TRUE(hud.hudSwitch[kHudTimeLeft]);
  EXPECT_FALSE(hud.hudSwitch[kHudSpringPanel]);
}

}  // namespace
}  // namespace qv
