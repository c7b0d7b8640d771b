// Calith's fight, routine by routine: the passing appearances, her arrival, three phases,
// the farewell tour, and her leaving into the special ending.
#include "bosses/cali/cali.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "bosses/cali/cali_attacks.h"
#include "bosses/cali/cali_farewell.h"
#include "bosses/cali/cali_fire.h"
#include "bosses/cali/cali_passes.h"
#include "effects/effects.h"
#include "game/achievements.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_routines.h"
#include "persist/game_kinds.h"
#include "player/player.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int {
  kPass = 0,
  kArrival = 1,
  kMirrorVolley = 2,
  kBorrowedRelease = 3,
  kFallingLeaves = 4,
  kFarewell = 5,
  kLeaving = 6,
};

constexpr int kStartHp = 3600;

void Pass(C_CaliObj& b);
void Arrival(C_CaliObj& b);
void RunPhase(C_BossObj& b, const Phase& p);
void EnterPhase(C_BossObj& b, const Phase& p);
void Farewell(C_CaliObj& b);
void Leaving(C_CaliObj& b);

template <void (*F)(C_CaliObj&, int)>
void AsCali(C_BossObj& b, int t) {
  F(static_cast<C_CaliObj&>(b), t);
}

constexpr Phase kPhases[] = {
    {.routine = kPass, .role = PhaseRole::kEntrance, .name = "passing", .step = RunAs<C_CaliObj, Pass>},
    {.routine = kArrival, .role = PhaseRole::kEntrance, .name = "arrival", .step = RunAs<C_CaliObj, Arrival>},
    {.routine = kMirrorVolley, .role = PhaseRole::kSpell, .hp = 1080, .time = 3600, .endSeconds = 0,
     .name = "Mirror Volley", .step = RunPhase, .attack = AsCali<cali::MirrorVolley>,
     .enter = EnterPhase},
    {.routine = kBorrowedRelease, .role = PhaseRole::kSpell, .hp = 720, .time = 3600, .endSeconds = 0,
     .name = "Borrowed Release", .step = RunPhase, .attack = AsCali<cali::BorrowedRelease>,
     .enter = EnterPhase},
    {.routine = kFallingLeaves, .role = PhaseRole::kSpell, .hp = 720, .time = 3600, .endSeconds = 0,
     .name = "Falling Leaves", .step = RunPhase, .attack = AsCali<cali::FallingLeaves>,
     .enter = EnterPhase},
    {.routine = kFarewell, .role = PhaseRole::kLastSpell, .hp = 2160, .time = 5940, .endSeconds = 0,
     .name = "Farewell Tour", .step = RunAs<C_CaliObj, Farewell>, .enter = EnterPhase},
    {.routine = kLeaving, .role = PhaseRole::kDefeat, .name = "leaving", .step = RunAs<C_CaliObj, Leaving>},
};

// Her words at the start of each phase, and as she leaves.
constexpr int kTextArrival = 4, kTextBorrow = 5, kTextLeaves = 6, kTextFarewell = 7, kTextLeaving = 8;

constexpr int kArrivesAt = 120;
// Her leaving: she fades into the haze, then the special ending is asked for.
constexpr int kFadeFrom = 120, kEndingAt = 360, kEndingDelay = 150;

// ---- the passes and the arrival ---------------------------------------------------------

void Pass(C_CaliObj& b) {
  if (b.pass == 0) cali::VolleyPass(b, b.age);
  else cali::CorePass(b, b.age);
  b.age += 1;
  if (b.age >= cali::kPassTicks) b.alive = false;
}

void Arrival(C_CaliObj& b) {
  int t = b.age;
  if (t == 0) {
    UnlockAchievement(AchievementId::kCaliMet);
    b.x = cali::kPostX;
    b.y = -60;
    b.alpha = 255;
    b.auraOn = true;
    b.auraAngle = 1;
    b.EaseMove(kArrivesAt, cali::kPostX, cali::kPostY);
  }
  if (t == kArrivesAt) {
    BossArrives(b, BossTitle::kNone, 0);
    Rings(b, 3);
    PlaySe(b.x, kSeChargeLong);
  }
  if (t == kCaliArrivalTicks - 1) {
    EnterPhase(b, PhaseOf(kPhases, kMirrorVolley));
    return;
  }
  b.age += 1;
}

// ---- the phases ---------------------------------------------------------------------------

int TextOf(int routine) {
  switch (routine) {
    case kMirrorVolley: return kTextArrival;
    case kBorrowedRelease: return kTextBorrow;
    case kFallingLeaves: return kTextLeaves;
    default: return kTextFarewell;
  }
}

// The shots and familiars go with a flash, and the next phase opens with its breath.
void NextPhase(C_CaliObj& b, int next) {
  CancelShots();
  ClearZako();
  ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
  cali::GhostsHome(b, false);
  if (next == kLeaving) {
    b.routineNo = kLeaving;
    b.age = 0;
    b.hp = 0;
    b.invincible = kForever;
    return;
  }
  EnterPhase(b, PhaseOf(kPhases, next));
}

// Each phase opens with her words and a breath in which she cannot be hurt.
void EnterPhase(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  b.invincible = cali::kBreathTicks;
  NewChExText(TextOf(p.routine));
}

// A phase opens with a breath back to her post; then its attack, until its end.
void RunPhase(C_BossObj& boss, const Phase& p) {
  C_CaliObj& b = static_cast<C_CaliObj&>(boss);
  if (PhaseOver(b, p)) {
    NextPhase(b, b.routineNo + 1);
    return;
  }
  BreathThenAttack(b, p, cali::kBreathTicks, cali::kPostX, cali::kPostY);
}

// The last phase: her hit points choose the movement; crossing into the next one cancels
// the shots and holds her hit points at its start through a short breath.
void Farewell(C_CaliObj& b) {
  if (PhaseOver(b, PhaseOf(kPhases, kFarewell))) {
    NextPhase(b, kLeaving);
    return;
  }
  if (b.age == 0) b.movementTick = cali::kMovementBreath - cali::kBreathTicks;  // the phase's breath first
  int m = b.movement;
  if (cali::MovementAt(b.hp) > m) {
    m += 1;  // one movement at a time, however hard the hit
    b.hp = cali::kMovementStarts[m - 1];
    b.movement = m;
    b.movementTick = 0;
    b.invincible = cali::kMovementBreath;
    cali::GhostsHome(b, false);
    CancelShots();
    ShockWave(b.x, b.y, 40, 60, 300, 3, b.polarity);
    PlaySe(b.x, kSeExplosion);
  }
  int t = b.movementTick - cali::kMovementBreath;
  if (b.age == 0) b.EaseMove(cali::kBreathTicks - 10, cali::kPostX, cali::kPostY);
  if (t >= 0) cali::Farewell(b, m, t);
  b.movementTick += 1;
  b.age += 1;
}

// ---- her leaving ---------------------------------------------------------------------------

void LeaveStart(C_CaliObj& b) {
  DefeatBegins(b);
  player.chapterCleared = 1;
  UnlockAchievement(AchievementId::kCaliCleared);
  NewChExText(kTextLeaving);
  HudReset();
}

void Leaving(C_CaliObj& b) {
  int t = b.age;
  if (t == 0) LeaveStart(b);
  if (t % 10 == 0 && t < kEndingAt) Burst(6, 60, b.x, b.y, 120, 1.5, t / 10 % 2);
  if (t % 40 == 0 && t < kEndingAt) Rings(b, 1);
  if (t >= kFadeFrom && b.alpha > 0) b.alpha = b.alpha > 2 ? b.alpha - 2 : 0;
  if (t == kEndingAt) {
    RequestTransition(kToExEnding, kEndingDelay, 1, -1, false);
    transition.fadeState = kScreenFadingOut;
    b.alive = false;
  }
  b.age += 1;
}

}  // namespace

C_CaliObj* CaliIn(int slot) {
  if (slot < 0 || slot >= C_Boss::capacity) return nullptr;
  return dynamic_cast<C_CaliObj*>(bossPool.objects[size_t(slot)].get());
}

int C_CaliObj::Damage(int amount, int shotPolarity, int kind) { return DamageUndoubled(amount, shotPolarity, kind); }

namespace {

constexpr AchievementId kAchievements[] = {AchievementId::kCaliMet, AchievementId::kCaliCleared};
constexpr GalleryFight kFights[] = {{.name = "Cali", .startArg = 1, .categoryBase = kTokubetu, .oneCategory = true}};

// The stage names the routine she starts at.
void SetUp(C_BossObj& b, int, int startArg) {
  b.hp = kStartHp;
  b.routineNo = startArg;
}

// What her arrival leaves: at her post, seen, her colour ring on; her ghosts home.
void PracticeSetUp(C_BossObj& boss, const Phase&) {
  C_CaliObj& b = static_cast<C_CaliObj&>(boss);
  b.x = cali::kPostX;
  b.y = cali::kPostY;
  b.alpha = 255;
  b.auraOn = true;
  b.auraAngle = 1;
  cali::GhostsHome(b, false);
}

}  // namespace

constinit const BossDescriptor kCaliBoss = {
    .name = "Cali",
    .x = 400, .y = 150, .polarity = kBlack, .body = kAnimCalith, .noContact = true,
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_CaliObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
