// Orvane, the final chapter's boss: the arbiter of colour, whose every spell takes away one
// certainty. Her body keeps a frame state of its own (idle, arms raised, wings open,
// dissolving) with fades in and out. The release battle's boss is built on her: it keeps
// her body and her routines from the first hand-over on.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

// Her body's animation modes.
enum OrvaneAnimMode : int { kOrvaneIdle = 0, kOrvaneArms = 1, kOrvaneWings = 2, kOrvaneDissolve = 3 };

class C_OrvaneObj : public BossClass<C_OrvaneObj> {
 public:
  // One step every five updates: the idle loop (a frame above it steps back down, fading
  // in), the requested mode taken on reaching the first frame of its row, the arms and
  // wings looping their last frames, the dissolve running out to the last frame.
  void AnimateBody() override;
  void OwnFields(BossFields& v) const override {
    v("animMode", animMode);
    v("animRequest", animRequest);
    v("roundStart", roundStart);
    v("rounds", rounds);
    v("roundLength", roundLength);
    v("spin", spin);
  }

  // Asks for a mode; the idle loop takes it on reaching the mode's first frame.
  void RequestAnimMode(int mode) { animRequest = mode; }
  // Back to the idle loop at once: a frame above it steps down to it.
  void ReturnToIdle() { animMode = animRequest = kOrvaneIdle; }
  // Straight into the dissolve from wherever the body is.
  void Dissolve();

  int animMode = kOrvaneIdle;
  int animRequest = kOrvaneIdle;
  // Her last spell's rounds: the tick the running one began, how many have begun, its length.
  int roundStart = 0, rounds = 0, roundLength = 0;
  double spin = 0;  // the turn her arms and rings have reached, from her aim at a round's start

 private:
  void StepIdle();
  void StepDissolve();
  void TakeRequest();
};

inline C_OrvaneObj& Orvane(C_BossObj& b) { return static_cast<C_OrvaneObj&>(b); }

extern const BossDescriptor kOrvaneBoss;

}  // namespace qv
