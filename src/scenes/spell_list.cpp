#include "scenes/spell_list.h"

#include <algorithm>
#include <string>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "scenes/controls_card.h"
#include "scenes/labels.h"
#include "scenes/practice.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/start_choices.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"

namespace qv {
namespace {

constexpr int kRowsShown = 12;
constexpr int kFirstRowY = 110, kRowStep = 32;
constexpr uint32_t kUnmetGrey = plat::Rgb(128, 128, 128);

int LastSpell() { return int(SpellList().size()) - 1; }

bool Met(int spell) { return SpellMet(CaptureHistory(), spell, startChoices.practiceDifficulty); }

bool Startable(int spell) {
  const SpellListEntry* e = SpellAt(spell);
  return e && Met(spell) && CanPractise(*e);
}

std::string TallyText(int spell) {
  const SpellListEntry* e = SpellAt(spell);
  const SpellHistoryEntry* h = e ? CaptureHistory().Find(e->bossType, e->row) : nullptr;
  if (!h) return "0/0";
  const SpellTally& t = h->byCategory[size_t(startChoices.practiceDifficulty)];
  return std::to_string(t.captures) + "/" + std::to_string(t.attempts);
}

}  // namespace

std::string SpellRowText(int spell, int category) {
  const SpellListEntry* e = SpellAt(spell);
  std::string number = Format("No.%02d  ", spell + 1);
  if (!e || !SpellMet(CaptureHistory(), spell, category)) return number + "？？？？？？？？";
  return number + e->bossName + "  " + e->name;
}

TaskPtr NewSpellList(ISceneChanger* changer, int spell) {
  auto list = std::make_unique<C_SpellList>(changer);
  list->cursor = std::clamp(spell, 0, std::max(LastSpell(), 0));
  return list;
}

void C_SpellList::Update() {
  if (LastSpell() < 0) return;
  if (StepUpDown(0, LastSpell(), cursor)) counter = 0;
  StepLeftRight(0, 2, startChoices.practiceDifficulty);
  if (Pressed(kBtnConfirm) && Startable(cursor)) {
    Settings.category = startChoices.practiceDifficulty;
    StartLiveGame(changer_, kSpellPractice, cursor);
  }
  if (Pressed(kBtnCancel))
    changer_->ChangeScene(std::make_unique<C_Practice>(changer_), -1, -1, -1.0, -1, true);
  if (counter < kScreenClockCap) counter += 1;
}

void C_SpellList::DrawRow(int spell, int y) const {
  bool met = Met(spell);
  uint32_t colour = met && Startable(spell) ? kWhite : kUnmetGrey;
  DrawText(60, y, SpellRowText(spell, startChoices.practiceDifficulty), 1, colour);
  if (met) DrawText(680, y, TallyText(spell), 1, colour);
}

void C_SpellList::Draw() {
  DrawText(50, 50, "■符卡练习", 2);
  DrawText(450, 55, "难易度　" + std::string(DifficultyName(startChoices.practiceDifficulty)), 1);
  DrawText(660, 80, "取得/挑战", 0);
  int first = cursor - cursor % kRowsShown;
  for (int k = 0; k < kRowsShown && first + k <= LastSpell(); ++k) {
    int y = kFirstRowY + kRowStep * k;
    DrawRow(first + k, y);
    if (first + k == cursor) DrawWhiteLine(50, y + 26, 750, y + 26);
  }
  DrawKeyHelp(Startable(cursor) ? "开始" : "", "返回", "↑↓：符卡选择　←→：难易度");
}

}  // namespace qv
