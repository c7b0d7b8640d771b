#include "stage/spell_practice.h"

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "game/game_state.h"
#include "objects/obj_base.h"
#include "platform/debug_text.h"
#include "stage/chapters/chapter1/chapter1.h"
#include "stage/chapters/chapter2/chapter2.h"
#include "stage/chapters/chapter3/chapter3.h"
#include "stage/chapters/chapter4/chapter4.h"
#include "stage/chapters/final/chapter_final.h"
#include "stage/chapters/purple_wing/purple_wing.h"
#include "stage/chapters/release_battle/release_battle.h"
#include "stage/chapters/special/special.h"
#include "stage/scene_changes.h"
#include "stage/script_kit.h"
#include "stage/spell_watch.h"

namespace qv {

SpellPracticeOutcome spellOutcome;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kPlayerPostX = 400, kPlayerPostY = 450;
// One life: the first miss ends the spell before it could end the game.
constexpr int kPracticeLives = 0;

using BossScene = void (*)();

BossScene SceneOf(int chapter) {
  switch (chapter) {
    case kChapter1: return Chapter1BossScene;
    case kChapter2: return Chapter2BossScene;
    case kChapter3: return Chapter3BossScene;
    case kChapter4: return Chapter4BossScene;
    case kChapterFinal: return ChapterFinalBossScene;
    case kChapterSpecial: return ChapterSpecialBossScene;
    case kChapterRelease: return ReleaseBattleBossScene;
    case kChapterPurpleWing: return PurpleWingBossScene;
    default: return nullptr;
  }
}

// The attack phase a small spell sits in: the last one before it in the table.
const Phase* BudgetOf(std::span<const Phase> table, const Phase& p) {
  const Phase* budget = nullptr;
  for (const Phase& row : table) {
    if (&row == &p) break;
    if (row.role == PhaseRole::kAttacks) budget = &row;
  }
  return budget;
}

// A small spell opens inside its attack phase's step, which has no entry of its own: the
// attack phase starts (its hit points, its timer), then the small spell's first tick.
bool OpensInItsBudget(std::span<const Phase> table, const Phase& p) {
  return p.role == PhaseRole::kSmallSpell && p.step == SmallSpellStep && BudgetOf(table, p);
}

void OpenPhase(C_BossObj& b, std::span<const Phase> table, const Phase& p) {
  if (p.enter) {
    p.enter(b, p);
    return;
  }
  StartPhase(b, *BudgetOf(table, p));
  b.routineNo = p.routine;
}

void OpenSpell(const SpellListEntry& e) {
  SceneOf(e.chapter)();
  PlacePlayer(kPlayerPostX, kPlayerPostY, 0, 0, 0);
  const BossDescriptor& d = BossOf(e.bossType);
  C_BossObj* b = CreateBoss(0, e.bossType, 0, 0);
  if (!b) return;
  BossArrives(*b, BossTitle::kNone, 0);
  d.practiceSetUp(*b, *e.phase);
  bossState.bossTimer = PracticeTimer(d.phases, *e.phase);
  OpenPhase(*b, d.phases, *e.phase);
}

}  // namespace

bool CanPractise(const SpellListEntry& e) {
  const BossDescriptor& d = BossOf(e.bossType);
  bool opens = e.phase->enter || OpensInItsBudget(d.phases, *e.phase);
  return opens && d.practiceSetUp && SceneOf(e.chapter);
}

int PracticeTimer(std::span<const Phase> table, const Phase& p) {
  if (p.time != kKeepTimer) return p.time;
  if (OpensInItsBudget(table, p)) return BudgetOf(table, p)->time;
  const Phase* before = nullptr;
  for (const Phase& row : table) {
    if (&row == &p) break;
    if (row.time != kKeepTimer || row.endSeconds != kNoTimeTest) before = &row;
  }
  if (!before || before->endSeconds == kNoTimeTest) return before ? before->time : 0;
  // Its time test passes once the seconds left fall to endSeconds: one frame above that.
  return (before->endSeconds + 1) * kFramesPerSecond - 1;
}

bool SetUpSpellPractice(int spell) {
  const SpellListEntry* e = SpellAt(spell);
  spellOutcome = {};
  if (!e || !CanPractise(*e)) {
    plat::DebugLine("spell " + std::to_string(spell) + " cannot be practised: nothing started");
    game.practisedSpell = -1;
    return false;
  }
  game.practisedSpell = spell;
  game.chapter = game.startChapter = e->chapter;
  game.lives = game.startLives = kPracticeLives;
  game.current.livesAtStart = game.lives;
  if (game.category < kSyosin || game.category > kKyouki) game.category = kSyosin;
  return true;
}

void SpellPracticeScript(StageState& s) {
  if (s.stageFrame != 0) return;
  if (const SpellListEntry* e = SpellAt(game.practisedSpell)) OpenSpell(*e);
}

void SpellsStep() {
  for (const SpellEnd& end : WatchSpells()) {
    if (game.gameKind != kSpellPractice || end.spell != game.practisedSpell || spellOutcome.over) continue;
    spellOutcome = {true, end.captured};
    // The card, not the game over, follows a miss.
    game.outOfLives = false;
    game.bossBeaten = end.captured;
    ToResult(kResultThenSave);
  }
}

}  // namespace qv
