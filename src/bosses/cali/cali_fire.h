// What Calith's patterns share: her post, her option ghosts, the ship's volley turned
// downward, and firing from a point.
#pragma once
#include "bosses/cali/cali.h"

namespace qv::cali {

constexpr double kPostX = 400, kPostY = 130;
// Her ghosts fly this far to each side of her, as the ship's do.
constexpr double kGhostOffset = 50;
// Her ghosts back beside her in the other colour, or gone.
void GhostsHome(C_CaliObj& b, bool out);

int Other(const C_CaliObj& b);
double AimOf(const C_CaliObj& b);
// One bullet from (x, y) with the usual grace and fade-in; its slot or -1.
int ShotFrom(double x, double y, int kind, double angle, double speed, int polarity);
// The ship's five-shot volley turned downward: three from her in her colour fanning by
// `turn` degrees about `angle`, one from each ghost in the other colour fanning by
// `ghostTurn`.
void Volley(const C_CaliObj& b, double angle, double turn, double ghostTurn, double speed);
// A falling leaf from the top of the field, a harmless petal once shot and a wall until then.
void FallingLeaf(double x, double speed, double angle, int polarity);

}  // namespace qv::cali
