// Calith, the special chapter's boss: the heroine's double, flying like the ship. Twice she
// only passes; the third time she fights. Her picture has no colour of its own, so a ring
// under her shows it, and colour cannot out-damage her.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_CaliObj final : public BossClass<C_CaliObj> {
 public:
  void Draw() override;
  int Damage(int amount, int shotPolarity, int kind) override;
  void OwnFields(BossFields& v) const override {
    v("pass", pass);
    v("ghostsOut", ghostsOut);
    v("ghostsSplit", ghostsSplit);
    v("ghostSpread", ghostSpread);
    v("movement", movement);
    v("movementTick", movementTick);
    v("ringTurn", ringTurn);
  }

  // Which pass a boss started at routine 0 flies (0 the first, 1 the second); the stage
  // script chooses it after creating her.
  int pass = 0;
  // Her two option ghosts fly beside her, as the ship's do: `ghostSpread` to each side, in
  // the other colour, or (split) White on her left and Black on her right.
  bool ghostsOut = false;
  bool ghostsSplit = false;
  double ghostSpread = 50;
  // Her last phase: the movement her hit points have reached, and its tick (from before
  // its breath).
  int movement = 0, movementTick = 0;
  double ringTurn = 0;  // the turn her rings have reached
};

// Ticks from her fight's creation to its first phase.
constexpr int kCaliArrivalTicks = 360;

// The special chapter's boss in `slot`, or null when the slot holds another boss.
C_CaliObj* CaliIn(int slot);

extern const BossDescriptor kCaliBoss;

}  // namespace qv
