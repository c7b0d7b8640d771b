// The release battle's boss: Orvane holding the field while her hit points refill, firing
// fans whose period shortens step by step over a turning ring of seals; every fan the ship
// lives through counts. She is Orvane, with her body and her routines from the first
// hand-over on; the opening and the battle are her own, and the ring is drawn behind her.
#pragma once
#include "bosses/boss_descriptor.h"
#include "bosses/boss_pictures.h"
#include "bosses/orvane/orvane.h"

namespace qv {

class C_KaihouObj final : public C_OrvaneObj {
 public:
  C_KaihouObj();
  std::unique_ptr<C_BossObj> Clone() const override { return std::make_unique<C_KaihouObj>(*this); }
  void Routine(int n) override;
  void Draw() override;

  // She opens her wings for `ticks`, then raises her arms again to fire.
  void OpenWingsFor(int ticks);

  // The fans' tempo: the period between fans, its step, and the battle tick after which the
  // ramp holds still (overtime follows).
  int cycleLength = 80;
  int step = 10;
  int limit = 9999;
  // The ring of seals behind her: its turn, turning speed, size and how far it has faded
  // towards the next fan's colour.
  double ringAngle = 0, ringSpin = 0, ringScale = 0, ringBlend = 0;
  int wingsLeft = 0;

 private:
  BossPictures seals_;  // the ring in White, then in Black
};

extern const BossDescriptor kKaihouBoss;

}  // namespace qv
