// Orvane's body: her 48 frames in four rows of motion (0-7 hovering, 8-15 raising her arms,
// 16-31 opening her wings, 32-47 dissolving) stepped by a state machine of her own, and the
// fades that go with the dissolving frames in either direction.
#include "bosses/orvane/orvane.h"

namespace qv {

namespace {

constexpr int kTicksPerStep = 5;
constexpr int kIdleLast = 7;
constexpr int kLastFrame = 47;
// The first frame of each mode's row, and the frame its loop returns to.
constexpr int kModeStart[4] = {0, 8, 16, 32};
constexpr int kLoopFrom[3] = {0, 12, 24};
constexpr int kLoopLast[3] = {kIdleLast, 15, 31};

// Stepping back out of the dissolve: leaving frames 47, 46, 45, 44 she fades in.
int FadeInLeaving(int frame, int alpha) {
  switch (frame) {
    case 47: return 60;
    case 46: return 120;
    case 45: return 180;
    case 44: return 255;
    default: return alpha;
  }
}

// Dissolving: leaving frames 43, 44, 45, 46 she fades out.
int FadeOutLeaving(int frame, int alpha) {
  switch (frame) {
    case 43: return 180;
    case 44: return 120;
    case 45: return 60;
    case 46: return 0;
    default: return alpha;
  }
}

bool IsModeStart(int frame) { return frame == kModeStart[1] || frame == kModeStart[2] || frame == kModeStart[3]; }

}  // namespace

void C_OrvaneObj::AnimateBody() {
  animWait += 1;
  if (animWait < kTicksPerStep) return;
  animWait = 0;
  switch (animMode) {
    case kOrvaneIdle: StepIdle(); break;
    case kOrvaneArms:
    case kOrvaneWings:
      animFrame += 1;
      if (animFrame > kLoopLast[animMode]) animFrame = kLoopFrom[animMode];
      break;
    case kOrvaneDissolve: StepDissolve(); break;
    default: break;
  }
}

void C_OrvaneObj::StepIdle() {
  if (animFrame > kIdleLast) {
    alpha = FadeInLeaving(animFrame, alpha);
    animFrame -= 1;
    if (IsModeStart(animFrame)) TakeRequest();
    return;
  }
  animFrame += 1;
  if (animFrame <= kIdleLast) return;
  if (animRequest == kOrvaneIdle) animFrame = 0;
  else TakeRequest();
}

void C_OrvaneObj::StepDissolve() {
  if (animFrame >= kLastFrame) return;
  alpha = FadeOutLeaving(animFrame, alpha);
  animFrame += 1;
}

void C_OrvaneObj::TakeRequest() {
  if (animRequest == kOrvaneIdle) return;
  animMode = animRequest;
  animFrame = kModeStart[animMode];
}

void C_OrvaneObj::Dissolve() {
  animMode = animRequest = kOrvaneDissolve;
  if (animFrame < kModeStart[kOrvaneDissolve]) animFrame = kModeStart[kOrvaneDissolve];
}

}  // namespace qv
