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
  void OwnFields(BossFields& v) const override {
    C_OrvaneObj::OwnFields(v);
    v("cycleLength", cycleLength);
    v("step", step);
    v("limit", limit);
    v("ringAngle", ringAngle);
    v("ringSpin", ringSpin);
    v("ringScale", ringScale);
    v("ringBlend", ringBlend);
    v("wingsLeft", wingsLeft);
    v("gathered", gathered);
    v("fans", fans);
    v("fanStage", fanStage);
    v("sinceFan", sinceFan);
    v("overtime", overtime);
  }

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
  int gathered = 0;  // sparks and rings of light gathered before the battle
  // The battle's fans: fired so far, how far they have grown, ticks since the last, and
  // the steps of overtime run.
  int fans = 0, fanStage = 0, sinceFan = 0, overtime = 0;

 private:
  BossPictures seals_;  // the ring in White, then in Black
};

extern const BossDescriptor kKaihouBoss;

}  // namespace qv
