// Tobri's patterns, one idea each. `t` is the tick within the pattern; each is called every
// tick and fires on its own beats. Her familiars are sent once, at a phase's start.
#pragma once
#include "bosses/boss.h"

namespace qv::tobri {

// The two beams she waits behind while she arrives.
void EntranceBeams(const C_BossObj& b);

// The first phase's star satellites circling her; her hits on them pull their orbits in.
void SendSatellites(C_BossObj& b);
// Attack cycles, 240 ticks each: fans of homing lasers of her colour (each one eaten pays a
// release shot and shoves the ship), on odd cycles over a light ring of the other colour.
constexpr int kCycleTicks = 240;
void CometLasers(C_BossObj& b, int t, int cycle);

// Small spells, kSmallSpellTicks each.
constexpr int kSmallSpellTicks = 360;
// 軌符「光軸を駆ける星」: orbs ride beams away from the ship, shed star rings, and come back.
void BeamRiders(C_BossObj& b, int t);
// 壁符「星の柵」: two beam fences of opposite colour close a corridor round the ship; a wall of
// her colour hangs, then falls through it: walk through the wall in her colour.
void StarFence(C_BossObj& b, int t);

// 重星「ヘヴィスター」: a heavy orb at the centre spins a star spiral under her slow aimed
// beams; a second of the other colour joins it, their spirals interleaved.
void SendHeavyStars(C_BossObj& b);
void HeavyStar(C_BossObj& b, int t);

// 天儀「オーラリー」: six beam satellites turn with her as a pinwheel of both colours; a spoke
// of the ship's colour is a current to ride, the others fences. She reverses and changes
// colour on a long beat. The satellites can be shot down: each takes its spoke and a share of
// her hit points with it, so the fire they catch is not lost.
void SendOrrery(C_BossObj& b, int lifetime);
void Orrery(C_BossObj& b, int t);

// The timelines the patterns fire with, built afresh when the fight begins.
void BuildTimelines();

}  // namespace qv::tobri
