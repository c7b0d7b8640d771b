// Calith purple-winged, the hidden battle's boss: one colour on each wing, five movements
// over at most 300 seconds. Colour cannot out-damage her.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"
#include "bosses/boss_pictures.h"

namespace qv {

class C_SiyokuObj final : public BossClass<C_SiyokuObj> {
 public:
  C_SiyokuObj();
  void Routine(int n) override;
  void Draw() override;
  int Damage(int amount, int shotPolarity, int kind) override;
  void OwnFields(BossFields& v) const override {
    v("leftWing", leftWing);
    v("wingCount", wingCount);
  }

  // The colour of her left wing (the right one has the other); the wings swap in one
  // movement.
  int leftWing = kWhite;
  // Frames of the wings' beat, for the drawing.
  int wingCount = 0;

 private:
  BossPictures wings_;  // the feathers, then their veil
};

extern const BossDescriptor kSiyokuBoss;

}  // namespace qv
