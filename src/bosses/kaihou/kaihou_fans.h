// The release battle proper: fans aimed at the ship, alternating colour so that every
// second one is food, their period shortening every 600 ticks until a floor that holds;
// in the first minute the fan itself grows every 1200 ticks, each step announced, and the
// ring of seals behind her shows the next fan's colour. Past the battle's limit comes
// overtime: the period falls on and the fans speed up until the ship gives out.
#pragma once
#include "bosses/kaihou/kaihou.h"

namespace qv::kaihou {

constexpr int kTempoEvery = 600, kPatternEvery = 1200, kPatternSteps = 3;

// One tick of the battle, `t` ticks in.
void Battle(C_KaihouObj& b, int t);

}  // namespace qv::kaihou
