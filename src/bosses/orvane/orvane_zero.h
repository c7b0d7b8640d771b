// Orvane's last spell, 零符「春を零す白と黒」: her two familiars hold the other colour at her
// sides, so every pattern pours from three points in both colours. Rounds of lanes, fronts
// and fuses follow one another, each closed by a disc; the rounds shorten as she weakens.
#pragma once
#include "bosses/boss.h"

namespace qv::orvane {

// One tick `t` of the last spell; the familiars come at its first tick.
void Zero(C_BossObj& b, int t);

// The timelines the last spell fires with.
void BuildZeroTimelines();

}  // namespace qv::orvane
