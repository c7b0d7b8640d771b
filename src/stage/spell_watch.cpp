#include "stage/spell_watch.h"

#include <array>

#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "persist/settings.h"
#include "stage/event_classes.h"
#include "stage/spell_list.h"

namespace qv {

namespace {

struct Watched {
  int spell = -1;
  int hitsAtStart = 0;
  int releasesAtStart = 0;
  bool counted = true;  // false for a body joining a spell another body already runs
};

std::array<Watched, C_Boss::capacity> watched{};
bool historyChanged = false;

SpellHistory& Loaded() {
  static SpellHistory history = LoadSpellHistory();
  return history;
}

// The number of the spell whose name shows under `b`'s title, or kNoSpell once it fades.
int DeclaredSpell(const C_BossObj& b) {
  const auto* spell = dynamic_cast<const C_EventSpell*>(currentEvent.get());
  if (!spell || spell->finishing || !b.descriptor || spell->titleNo != int(b.descriptor->title)) return kNoSpell;
  return spell->spellNo;
}

// A spell runs from its entry until its end test passes: some bosses hand over to the next
// spell inside the ended one's routine. One of several spells that a routine runs in turn
// runs while its name shows.
int SpellRunBy(const C_BossObj* b) {
  if (!b || !b->alive) return -1;
  const SpellListEntry* e = SpellOfRoutine(BossTypeOf(b->descriptor), b->routineNo, DeclaredSpell(*b));
  return e && !PhaseOver(*b, *e->phase) ? e->number : -1;
}

// A fight of several bodies is one spell, counted by the first body seen in it.
bool WatchedElsewhere(int spell, size_t slot) {
  for (size_t k = 0; k < watched.size(); ++k)
    if (k != slot && watched[k].spell == spell && watched[k].counted) return true;
  return false;
}

bool Missed(const Watched& w) { return game.current.hits > w.hitsAtStart; }
bool Released(const Watched& w) { return game.current.kaihouCount > w.releasesAtStart; }

SpellTally* TallyOf(int spell) {
  const SpellListEntry* e = SpellAt(spell);
  if (!e || game.category < 0 || game.category >= kCategoryCount) return nullptr;
  return &CaptureHistory().Of(e->bossType, e->row).byCategory[size_t(game.category)];
}

void Count(int spell, int32_t SpellTally::*counter) {
  if (game.replayPlayback) return;
  SpellTally* t = TallyOf(spell);
  if (!t) return;
  CountUp(t->*counter);
  historyChanged = true;
}

}  // namespace

void ResetSpellWatch() { watched = {}; }

std::vector<SpellEnd> WatchSpells() {
  std::vector<SpellEnd> ends;
  for (size_t s = 0; s < watched.size(); ++s) {
    Watched& w = watched[s];
    int now = SpellRunBy(bossPool.objects[s].get());
    bool missEnds = game.gameKind == kSpellPractice && w.spell >= 0 && Missed(w);
    if (now == w.spell && !missEnds) continue;
    if (w.spell >= 0 && w.counted) {
      bool captured = !Missed(w) && !Released(w);
      if (captured) Count(w.spell, &SpellTally::captures);
      ends.push_back({w.spell, captured});
    }
    w = {};
    if (now < 0 || missEnds) continue;
    w = {now, game.current.hits, game.current.kaihouCount, !WatchedElsewhere(now, s)};
    if (w.counted) Count(now, &SpellTally::attempts);
  }
  return ends;
}

SpellHistory& CaptureHistory() { return Loaded(); }

void ReloadCaptureHistory() {
  Loaded() = LoadSpellHistory();
  historyChanged = false;
}

void SaveChangedCaptureHistory() {
  if (!historyChanged) return;
  historyChanged = false;
  SaveSpellHistory(CaptureHistory());
}

bool SpellMet(const SpellHistory& h, int spell, int category) {
  const SpellListEntry* e = SpellAt(spell);
  if (!e || category < 0 || category >= kCategoryCount) return false;
  const SpellHistoryEntry* found = h.Find(e->bossType, e->row);
  return found && found->byCategory[size_t(category)].attempts > 0;
}

}  // namespace qv
