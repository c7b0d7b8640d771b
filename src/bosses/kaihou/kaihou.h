// The release battle's boss: Orvane holding the field while her hit points refill, firing
// fans whose period shortens step by step over a turning ring of seals; every fan the ship
// lives through counts. She has a body of her own (idle, arms raised, wings open) and the
// ring drawn behind her.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_pictures.h"

namespace qv {

// Her body's animation modes.
enum KaihouAnimMode : int { kKaihouIdle = 0, kKaihouArms = 1, kKaihouWings = 2 };

class C_KaihouObj final : public BossClass<C_KaihouObj> {
 public:
  C_KaihouObj();
  void Routine(int n) override;
  void Draw() override;
  void AnimateBody() override;
  std::span<const Phase> Phases() const override;

  // Asks for a mode, held for `ticks` once the idle loop takes it on its next turn.
  void RequestAnimMode(int mode, int ticks);

  int animMode = kKaihouIdle;
  int animRequest = kKaihouIdle;
  int animHold = 0;
  // The fans' tempo: the period between fans, its step, and the battle tick after which the
  // ramp holds still.
  int cycleLength = 80;
  int step = 10;
  int limit = 9999;
  // The ring of seals behind her: its turn, turning speed, size and how far it has faded
  // towards the next fan's colour.
  double ringAngle = 0, ringSpin = 0, ringScale = 0, ringBlend = 0;

 private:
  BossPictures seals_;  // the ring in White, then in Black
};

}  // namespace qv
