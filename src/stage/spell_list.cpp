#include "stage/spell_list.h"

#include <cstring>
#include <vector>

#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "persist/game_kinds.h"

namespace qv {

namespace {

struct Meeting {
  int bossType;
  int chapter;
};

// The bosses in the order a player meets them: the story's chapters, then the special
// chapter and the two battles.
constexpr Meeting kMeetings[] = {
    {kBossNoxa, kChapter1},      {kBossPelma, kChapter2},      {kBossTengu, kChapter3},
    {kBossTobri, kChapter4},     {kBossGessa, kChapter4},      {kBossWendle, kChapter4},
    {kBossOrvane, kChapterFinal}, {kBossDravel, kChapterFinal}, {kBossCali, kChapterSpecial},
    {kBossKaihou, kChapterRelease}, {kBossSiyoku, kChapterPurpleWing},
};
static_assert(std::size(kMeetings) == kBossTypes, "every boss is met somewhere");

bool IsSpellRole(PhaseRole r) {
  return r == PhaseRole::kSmallSpell || r == PhaseRole::kSpell || r == PhaseRole::kLastSpell ||
         r == PhaseRole::kBonus;
}

// The same row in another boss's table (the three's shared fight).
const SpellListEntry* SameSpell(const std::vector<SpellListEntry>& list, int chapter, const Phase& p) {
  for (const SpellListEntry& e : list)
    if (e.chapter == chapter && std::strcmp(e.phase->name, p.name) == 0) return &e;
  return nullptr;
}

std::vector<SpellListEntry> BuildList() {
  std::vector<SpellListEntry> list;
  for (const Meeting& m : kMeetings) {
    std::span<const Phase> phases = BossOf(m.bossType).phases;
    for (size_t row = 0; row < phases.size(); ++row) {
      const Phase& p = phases[row];
      if (!IsSpellRole(p.role) || SameSpell(list, m.chapter, p)) continue;
      list.push_back({int(list.size()), m.bossType, int(row), m.chapter, &p, p.name, BossOf(m.bossType).name});
    }
  }
  return list;
}

const std::vector<SpellListEntry>& List() {
  static const std::vector<SpellListEntry> list = BuildList();
  return list;
}

int ChapterOf(int bossType) {
  for (const Meeting& m : kMeetings)
    if (m.bossType == bossType) return m.chapter;
  return 0;
}

}  // namespace

std::span<const SpellListEntry> SpellList() { return List(); }

const SpellListEntry* SpellAt(int number) {
  if (number < 0 || number >= int(List().size())) return nullptr;
  return &List()[size_t(number)];
}

const SpellListEntry* SpellOfRoutine(int bossType, int routine, int declared) {
  if (bossType < 0 || bossType >= kBossTypes) return nullptr;
  const Phase* only = nullptr;
  const Phase* named = nullptr;
  int rows = 0;
  for (const Phase& p : BossOf(bossType).phases) {
    if (p.routine != routine) continue;
    rows += 1;
    only = &p;
    if (!named && declared != kNoSpell && p.spell == declared && IsSpellRole(p.role)) named = &p;
  }
  const Phase* running = rows == 1 ? only : named;
  return running && IsSpellRole(running->role) ? SameSpell(List(), ChapterOf(bossType), *running) : nullptr;
}

int BossTypeOf(const BossDescriptor* d) {
  std::span<const BossDescriptor* const> all = AllBosses();
  for (size_t t = 0; t < all.size(); ++t)
    if (all[t] == d) return int(t);
  return -1;
}

}  // namespace qv
