#include "scenes/good_ending.h"

#include <string>

#include "input/buttons.h"
#include "persist/settings.h"
#include "platform/platform.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_pictures.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"

namespace qv {
namespace {

constexpr int kCardsEnd = 1750, kPictureEnd = 750, kClosingEnd = 900;
constexpr int kClosingStage = 6;
constexpr int kSpeedUp = 5;  // extra steps a frame for a player who has seen it before

const char* const kGraphicFiles[5] = {
    "data\\img\\System\\ED\\ED_Graphic1.png", "data\\img\\System\\ED\\ED_Graphic2.png",
    "data\\img\\System\\ED\\ED_Graphic3.png", "data\\img\\System\\ED\\ED_Graphic4.png",
    "data\\img\\System\\ED\\ED_Graphic5.png"};

constexpr CellSheet kTextSheets[7] = {
    {"data\\img\\System\\ED\\ED_Text0.png", 4, 4, 1, 64, 512},
    {"data\\img\\System\\ED\\ED_Text1.png", 1, 1, 1, 512, 64},
    {"data\\img\\System\\ED\\ED_Text2.png", 1, 1, 1, 512, 128},
    {"data\\img\\System\\ED\\ED_Text3.png", 4, 1, 4, 512, 128},
    {"data\\img\\System\\ED\\ED_Text4.png", 2, 1, 2, 512, 192},
    {"data\\img\\System\\ED\\ED_Text5.png", 1, 1, 1, 512, 384},
    {"data\\img\\System\\ED\\ED_Text6.png", 1, 1, 1, 256, 128},
};

// Where each picture stage puts its text cells, by their top-left corners. Each line is
// centred in its 512 px cell, so a cell on the right starts no further than 208: its
// longest line (18 letters, about 400 px) then ends inside the picture, which spans 80-720.
const std::vector<GoodEndingText> kStageTexts[6] = {
    {},
    {{0, -30, 520}},
    {{0, 10, 30}},
    {{0, 20, 25}, {1, 288, 150}, {2, 40, 330}, {3, 208, 450}},
    {{0, 20, 50}, {1, 208, 330}},
    {{0, 20, 50}},
};

// Both ends count: a start of 400 with a span of 130 covers frames 400 to 530, which is 131 steps.
bool InAny(int ch, std::initializer_list<int> starts, int span) {
  for (int s : starts)
    if (ch >= s && ch <= s + span) return true;
  return false;
}

void DrawCell(const std::vector<plat::Image>& cells, size_t i, double x, double y, bool centred) {
  // A sheet with fewer cells than expected draws nothing for the missing ones instead of reading
  // past its end.
  if (i >= cells.size()) return;
  if (centred)
    plat::DrawRota(x, y, 1.0, 0, cells[i], true);
  else
    plat::DrawImage(x, y, cells[i], true);
}

}  // namespace

C_GoodEnding::C_GoodEnding(ISceneChanger* changer) : C_BaseScene(changer) {
  for (size_t i = 0; i < graphics.size(); ++i) graphics[i] = loaded.Whole(kGraphicFiles[i]);
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = loaded.Sheet(kTextSheets[i]);
}

void C_GoodEnding::Update() {
  Advance();
  // The speed-up repeats whole steps instead of adding to ch, so no frame is skipped and the exact
  // comparisons on ch still hit. If one step finishes the ending, the rest return at once.
  if (Settings.progress >= kProgressSpecialOpen && input.ButtonHold[kBtnConfirm] != 0)
    for (int i = 0; i < kSpeedUp; ++i) Advance();
}

void C_GoodEnding::Advance() {
  if (finished) return;
  if (stage == 0)
    AdvanceCards();
  else if (stage < kClosingStage)
    AdvancePicture();
  else
    AdvanceClosing();
}

void C_GoodEnding::AdvanceCards() {
  if (InAny(ch, {0, 400, 800, 1200}, 130)) textAlpha += 2;
  if (InAny(ch, {270, 670, 1070, 1470}, 130)) textAlpha -= 2;
  // The card changes on the frame where one fade out ends and the next fade in begins. The text
  // alpha is down to 2 there, so the swap is not noticed.
  if (ch == 400 || ch == 800 || ch == 1200) card += 1;
  if (ch >= 1600 && ch <= 1730) cover -= 2;
  if (ch != kCardsEnd) {
    ch += 1;
    return;
  }
  ch = 0;
  // A replay stops after the cards. The music has to be faded here, since the closing stage that
  // otherwise does it is not reached.
  if (game.replayPlayback) {
    FadeOutMusic();
    Finish();
    return;
  }
  card = 0;
  stage = 1;
}

void C_GoodEnding::AdvancePicture() {
  // Both alphas start from 0 for each picture. The picture comes in first and its text from frame
  // 300; they go out together by frame 730, leaving 20 empty frames before the next stage.
  if (ch == 0) pictureAlpha = textAlpha = 0;
  if (ch <= 130) pictureAlpha += 2;
  if (ch >= 300 && ch <= 430) textAlpha += 2;
  if (ch >= 600 && ch <= 730) {
    pictureAlpha -= 2;
    textAlpha -= 2;
  }
  if (ch != kPictureEnd) {
    ch += 1;
    return;
  }
  ch = 0;
  stage += 1;
}

void C_GoodEnding::AdvanceClosing() {
  if (ch == 0) pictureAlpha = textAlpha = 0;
  if (ch >= 100 && ch <= 350) textAlpha += 1;
  if (ch >= 500 && ch <= 750) textAlpha -= 1;
  if (ch == 500) FadeOutMusic();
  if (ch != kClosingEnd) {
    ch += 1;
    return;
  }
  ch = 0;
  // The special chapter opens the first time the tree blooms.
  if (Settings.progress == kProgressFinal) Settings.progress = kProgressSpecialOpen;
  if (game.category >= 0 && game.category < SettingsRecord::kCategories)
    CountUp(Settings.clearCount[size_t(game.category)]);
  Finish();
}

void C_GoodEnding::Finish() {
  finished = true;
  ToResult(kResultThenSave);
}

void C_GoodEnding::Draw() {
  if (cover != 0) {
    SetOpacity(cover);
    plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, kWhite, true);
  }
  DrawStage();
}

void C_GoodEnding::DrawStage() const {
  if (stage == 0) {
    SetOpacity(textAlpha);
    DrawCell(texts[0], size_t(card), 400, 300, true);
    return;
  }
  if (stage == kClosingStage) {
    SetOpacity(textAlpha);
    DrawCell(texts[6], 0, 400, 300, true);
    return;
  }
  SetOpacity(pictureAlpha);
  plat::DrawRota(400, 300, 1.0, 0, graphics[size_t(stage - 1)], true);
  SetOpacity(textAlpha);
  for (const GoodEndingText& t : kStageTexts[stage]) DrawCell(texts[size_t(stage)], size_t(t.cell), t.x, t.y, false);
}

const std::vector<GoodEndingText>& GoodEndingTexts(int stage) {
  static const std::vector<GoodEndingText> kNone;
  return stage >= 0 && stage < 6 ? kStageTexts[stage] : kNone;
}

TaskPtr NewGoodEnding(ISceneChanger* changer) { return std::make_unique<C_GoodEnding>(changer); }

}  // namespace qv
