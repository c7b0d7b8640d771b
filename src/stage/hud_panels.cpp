#include "stage/hud_panels.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "assets/text.h"
#include "bosses/boss.h"
#include "enemies/zako.h"
#include "game/score.h"
#include "hud/hud_state.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"
#include "stage/hud.h"

namespace qv {

namespace {

constexpr int kGaugeFull = 360;

// The enemy bar's colours: layer k of 360 hit points is drawn in colour k + 1 over colour k.
constexpr std::array<Rgb3, 21> kBarColours = {{
    {32, 32, 32},    {255, 0, 0},    {255, 160, 0},  {255, 255, 0},   {115, 252, 54}, {1, 122, 13},
    {5, 199, 92},    {96, 242, 255}, {66, 106, 253}, {4, 28, 173},    {174, 36, 253}, {255, 6, 240},
    {109, 0, 153},   {255, 215, 0},  {184, 134, 11}, {47, 79, 79},    {255, 218, 185}, {80, 80, 80},
    {160, 160, 160}, {255, 255, 255}, {0, 0, 0},
}};

const plat::Font& Small() { return Fonts[0].handle; }
const plat::Font& Medium() { return Fonts[1].handle; }
const plat::Font& Large() { return Fonts[3].handle; }

uint32_t ToColour(Rgb3 c) { return plat::Rgb(c.r, c.g, c.b); }

// Lit segments of a full gauge brighten and dim with the flash counter.
int PulseLevel(int flash) {
  // Over the counter's cycle the level goes 100 for 0 and 1, 150 for 2 and 3, 200 for 4 and 5,
  // then 150 again.
  if (flash == 0 || flash == 1) return 100;
  if (flash == 4 || flash == 5) return 200;
  return 150;
}

void DrawLivesRow() {
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawImage(15, 490, SysHandle(kSysPlate, 0), true);
  plat::DrawRota(30, 521, 0.75, 0, SysHandle(kSysLifeIcon, hud.hudColour), true);
  HudText(50, 520, LivesText(game.lives), Small());
}

}  // namespace

void HudText(double x, double y, const std::string& text, const plat::Font& font) {
  plat::DrawString(x, y, text, plat::Rgb(255, 255, 255), font);
}

std::string LivesText(int lives) {
  return lives == kInfiniteLives ? "残机：　∞" : "残机：　" + std::to_string(lives);
}

std::string BattleTimeText(int t) {
  char text[48];
  // Example: 3725 frames are 1 minute, 2 seconds and 5 frames; 5 * 1.65 = 8.25 is cut to 8, giving
  // 01, 02 and 08. The largest remainder, 59, gives 97, so the last field stays at two digits.
  std::snprintf(text, sizeof text, "%02d分%02d秒%02d", t / 3600, (t % 3600) / 60, int((t % 60) * 1.65));
  return text;
}

std::string SpringCountdownText(int countdown) {
  char text[48];
  // 3600 counts as 100 percent. The width of 6 includes the point and pads with zeros, so 1800
  // reads 050.00 and the text keeps its length.
  std::snprintf(text, sizeof text, "%06.2f％", countdown * 100 / 3600.0);
  return text;
}

bool DialSegmentLit(int segment, int gauge) { return gauge >= 30 * segment + 30; }

Rgb3 DialSegmentColour(int segment, int gauge, int colour, int flash) {
  if (!DialSegmentLit(segment, gauge)) return {100, 100, 100};
  // Only an exactly full gauge pulses; a partly filled one shows its lit segments at a steady 150.
  int level = gauge == kGaugeFull && flash != 8 ? PulseLevel(flash) : 150;
  return colour == kBlack ? Rgb3{level, 0, level} : Rgb3{0, level, level};
}

int DialNumberX(int gauge) { return gauge / 30 > 9 ? 83 : 89; }

HpBarLook HpBarOf(int hp) {
  if (hp <= 0) return {kBarColours[0], kBarColours[0], 0};
  // Example: 800 hit points give k = 2 and a width of 80, so 80 pixels of colour 3 lie over a full
  // bar of colour 2. At exactly 720 the width is 0 and only colour 2 shows. The cap at the
  // second-last colour keeps k + 1 inside the table for very large values.
  int k = std::min(hp / 360, int(kBarColours.size()) - 2);
  return {kBarColours[size_t(k)], kBarColours[size_t(k + 1)], hp % 360};
}

void DrawCounters() {
  ChapterRecord sum = SummedRecord();
  const std::string values[5] = {FmtGrouped(sum.absorbCount), FmtGrouped(sum.springCount),
                                 FmtGrouped(sum.killCount), FmtGrouped(sum.kaihouCount),
                                 FmtGrouped(TotalSpringRate())};
  const char* const labels[5] = {"吸收：　", "樱数：　", "击破：　", "解放：　", "春度：　"};
  plat::SetBlend(plat::kBlendAlpha, 255);
  for (int row = 0; row < 5; ++row) {
    int y0 = 190 + 60 * row;
    plat::DrawImage(15, y0, SysHandle(kSysPlate, 0), true);
    plat::DrawImage(16, y0 + 16, SysHandle(kSysCounterIcon, row), true);
    std::string text = labels[row] + values[row] + (row == 4 ? "％" : "");
    HudText(50, y0 + 30, text, Small());
  }
  DrawLivesRow();
}

void DrawDial() {
  plat::SetBlend(plat::kBlendAlpha, 255);
  for (int i = 0; i < 12; ++i) {
    Rgb3 c = DialSegmentColour(i, game.kaihouGauge, hud.hudColour, hud.hudFlash);
    plat::SetBright(c.r, c.g, c.b);
    // Twelve segments 30 degrees apart fill the circle; dialAngle turns them all together.
    double angle = (30 * i + hud.dialAngle) * kDegToRad;
    plat::DrawRotaPivot(94, 110, 16, 32, 0.75, 0.75, angle, SysHandle(kSysDialSegment, 0), true);
  }
  // The brightness still holds the last segment's colour and would tint the hexagon.
  plat::SetBright(255, 255, 255);
  plat::DrawRota(95, 110, 1.0, 0, SysHandle(kSysHexagon, 0), true);
  HudText(DialNumberX(game.kaihouGauge), 100, std::to_string(game.kaihouGauge / 30), Medium());
  // Half a degree a draw, so a full turn takes about 720 draws.
  hud.dialAngle += 0.5;
  if (hud.dialAngle > 360) hud.dialAngle = 0;
}

void DrawEnemyBar() {
  if (!hud.hpBarTarget.IsSet()) return;
  const C_ZakoObj* target = hud.hpBarTarget.Get();
  // An enemy that is gone or dead counts as 0 hit points, which starts the fade instead of reading
  // stale values.
  int hp = target && target->alive ? target->hp : 0;
  // A living target sets the alpha back to 255 at each draw. After its death the emptied bar is
  // drawn at 252, 249 and so on down to 3, 84 draws in all, and then no more.
  if (hp > 0) hud.hpBarAlpha = 255;
  else if (hud.hpBarAlpha <= 0) return;
  HpBarLook look = HpBarOf(hp);
  plat::SetBlend(plat::kBlendAlpha, hud.hpBarAlpha);
  // The bar is 360 pixels wide, one for each hit point of a layer, so frontWidth needs no scaling.
  plat::DrawBox(220, 40, 580, 45, ToColour(look.back), true);
  if (look.frontWidth > 0) plat::DrawBox(220, 40, 220 + look.frontWidth, 45, ToColour(look.front), true);
  plat::SetBlend(plat::kBlendAlpha, 255);
  hud.hpBarAlpha -= 3;
}

// The seconds end a little before the label, however many digits they have.
constexpr double kTimeLabelX = 720, kTimeRightX = 716, kTimeY = 30;

void DrawTimeLeft() {
  std::string seconds = FmtGrouped(bossState.bossTimer / 60);
  HudText(kTimeLabelX, kTimeY, "残時間", Medium());
  HudText(kTimeRightX - plat::StringWidth(seconds, Medium()), kTimeY, seconds, Medium());
}

void DrawSpringPanel() {
  HudText(10, 220, "【春】", Medium());
  HudText(35, 260, SpringCountdownText(game.stageCountdown), Large());
  DrawLivesRow();
}

void DrawBattlePanel() {
  std::string releases = FmtGrouped(game.current.battleReleases);
  HudText(20, 280, "解放次数", Medium());
  // Right-aligned to x = 125, so the unit at 130 follows directly however long the number is.
  HudText(125 - plat::StringWidth(releases, Large()), 310, releases, Large());
  HudText(130, 310, "次", Large());
  HudText(20, 360, "解放用时", Medium());
  HudText(60, 390, BattleTimeText(game.current.battleFrames), Medium());
}

}  // namespace qv
