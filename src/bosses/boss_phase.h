// The phase protocol every boss follows: a fight is a table of phases, each run by one of the
// boss's routines with its hit points, time and end test; the steps here are how a routine
// starts a phase, tests its end, hands over, declares and ends a spell, and shows itself.
#pragma once
#include <limits>

#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

enum class PhaseRole : int {
  kEntrance,
  kAttacks,     // attack cycles, with small spells between them
  kSmallSpell,  // a short named spell inside the attack phase's budget
  kSpell,
  kLastSpell,
  kHandOver,    // a pause between two phases
  kDefeat,
  kBonusEntrance,
  kBonus,
};

constexpr int kNoSpell = -1;
constexpr int kNoTimeTest = -1;
// No hit-point end: a bonus phase refills its hit points and ends by time or by a miss.
constexpr int kNoHpTest = std::numeric_limits<int>::min();
constexpr int kKeepTimer = 0;  // the phase runs on what is left of the timer before it

constexpr int kNoRoutine = -1;

struct Phase;
// A phase's pattern, fired at tick `t` of the phase.
using Attack = void (*)(C_BossObj& b, int t);
// One tick of a phase, given its row.
using PhaseStep = void (*)(C_BossObj& b, const Phase& p);
// The end of a phase, tested first on each of its ticks: true when the phase has ended (or is
// handing over) and the tick is spent.
using PhaseEnd = bool (*)(C_BossObj& b, const Phase& p);

// A row of a boss's phase table. The rows are the fight read top to bottom; the boss's
// routine number selects the first row of that routine with a step. A row's routine, hit
// points, time and `enter` are what a practice of its spell starts from.
struct Phase {
  int routine;
  PhaseRole role;
  int hp = 0;        // hit points at its start (or the threshold it was handed over at)
  int time = 0;      // bossTimer frames at its start; kKeepTimer runs on the one before
  int endHp = 0;     // it ends when hp falls to or below this
  int endSeconds = kNoTimeTest;  // or when bossTimer / 60 falls to or below this
  int spell = kNoSpell;          // the spell number it declares
  const char* name = "";  // what the phase's spell picture shows, or what the phase is
  PhaseStep step = nullptr;
  Attack attack = nullptr;
  PhaseEnd ends = nullptr;
  int next = kNoRoutine;     // the routine its end leads to
  int ticks = 0;             // a small spell's length
  bool turnsAtEnd = false;   // a small spell after which the boss changes colour
  // How the fight opens the phase once the one before it has handed over: its start, its
  // spell declared, its cut-in, what it sends out. Null where the phase opens inside
  // another's step.
  void (*enter)(C_BossObj& b, const Phase& p) = nullptr;
};

// A step that is a plain function of the boss, for a row that needs nothing of its own.
template <void (*F)(C_BossObj&)>
void Run(C_BossObj& b, const Phase&) {
  F(b);
}

// The same for a function of the boss's own class.
template <class T, void (*F)(T&)>
void RunAs(C_BossObj& b, const Phase&) {
  F(static_cast<T&>(b));
}

// Runs the phase of `phases` that routine `n` names; nothing when no row has a step for it.
void RunRoutine(C_BossObj& b, std::span<const Phase> phases, int n);

// The shared step of a spell: its end test, then its attack at the phase's age.
void SpellStep(C_BossObj& b, const Phase& p);
// The shared step of a small spell inside an attack phase's budget: declared on its first
// tick, cut short by the attack phase's end (`ends`), its attack for `ticks` ticks; then
// its name goes, the boss turns when `turnsAtEnd`, and the routine `next` resumes.
void SmallSpellStep(C_BossObj& b, const Phase& p);

// The phase run by `routine` in a boss's table; the table must hold it.
inline const Phase& PhaseOf(std::span<const Phase> table, int routine) {
  for (const Phase& p : table)
    if (p.routine == routine) return p;
  return table[0];
}

// Phase start: its routine, age 0, not invincible, its hit points, its time (unless kept)
// with the timer running. What the boss counts through a phase is its own to reset.
void StartPhase(C_BossObj& b, const Phase& p);
// The end test of the phase: hit points at or below the threshold, or its seconds run out.
bool PhaseOver(const C_BossObj& b, const Phase& p);
// A phase that opens with a breath, `breath` ticks of easing back to (x, y), then fires its
// attack from the breath's end on.
void BreathThenAttack(C_BossObj& b, const Phase& p, int breath, double x, double y);
// Hands over to the routine `next` at the ended phase's threshold: age 0, the hit points
// exactly at the threshold (damage beyond it is lost), invincible for `invincible` frames.
void HandOver(C_BossObj& b, const Phase& ended, int next, int invincible);

// The spell name opens (title number, spell number) with the spell background in the boss's
// colour turning `turn` degrees a tick.
void DeclareSpell(C_BossObj& b, BossTitle title, int spellNo, double turn);
// The spell name fades out and so does the background.
void EndSpell();
// A spell broken or timed out: its name and background fade, the shots go, and a shock wave
// with its sound marks the break.
void BreakSpell(const C_BossObj& b);

// One tick of the hand-over into a spell, `ticks` long: back to (x, y) in 100 ticks, the
// shots cancelled every 15, a ring every 30, a charge at `chargeAt`. True on its last tick,
// when the caller starts the spell; until then the age advances.
bool IntoSpellStep(C_BossObj& b, double x, double y, int ticks, int chargeAt);

// The entrance's fixed frame: contact on, invincible 999, the portraits cleared, the boss's
// display on and its title card (none for BossTitle::kNone).
void BossArrives(C_BossObj& b, BossTitle title, int subNo);
// The same with the title card its descriptor names.
void BossArrives(C_BossObj& b);
// The boss's cut-in in its colour, cross-fading from what was shown.
void ShowCutIn(const C_BossObj& b, int portraitId);
// The cut-in its descriptor names.
void ShowCutIn(const C_BossObj& b);

// The boss changes colour: its body, its portrait and the spell background cross-fade.
void SwitchPolarity(C_BossObj& b);
// Every enemy leaves at its next update without reward.
void ClearZako();
// Bullets and lasers start fading.
void CancelShots();

}  // namespace qv
