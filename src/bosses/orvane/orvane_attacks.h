// Orvane's first three spells, one idea each, and what her last spell shares with them.
// `t` is the spell's tick; each is called every tick and fires on its own beats.
#pragma once
#include "bosses/boss.h"

namespace qv::orvane {

// 審符「白黒の審判」: gapless rings on a beat; after every run of rings she turns, so the
// rings reach the ship in runs of one colour whose lengths change: read her turn, then turn.
void Judgement(C_BossObj& b, int t);
// 反符「寝返る花弁」: rings of her colour stop, change coat and come back at the ship; homing
// lasers of her colour change coat late in their flight. Eat them while they are food.
void Turncoats(C_BossObj& b, int t);
// 鏡符「鏡合わせの春」: mirrored orbs that split into a pair, one of each colour, under
// discs that close on the ship: be the disc's colour when it closes.
void Mirror(C_BossObj& b, int t);

// A disc of `polarity` that grows over `grace` frames from (x, y), then closes on the ship
// at twice its grace: full gauge to a ship of its colour, death to one of the other.
void Disc(double x, double y, int grace, int polarity);

// The timelines her spells fire with, built afresh when the fight begins.
void BuildTimelines();

}  // namespace qv::orvane
