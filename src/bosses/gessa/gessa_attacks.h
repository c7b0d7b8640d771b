// Gessa's patterns, one idea each. `t` is the tick within the spell; each is called every
// tick and lays its members and fires on its own beats.
#pragma once
#include "bosses/boss.h"

namespace qv::gessa {

// 礎符「グラウンドワーク」: her members take rows across the field and erase what they touch;
// she streams aimed fire in one colour, then the other: take cover behind a member or eat.
void Groundwork(C_BossObj& b, int t);
// 石符「石積みの壁」: she sits behind an erasing wall with one door; food pours through the
// door, and a ring of the other colour now and then; knives stream from the wall's ends.
void Masonry(C_BossObj& b, int t);
// 柔符「ソフトストーン」: a checkerboard of members that swell under shots of their colour and
// shrink under the other: carve a window in her wall while her fans come through.
void SoftStone(C_BossObj& b, int t);
// 崩符「コラプス」: her rows collapse column by column, each member into a fan at the ship.
void Collapse(C_BossObj& b, int t);
// 城符「崩れぬ石城」: her last: rows of cover, streams in both colours on a beat, and the rows
// collapsing behind them. She hides behind the column nearest the ship; its stones can be
// shot down, each taking a share of her hit points with it: breaking the castle is how the
// spell is won in time.
void Castle(C_BossObj& b, int t);

// Every spell: a member that bursts this tick (her fall, or the end of a spell, sets them
// off one by one) throws a small ring of its colour.
void BurstingMembers(const C_BossObj& b);
// The makers of rows still on their way are called off when a spell ends.
void CallOffMakers(const C_BossObj& b);

}  // namespace qv::gessa
