#include "scenes/result.h"

#include <string>

#include "assets/text.h"
#include "game/score.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "persist/replay_file.h"
#include "persist/settings.h"
#include "scenes/continue_ask.h"
#include "scenes/dummy.h"
#include "scenes/labels.h"
#include "scenes/result_table.h"
#include "scenes/save_ask.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_factory.h"
#include "scenes/spell_list.h"
#include "stage/game_flow.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"

namespace qv {
namespace {

constexpr int kFadeStep = 5;

std::string SpareKeyName() { return KeyName(KeyConfig.keyCode[kBtnSpare]); }

}  // namespace

void C_Result::Update() {
  if (phase == 0) {
    fade = std::min(fade + kFadeStep, 255);
    if (fade < 255) return;
    if (SpellRetryOffered()) SpellCardKeys();
    else if (Pressed(kBtnConfirm)) phase = 1;
    return;
  }
  if (fade == 0) return;
  fade = std::max(fade - kFadeStep, 0);
  if (fade == 0) Leave();
}

// A live spell practice's card: confirm fights the spell again, cancel goes back to the list.
bool C_Result::SpellRetryOffered() const { return game.gameKind == kSpellPractice && !game.replayPlayback; }

// Retrying and choosing another spell are what a practice is for, so both go at once; the
// spare key leaves through the save prompt, for a replay worth keeping.
void C_Result::SpellCardKeys() {
  if (Pressed(kBtnSpare)) {
    phase = 1;
    return;
  }
  bool retry = Pressed(kBtnConfirm);
  if (!retry && !Pressed(kBtnCancel)) return;
  changer_->ChangeOverlay(std::make_unique<C_Dummy>(changer_), 255, kGameHalted);
  if (retry) RequestRetry();
  else RequestSpellList();
}

void C_Result::Leave() {
  switch (next) {
    case kResultThenSave: changer_->ChangeOverlay(std::make_unique<C_SaveAsk>(changer_), -1, -1); break;
    case kResultThenContinue: changer_->ChangeOverlay(std::make_unique<C_Continue>(changer_), -1, -1); break;
    // Any value of `next` other than the two above ends at the title.
    default:
      changer_->ChangeOverlay(std::make_unique<C_Dummy>(changer_), -1, -1);
      RequestTitle();
      break;
  }
}

void C_Result::Draw() {
  plat::SetBlend(plat::kBlendAlpha, fade);
  const std::string& name = game.replayPlayback ? replayHeader.name : Settings.name;
  DrawText(50, 50, name + "的成绩" + (game.replayPlayback ? "（回放）" : ""), 2);
  if (game.gameKind == kReleaseBattle)
    DrawBattle();
  else if (game.gameKind == kSpellPractice)
    DrawSpell();
  else
    DrawChapters();
  if (phase == 0 && fade == 255) {
    if (SpellRetryOffered()) DrawKeyHelp("再挑战", "返回", Format("%s：保存录像", SpareKeyName().c_str()));
    else DrawKeyHelp("继续", "", "");
  }
}

void C_Result::DrawBattle() const {
  const ChapterRecord& r = game.chapterRecords[kChapterRelease];
  DrawText(50, 110, "～解放合战～", 1);
  DrawText(50, 160, "难易度", 1);
  DrawText(200, 160, CategoryName(game.category), 1);
  DrawText(50, 190, "得分", 1);
  DrawText(200, 190, FmtGrouped(TotalScore()), 1);
  DrawText(50, 250, "解放用时", 1);
  DrawText(200, 250, FormatBattleTime(r.battleFrames), 1);
  DrawText(50, 280, "解放次数", 1);
  DrawText(200, 280, FmtGrouped(r.battleReleases), 1);
}

void C_Result::DrawSpell() const {
  DrawText(50, 110, "～符卡练习～", 1);
  DrawText(50, 160, "难易度", 1);
  DrawText(200, 160, CategoryName(game.category), 1);
  DrawText(50, 200, SpellRowText(game.practisedSpell, game.category), 1);
  DrawText(50, 260, spellOutcome.captured ? "符卡取得！" : "符卡取得失败", 2);
  const SpellListEntry* e = SpellAt(game.practisedSpell);
  const SpellHistoryEntry* h = e ? CaptureHistory().Find(e->bossType, e->row) : nullptr;
  if (!h || game.category < 0 || game.category >= kCategoryCount) return;
  const SpellTally& t = h->byCategory[size_t(game.category)];
  DrawText(50, 320, "取得/挑战", 1);
  DrawText(200, 320, FmtGrouped(t.captures) + "/" + FmtGrouped(t.attempts), 1);
}

void C_Result::DrawChapters() const {
  DrawText(50, 130, "难易度", 1);
  DrawText(150, 130, CategoryName(game.category), 1);
  std::vector<int> rows = ChapterRowsFor(game.gameKind);
  DrawChapterTable({190, 50, 230, 40}, game.chapterRecords, rows);
  // The remaining modes have a single row, so a totals line would only repeat it.
  if (game.gameKind != kMainStory && game.gameKind != kPractice) return;
  ChapterRecord t = SummedRecord();
  // One step below the last row: five rows give 230 + 40 * 5 = 430.
  int y = 230 + 40 * int(rows.size());
  DrawText(50, y, "累计", 1);
  DrawText(150, y, FmtGrouped(TotalScore()), 1);
  DrawText(380, y, FmtGrouped(TotalSpringRate()) + "％", 1);
  DrawText(460, y, FmtGrouped(t.absorbCount), 1);
  DrawText(540, y, FmtGrouped(t.killCount), 1);
  DrawText(620, y, FmtGrouped(t.kaihouCount), 1);
  DrawText(700, y, FmtGrouped(t.hits), 1);
  DrawWhiteLine(30, 490, 770, 490);
}

TaskPtr NewResult(ISceneChanger* changer, int next) { return std::make_unique<C_Result>(changer, next); }

}  // namespace qv
