#include "scenes/practice.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "scenes/controls_card.h"
#include "scenes/labels.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/spell_list.h"
#include "scenes/start_choices.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, 5> kChapterLists = {"第一章", "第一章　第二章", "第一章　第二章　第三章",
                                                           "第一章　第二章　第三章　第四章",
                                                           "第一章　第二章　第三章　第四章　最终章"};

const std::vector<std::string>& RowHelp(int row) {
  static const std::vector<std::string> kLater[4] = {
      {"选择残机。", "如果选择∞，", "残机数量将没有限制。"},
      {"选择开始关卡。"},
      {"练习开始。"},
      {"从遇到过的符卡中", "选择一张练习。"},
  };
  return row == 0 ? DifficultyHelpLines() : kLater[row - 1];
}

constexpr int kInfiniteChoice = 9;
constexpr int kStartRow = 3, kSpellListRow = 4;

}  // namespace

int PracticeChapterLimit() {
  // From kProgressSpecialOpen on, every chapter is offered. Below it, a progress of 3 offers
  // chapters 1 to 3, and one below 1 still offers the first.
  int reached = Settings.progress < kProgressSpecialOpen ? Settings.progress : kChapterFinal;
  return std::clamp(reached, int(kChapter1), int(kChapterFinal));
}

C_Practice::~C_Practice() { SaveSettings(Settings); }

void C_Practice::Update() {
  if (StepUpDown(0, kSpellListRow, row)) counter = 0;
  StartChoices& c = startChoices;
  switch (row) {
    case 0: StepLeftRight(0, 2, c.practiceDifficulty); break;
    case 1: StepLeftRight(0, 9, c.practiceLives); break;
    case 2: StepLeftRight(1, PracticeChapterLimit(), c.practiceChapter); break;
    default: break;
  }
  if (row == kSpellListRow && Pressed(kBtnConfirm)) {
    Settings.category = c.practiceDifficulty;
    changer_->ChangeScene(std::make_unique<C_SpellList>(changer_), -1, -1, -1.0, -1, true);
    return;
  }
  if (row == kStartRow && Pressed(kBtnConfirm)) {
    Settings.category = c.practiceDifficulty;
    Settings.lives = c.practiceLives == kInfiniteChoice ? kInfiniteLives : c.practiceLives;
    Settings.practiceChapter = c.practiceChapter;
    StartLiveGame(changer_, kPractice, c.practiceChapter);
  }
  if (Pressed(kBtnCancel)) BackToMenu(changer_);
  if (counter < kScreenClockCap) counter += 1;
}

void C_Practice::Draw() {
  const StartChoices& c = startChoices;
  DrawText(100, 150, "难易度", 2);
  for (int d = 0; d < 3; ++d) DrawText(350 + 100 * d, 150, DifficultyName(d), 2);
  DrawWordFrame(350 + 100 * c.practiceDifficulty, 150, DifficultyName(c.practiceDifficulty), 2);
  DrawText(100, 200, "残机", 2);
  DrawChoices(230, 200, "无　一　二　三　四　五　六　七　八　∞", c.practiceLives, 2);
  DrawText(100, 250, "章", 2);
  // The chapters count from 1.
  DrawChoices(230, 250, kChapterLists[size_t(PracticeChapterLimit() - 1)], c.practiceChapter - 1, 2);
  DrawText(100, 300, "开始", 2);
  DrawText(100, 350, "符卡练习", 2);
  DrawWhiteLine(50, 180 + 50 * row, 750, 180 + 50 * row);
  DrawText(50, 50, "■练习", 2);
  const std::vector<std::string>& help = RowHelp(row);
  DrawTypedLines(counter, 500, 400, int(help.size()), help);
  if (row < kStartRow) DrawKeyHelp("", "返回", "↑↓：项目选择　←→：设置变更");
  else DrawKeyHelp(row == kStartRow ? "开始" : "选择", "返回", "↑↓：项目选择");
}

}  // namespace qv
