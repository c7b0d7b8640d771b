// How every fight ends: the common defeat (251 ticks of explosions, then either the result
// or the bonus phase), the fall of a boss that is not the chapter's last, the bonus
// entrance and the bonus phase ("弹幕开花") with its rules.
#pragma once
#include <initializer_list>

#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"
#include "game/achievement_ids.h"

namespace qv {

constexpr int kDefeatTicks = 251;
// The tick of a defeat's explosions that ends them with rings and shock waves.
constexpr int kDefeatExplosionsEnd = 240;

// A defeat's first tick: the time left counted for the result, the chapter's boss beaten,
// the timer stopped, the boss on its way to its rest point without contact.
void DefeatBegins(C_BossObj& b);
// The show of a defeat's tick t: shots cancelled and explosions up to the rings and shock
// waves at kDefeatExplosionsEnd, sparks and sounds around them.
void DefeatShow(C_BossObj& b, int t);

// One tick of the defeat routine. `flags` are the achievements its end records (never in a
// replay or practice). At its last tick the result opens, or, when the chapter's spring
// condition holds, the boss hands over to its next routine (the bonus entrance).
void DefeatStep(C_BossObj& b, std::initializer_list<AchievementId> flags);

// One of several bosses a chapter fights in a row is beaten: counted in bossesBeaten, with
// its achievement `flag` recorded (never in a replay or practice).
void CountBeaten(AchievementId flag);
// One tick of such a boss's fall: the defeat's explosions with its time left scored, then
// the boss leaves and the player's portrait returns. The chapter goes on; its script, not
// the boss, ends it.
void FallStep(C_BossObj& b);

struct BonusEntrance {
  double x, y;     // where the boss waits, unseen, before it returns
  int portraitId;  // its cut-in for the bonus
  BossTitle title;
  int spellNo;
  int hp;    // the hit points of every cycle
  int time;  // the phase's frames
};
constexpr int kBonusEntranceTicks = 271;
// The entrance's tick that announces the bloom.
constexpr int kBonusAnnounceTick = 200;

// One tick of the bonus entrance: the bloom announcement, the bonus music, the player's
// misses made free, then the boss back in White declaring its bonus spell and handing over
// to its next routine.
void BonusEntranceStep(C_BossObj& b, const BonusEntrance& e);
// The bonus phase as its entrance leaves it, at once, for a bloom started on its own (spell
// practice): the boss at its place, the bloom announced, the spell declared. The routine is
// the caller's.
void OpenBonus(C_BossObj& b, const BonusEntrance& e);

// A cycle's fire of the bonus phase: the boss's own idea, called every tick with the cycle
// number (the refills so far).
using BonusFire = void (*)(C_BossObj& b, int cycle);

// One tick of the bonus phase: each time the hit points are emptied, the shots are cancelled,
// the boss switches colour and refills to `refillHp`, and the cycle count rises. Time out
// scores the cycles as bloom points and records `flag`; a hit on the player ends it at once
// without points. Either way the chapter's result opens.
void BonusStep(C_BossObj& b, int refillHp, AchievementId flag, BonusFire fire);

}  // namespace qv
