// Between the effect object and its routine files.
#pragma once
#include "effects/effects.h"

namespace qv {

void RunEffectMotion(C_EffectObj& e);
void RunEffectDraw(const C_EffectObj& e);

}  // namespace qv
