// Chapter 4's three together, the chapter's bloom: Wendle leads from boss slot 0, Tobri and
// Gessa follow. One pool of hit points (every body's follows it), one clock, the common bonus
// rules; each refill of the pool turns all three.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_phase.h"

namespace qv::trio {

// The routine every one of the three runs when created with a non-zero start argument.
constexpr int kRoutine = 10;
enum class Body : int { kWendle, kTobri, kGessa };

constexpr int kPoolHp = 720, kTime = 1980, kSpell = 12;

// The three made together, as the chapter's script makes them: Wendle in slot 0, Tobri and
// Gessa in 1 and 2, all joining the combined fight.
void CreateBodies(int group);
// A practice of the combined fight: the three made and already at their posts, the fight
// open as their arrival leaves it. `b` is the body the practice was started with; it is
// replaced.
void EnterAtPosts(C_BossObj& b, const Phase& p);

constexpr Phase kPhase{.routine = kRoutine, .role = PhaseRole::kBonus, .hp = kPoolHp, .time = kTime, .endSeconds = 0, .spell = kSpell, .name = "三人「星と石と手品」"};

// One tick of a body's part: the arrival, then the fight. A follower whose leader has gone
// leaves with it.
void Step(C_BossObj& b, Body body);

template <Body kBody>
void BodyStep(C_BossObj& b, const Phase&) {
  Step(b, kBody);
}
// The combined fight's row in the phase table of `kBody`'s boss.
template <Body kBody>
constexpr Phase RowFor() {
  Phase row = kPhase;
  row.step = BodyStep<kBody>;
  row.enter = EnterAtPosts;
  return row;
}

// The set-up each of the three shares: a non-zero start argument joins the combined fight.
void SetUpForTrio(C_BossObj& b, int slot, int startArg);

}  // namespace qv::trio
