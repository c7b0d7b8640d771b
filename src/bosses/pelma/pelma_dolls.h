// Pelma's dolls, her only emitters: the doll of each cycle, the six of her spell and the
// formations of her bloom. What each doll then does is its own routine's (enemies/).
#pragma once
#include "bosses/boss.h"

namespace qv::pelma {

// The attack choice her dolls read from her (her moveParam): none, or the small spell 1..3
// that re-programmes them.
constexpr int kNoChoice = 0;

constexpr int kCyclesPerPass = 5;

// The doll of the running cycle of the running pass: it steps out to its
// post beside her and runs the cycle programme. Its zako slot, or -1 when the pool is full.
int SendCycleDoll(C_BossObj& b);
// The five dolls of the running pass as its end leaves them for the small spell that
// follows (cycles `cycleTicks` long): a small spell started on its own.
void PlacePassDolls(C_BossObj& b, int cycleTicks);
// Six dolls round her at 60-degree steps, alternating colour, riding her line to the player.
void PlaceSpellDolls(C_BossObj& b);
// The bloom's fire, every tick of a cycle (the refills so far): for the cycle's first 100
// ticks, every 5th, a formation of dolls spiralling out to the field's edges.
void SendBloomFormations(C_BossObj& b, int cycle);

}  // namespace qv::pelma
