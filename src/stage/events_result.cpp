// The closing events: the chapter result, the bloom announcement and the purple-wing result.
#include <algorithm>
#include <string>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "assets/text.h"
#include "input/buttons.h"
#include "persist/play_rules.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "stage/event_classes.h"
#include "stage/game_flow.h"

namespace qv {

namespace {

constexpr uint32_t kWhiteText = plat::Rgb(255, 255, 255);
// Half-height of a fully open bar. OpenBar must land on it exactly, because the Draw methods
// compare with == to decide whether a row's text shows; while a bar is opening or closing its text
// stays hidden.
constexpr int kBarOpen = 25;

const plat::Font& LargeFont() { return Fonts[3].handle; }
const plat::Font& SmallFont() { return Fonts[2].handle; }

void Text(double x, double y, const std::string& s, const plat::Font& font) {
  plat::DrawString(x, y, s, kWhiteText, font);
}

// A label, a colon and a value on one line of the result table.
void Row(double y, const char* label, const std::string& value) {
  Text(260, y, label, SmallFont());
  Text(360, y, "：", SmallFont());
  Text(410, y, value, SmallFont());
}

// Five ticks of 5 from tick `from` give kBarOpen. Change the window or the step and the constant
// must follow.
void OpenBar(int& bar, int count, int from) {
  if (count >= from && count <= from + 4) bar += 5;
}

void DrawBars(const int* bars, const double* ys, int n) {
  plat::SetBlend(plat::kBlendAlpha, 255);
  for (int i = 0; i < n; ++i) {
    if (bars[i] != 0) plat::DrawBox(0, ys[i] - bars[i], plat::kScreenW, ys[i] + bars[i], plat::Rgb(0, 0, 0), true);
  }
}

void DrawCover(int alpha) {
  plat::SetBlend(plat::kBlendAlpha, std::clamp(alpha, 0, 255));
  plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
  // The rows of text are drawn next without setting a blend of their own, so the cover must not
  // leave its alpha behind.
  plat::SetBlend(plat::kBlendAlpha, 255);
}

// Both results end the chapter when the player confirms, once they have been shown long
// enough; the game-side button, so that a replay confirms on the same tick.
constexpr int kConfirmFrom = 501;
void ConfirmEndsChapter(int count) {
  if (count >= kConfirmFrom && input.GameHold[kBtnConfirm] >= 1) {
    EndChapter();
    StopMusic();
  }
}

// Which button goes on, once it does.
void DrawConfirmPrompt(int count) {
  if (count >= kConfirmFrom) DrawKeyHelp("继续", "", "");
}

}  // namespace

bool C_EventResult::Update() {
  if (count == 0) bonus = int64_t(std::max(game.bloomPoints, 1)) * game.remainingTimeTotal * 100000;
  if (count % 10 == 0 && count <= 100) {
    CancelBullets();
    CancelLasers();
  }
  for (int i = 0; i < 5; ++i) OpenBar(bar[size_t(i)], count, 100 + 50 * i);
  if (count > 250 && coverAlpha < 255) coverAlpha += 1;
  if (count == 350) {
    game.current.score += bonus;
    if (game.lives != kInfiniteLives) game.lives += kLivesPerClearedChapter;
    PlaySe(400, kSeReward);
  }
  if (keepMusic && count >= 595) {
    bool last = bar[0] == 5;
    for (int& b : bar) b = std::max(b - 5, 0);
    if (last) return false;
  } else if (!keepMusic) {
    ConfirmEndsChapter(count);
  }
  ++count;
  return true;
}

void C_EventResult::Draw() {
  const double ys[5] = {100, 200, 300, 400, 500};
  EventClipOn();
  DrawBars(bar.data(), ys, 5);
  if (!keepMusic) DrawCover(coverAlpha);
  if (bar[0] == kBarOpen) Text(240, 85, "战历", LargeFont());
  if (bar[1] == kBarOpen) Row(190, "残時間", std::to_string(game.remainingTimeTotal) + "秒");
  if (bar[2] == kBarOpen) Row(290, "弹幕开花", std::to_string(game.bloomPoints) + "点");
  if (bar[3] == kBarOpen) Row(390, "追加得分", FmtGrouped(bonus));
  if (bar[4] == kBarOpen) {
    Text(260, 490, "成绩", SmallFont());
    Text(360, 490, "：", SmallFont());
    if (count > 350) Text(410, 490, ResultName(ResultCode()), SmallFont());
  }
  EventClipOff();
  if (!keepMusic) DrawConfirmPrompt(count);
}

// Bands open to 25 in ticks 0 to 4 and close in 60 to 64; the remaining ticks up to 100 draw
// nothing visible.
bool C_EventBloom::Update() {
  if (count <= 4) band += 5;
  if (count >= 60 && count <= 64) band -= 5;
  bool more = count < 100;
  ++count;
  return more;
}

void C_EventBloom::Draw() {
  EventClipOn();
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendInvert, 255);
  for (int i = 1; i <= 5; ++i) {
    double x = 100 * i + 100, y = 100 * i;
    plat::DrawBox(x - band, 0, x + band, plat::kScreenH, plat::Rgb(255, 255, 255), true);
    plat::DrawBox(0, y - band, plat::kScreenW, y + band, plat::Rgb(255, 255, 255), true);
  }
  if (count > 5 && count < 60) {
    plat::SetBlend(plat::kBlendNone, 255);
    for (int k = 0; k < 6; ++k) plat::DrawRota(400, 50 + 100 * k, 1.0, 0, SysHandle(kSysBloomLetters, k), true);
  }
  EventClipOff();
}

// The shorter result: bars from 100 and 200, the cover from 151 and black at 405. Like the waiting
// chapter result it never ends by itself.
bool C_EventSiyokuResult::Update() {
  OpenBar(bar[0], count, 100);
  OpenBar(bar[1], count, 200);
  if (count > 150 && coverAlpha < 255) coverAlpha += 1;
  ConfirmEndsChapter(count);
  ++count;
  return true;
}

void C_EventSiyokuResult::Draw() {
  const double ys[2] = {100, 300};
  EventClipOn();
  DrawBars(bar.data(), ys, 2);
  DrawCover(coverAlpha);
  if (bar[0] == kBarOpen) Text(240, 85, "战历", LargeFont());
  if (bar[1] == kBarOpen) {
    Text(320, 290, "成绩", SmallFont());
    Text(390, 290, "：", SmallFont());
    if (count > 250) Text(440, 290, ResultName(ResultCode()), SmallFont());
  }
  EventClipOff();
  DrawConfirmPrompt(count);
}

}  // namespace qv
