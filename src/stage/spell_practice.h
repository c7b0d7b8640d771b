// A spell practice: one listed spell fought alone. Its first frame builds the scene its
// boss's fight has there and opens the phase through the phase's own entry; the game ends
// when the spell does, with its result card.
#pragma once
#include <span>

#include "stage/spell_list.h"

namespace qv {

struct StageState;

// Whether the spell can be started alone: its phase has an entry (or is a small spell of an
// attack phase), its boss says what the fight has left by then, and its chapter gives the
// fight's scene.
bool CanPractise(const SpellListEntry& e);

// The game values a practice of `spell` starts with (StartGame's part); false when it
// cannot be practised, and the game then starts nothing.
bool SetUpSpellPractice(int spell);
// The practice's stage script: the scene and the spell on its first frame.
void SpellPracticeScript(StageState& s);
// After the objects' update: the spell's end ends the game. Every listed spell's watch runs
// here too, in every game.
void SpellsStep();

// The last practice's outcome, for the result card.
struct SpellPracticeOutcome {
  bool over = false;
  bool captured = false;
};
extern SpellPracticeOutcome spellOutcome;

// The timer the phase opens with: its own time; a small spell's attack phase's; or for one
// that runs on what the phase before left, what that phase leaves when it runs out to its
// time test (a player who ends it sooner by its hit points keeps more).
int PracticeTimer(std::span<const Phase> table, const Phase& p);

}  // namespace qv
