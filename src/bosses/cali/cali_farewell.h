// Calith's last phase, a farewell tour in petals: one movement per band of her hit points,
// each the idea of a boss the ship met on its way, the last both colours everywhere.
#pragma once
#include "bosses/cali/cali.h"

namespace qv::cali {

enum Movement : int { kRings, kStrings, kCrossfire, kSpokes, kEverywhere, kMovements };
// The hit points at which each movement after the first begins.
constexpr int kMovementStarts[kMovements - 1] = {1440, 1080, 720, 360};
// Each movement opens with a short breath, the shots of the one before cancelled.
constexpr int kMovementBreath = 60;

// The movement her hit points are in.
int MovementAt(int hp);
// One tick of movement `m`, `t` ticks after its breath.
void Farewell(C_CaliObj& b, int m, int t);

}  // namespace qv::cali
