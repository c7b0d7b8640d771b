#include "bosses/boss_phase.h"

#include "bosses/boss_descriptor.h"
#include "bosses/boss_effects.h"
#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "scenery/spell_back.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

constexpr int kArrivalInvincible = 999;
constexpr int kFramesPerSecond = 60;

}  // namespace

void RunRoutine(C_BossObj& b, std::span<const Phase> phases, int n) {
  for (const Phase& p : phases)
    if (p.routine == n && p.step) {
      p.step(b, p);
      return;
    }
}

void SpellStep(C_BossObj& b, const Phase& p) {
  if (p.ends(b, p)) return;
  p.attack(b, b.age);
  b.age += 1;
}

void SmallSpellStep(C_BossObj& b, const Phase& p) {
  if (b.age == 0) DeclareSpell(b, b.descriptor->title, p.spell, 3);
  if (p.ends(b, p)) return;
  p.attack(b, b.age);
  if (b.age < p.ticks - 1) {
    b.age += 1;
    return;
  }
  EndSpell();
  if (p.turnsAtEnd) SwitchPolarity(b);
  b.routineNo = p.next;
  b.age = 0;
}

void StartPhase(C_BossObj& b, const Phase& p) {
  b.routineNo = p.routine;
  b.age = 0;
  b.invincible = 0;
  b.bonusCycles = 0;
  b.hp = p.hp;
  if (p.time != kKeepTimer) bossState.bossTimer = p.time;
  bossState.bossTimerOn = true;
}

bool PhaseOver(const C_BossObj& b, const Phase& p) {
  if (b.hp <= p.endHp) return true;
  // The division drops the remainder: with endSeconds 0 the phase ends at 59 frames left, since 59
  // / 60 is 0.
  return p.endSeconds != kNoTimeTest && bossState.bossTimer / kFramesPerSecond <= p.endSeconds;
}

void BreathThenAttack(C_BossObj& b, const Phase& p, int breath, double x, double y) {
  if (b.age == 0) b.EaseMove(breath - 10, x, y);
  if (b.age >= breath) p.attack(b, b.age - breath);
  b.age += 1;
}

void HandOver(C_BossObj& b, const Phase& ended, int next, int invincible) {
  b.routineNo = next;
  b.age = 0;
  b.invincible = invincible;
  b.hp = ended.endHp;
}

void DeclareSpell(C_BossObj& b, BossTitle title, int spellNo, double turn) {
  NewSpell(int(title), spellNo, &b);
  ShowSpellBack(turn, b.polarity);
}

void EndSpell() {
  if (currentEvent) currentEvent->Finish();
  HideSpellBack();
}

void BreakSpell(const C_BossObj& b) {
  EndSpell();
  CancelShots();
  ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
}

bool IntoSpellStep(C_BossObj& b, double x, double y, int ticks, int chargeAt) {
  int t = b.age;
  if (t == 0) b.EaseMove(100, x, y);
  if (t % 15 == 0) CancelShots();
  if (t % 30 == 0) Rings(b, 1);
  if (t == chargeAt) Charge(90, b.Position(), 4, true, b.polarity);
  // The age stays put on this tick, so the caller must change the routine or the age, or the next
  // tick would be the last one again.
  if (t == ticks - 1) return true;
  b.age += 1;
  return false;
}

void BossArrives(C_BossObj& b, BossTitle title, int subNo) {
  b.noContact = false;
  b.invincible = kArrivalInvincible;
  hud.portraitMode = hud.portraitId = hud.portraitPrevId = 0;
  HudForBoss();
  if (title != BossTitle::kNone) NewBossText(int(title), subNo);
}

void BossArrives(C_BossObj& b) { BossArrives(b, b.descriptor->title, b.descriptor->titleSub); }

void ShowCutIn(const C_BossObj& b, int portraitId) { routines::ShowPortrait(2, portraitId, b.polarity); }

void ShowCutIn(const C_BossObj& b) { ShowCutIn(b, b.descriptor->portrait); }

void SwitchPolarity(C_BossObj& b) {
  routines::SwitchZakoPolarity(b);
  // Reads the polarity after the body's switch; in the other order the background would be sent to
  // the old colour.
  SpellBackToPolarity(b.polarity);
}

void ClearZako() {
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive) e.vanish = true;
}

void CancelShots() {
  CancelBullets();
  CancelLasers();
}

}  // namespace qv
