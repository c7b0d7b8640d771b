// The listed spells the bosses run, watched in every game after the objects' update: a spell
// begun is an attempt, one ended with no miss and no release since it began is a capture,
// both counted into the capture history (never while a replay plays). In a spell practice
// the player's miss ends the spell at once.
#pragma once
#include <vector>

#include "persist/spell_history.h"

namespace qv {

struct SpellEnd {
  int spell;  // its number in the spell list
  bool captured;
};

// Forgets the spells being watched: every game, chapter and continue starts with none.
void ResetSpellWatch();
// One tick's watch; the spells that ended in it.
std::vector<SpellEnd> WatchSpells();

// The capture history, read from its file on first use.
SpellHistory& CaptureHistory();
// Reads it again from its file (the program's start, in its folder).
void ReloadCaptureHistory();
// Writes it when a tick has counted into it: the frame loop's part, after the tick, so the
// tick itself touches no file.
void SaveChangedCaptureHistory();
// Whether the player has met `spell` at `category` (an attempt counted).
bool SpellMet(const SpellHistory& h, int spell, int category);

}  // namespace qv
