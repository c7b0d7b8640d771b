// Calith purple-winged's five movements, one idea each, every one breathing once a cycle.
// Each wing fires its own colour. `t` is the tick within the movement after its breath.
#pragma once
#include "bosses/siyoku/siyoku.h"

namespace qv::siyoku {

constexpr double kPostX = 400, kPostY = 110;

// Mirrored fans from the wing tips sweep outwards beat by beat, crossing under her first:
// the left half of the field is the left wing's colour, the right half the right's. Down of
// her colour drifts from her heart along the seam between them.
void Unfolding(C_SiyokuObj& b, int t);
// She moults: feathers tossed up from each wing fall back as rain of its colour, and down of
// hers drifts straight below her.
void Moult(C_SiyokuObj& b, int t);
// A disc of her colour grows over the field and closes on the ship on a slow beat; she
// turns between discs. Quiet rings from the wings fill the night between closes.
void Nocturne(C_SiyokuObj& b, int t);
// Each wing spins a spiral of its colour, mirrored; the wings swap colours every cycle.
void Wingstorm(C_SiyokuObj& b, int t);
// A curtain falls from the top in bands of both colours with one gap wandering through it;
// it thickens until the end.
void Dawn(C_SiyokuObj& b, int t);

// The timelines the movements fire with, built when the battle begins.
void BuildTimelines();

}  // namespace qv::siyoku
