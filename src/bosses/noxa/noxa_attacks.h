// Noxa's patterns, one idea each. `t` is the tick within the pattern; each is called every
// tick and fires on its own beats.
#pragma once
#include "bosses/boss.h"

namespace qv::noxa {

// Attack cycles, 240 ticks each.
constexpr int kCycleTicks = 240;
// Aimed fans of her colour (food) over a light ring of the other: eat what matches.
void DuskFans(C_BossObj& b, int t);
// Two interleaved spirals of opposite colour: stand in your lane or switch as one sweeps.
void TwinLanes(C_BossObj& b, int t);
// Rings of her colour that stop and re-aim, beside a stream of the other aimed at the ship.
void StillRings(C_BossObj& b, int t);

// Small spells, kSmallSpellTicks each.
constexpr int kSmallSpellTicks = 360;
// 宵符「黄昏の門」: a wall of her colour hangs, then falls; lanes of the other close in from
// the flanks. Walk through the wall in her colour.
void DuskGate(C_BossObj& b, int t);
// 鐘符「二つの晩鐘」: gapless rings on a beat, two of one colour then two of the other: be
// each ring's colour as it passes.
void TwoBells(C_BossObj& b, int t);
// 灯符「種火の提灯」: slow lanterns of her colour that burst into rings of the other: eat a
// lantern to put it out.
void SeedLanterns(C_BossObj& b, int t);

// 夜符「ナイトフォール」: advancing rings of her colour; she turns on a beat and the new
// colour's front rolls out behind a gap: switch as the front reaches you.
void Nightfall(C_BossObj& b, int t);
// 開花「宵暗に咲く百花」: flowers of her colour only; every refill she turns: turn with her.
void BloomFlowers(C_BossObj& b, int cycle);

// The timelines the patterns fire with, built afresh when the fight begins.
void BuildTimelines();

}  // namespace qv::noxa
