// Sine, cosine and arc tangent for the game tick, computed with plain double arithmetic
// only: the C library picks different machine code on different processors (with and
// without fused multiply-add), which may change a last bit, and a replay must give the same
// bits everywhere.
#pragma once

namespace qv {

double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);

}  // namespace qv
