// The twins' patterns, one idea each, written as a duet: every pattern is fired for Sorel
// (White, on the left) and, mirrored, for Brisk (Black, on the right), the two parts
// interlocking. `brisk` may be null (Sorel alone then fires her part). `t` is the tick
// within the pattern; each is called every tick and fires on its own beats and moves the
// pair itself.
#pragma once
#include "bosses/boss.h"
#include "bosses/tengu/tengu_duet.h"

namespace qv::tengu {

// 双風 Twin Winds, the attack: each twin lays a curtain of its colour over its own half and
// aims its colour at the ship from its flank: take a side, take its colour. `tempo` 2 is
// the final stand's, every beat twice as often.
constexpr Posts kWindPosts = {110, 130};
void TwinWinds(C_BossObj& sorel, C_BossObj* brisk, int t, int tempo);

// 風符「交差する風」: each twin blows gapped fans of its colour across to the far half,
// slowly sweeping: the fans cross in the middle into lanes, and each half is the far
// twin's colour.
constexpr Posts kCrosswindPosts = {150, 110};
void Crosswind(C_BossObj& sorel, C_BossObj* brisk, int t);

// 翼符「入れ替わる翼」: each twin rains its colour on the half it stands over; on a beat
// they change places, the rain pauses and the twin passing above lays a gapless wake of its
// colour over the whole field: be its colour as it passes, then the new colours fall.
constexpr Posts kPlacesPosts = {110, 100, 50};  // at two heights they pass, never meet
void ChangingPlaces(C_BossObj& sorel, C_BossObj* brisk, int t);

// 疾符「挟み撃ちの風」: from both flanks at once, fans of each colour open at the ship and
// close into combs: eat one comb, thread the other where they meet.
constexpr Posts kPincerPosts = {175, 220};
void Pincer(C_BossObj& sorel, C_BossObj* brisk, int t);

// 羽符「羽根落とし」: each twin throws feathers of its colour up that fall back on its own
// half; the pair drifts slowly from side to side and the border between the colours with it.
constexpr Posts kFeatherPosts = {100, 100};
void FeatherFall(C_BossObj& sorel, C_BossObj* brisk, int t);

// 嵐符「双つの旋風」: a spiral each, turning against each other, weaving diamonds; on a
// beat both pause and turn the other way.
constexpr Posts kGalePosts = {70, 150};
void GaleDuet(C_BossObj& sorel, C_BossObj* brisk, int t);

// 天符「台風の目」: the twins circle the middle of the field on opposite sides; in turn
// each lays rings of its colour that stop, then re-aim at the ship: eat one, step past
// the next.
constexpr Posts kEyePosts = {140, 230};
void EyeOfTheStorm(C_BossObj& sorel, C_BossObj* brisk, int t);

// 開花「天狗たちの花見酒」: both twins throw flowers of Sorel's colour with a few knives of
// the other; every refill the twins swap colours, and the meal with them.
constexpr Posts kBloomPosts = {70, 150};
void BloomFlowers(C_BossObj& sorel, int cycle);

// The timelines the patterns fire with, built afresh when the fight begins.
void BuildTimelines();

}  // namespace qv::tengu
