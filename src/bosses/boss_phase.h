// The phase protocol every boss follows: a fight is a table of phases, each run by one of the
// boss's routines with its hit points, time and end test; the steps here are how a routine
// starts a phase, tests its end, hands over, declares and ends a spell, and shows itself.
#pragma once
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
constexpr int kKeepTimer = 0;  // the phase runs on what is left of the timer before it

struct Phase {
  int routine;
  PhaseRole role;
  int hp;          // hit points at its start (or the threshold it was handed over at)
  int time;        // bossTimer frames at its start; kKeepTimer runs on the one before
  int endHp;       // it ends when hp falls to or below this
  int endSeconds;  // or when bossTimer / 60 falls to or below this; kNoTimeTest never
  int spell;       // the spell number it declares, or kNoSpell
  const char* name = "";  // what the phase's spell picture shows, or what the phase is
};

// The phase run by `routine` in a boss's table; the table must hold it.
template <size_t N>
const Phase& PhaseOf(const Phase (&table)[N], int routine) {
  for (const Phase& p : table)
    if (p.routine == routine) return p;
  return table[0];
}

// Phase start: its routine, age 0, not invincible, work values 0 but `cycles` in work1, its
// hit points, its time (unless kept) with the timer running.
void StartPhase(C_BossObj& b, const Phase& p, int cycles = 0);
// The end test of the phase: hit points at or below the threshold, or its seconds run out.
bool PhaseOver(const C_BossObj& b, const Phase& p);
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
// The boss's cut-in in its colour, cross-fading from what was shown.
void ShowCutIn(const C_BossObj& b, int portraitId);

// The boss changes colour: its body, its portrait and the spell background cross-fade.
void SwitchPolarity(C_BossObj& b);
// Every enemy leaves at its next update without reward.
void ClearZako();
// Bullets and lasers start fading.
void CancelShots();

}  // namespace qv
