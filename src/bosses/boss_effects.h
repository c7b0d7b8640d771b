// The show of a boss's big moments: shock waves, the explosions and sparks of its defeat,
// the rings of an arrival.
#pragma once

namespace qv {

class C_BossObj;

// `parts` shards flying out from (x, y) in a ring, reaching `radius` as they fade over
// `frames` frames at least `speed` pixels a frame; in the colour of `polarity`.
void ShockWave(double x, double y, int parts, int frames, double radius, double speed, int polarity);
// One colour ball of a defeat, thrown out from the boss.
void DefeatBlast(const C_BossObj& b);
// Seven sparks of a defeat flying out from the boss.
void DefeatSparks(const C_BossObj& b);
// `n` rings spreading from the boss one after another.
void Rings(const C_BossObj& b, int n);

}  // namespace qv
