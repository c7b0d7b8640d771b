// What every chapter timeline uses beyond the wave idioms: spawning in the running wave
// block's group, placing the player, alternating colours.
#pragma once
#include "world/stage_state.h"

namespace qv {

class C_ZakoObj;

// SpawnZako in the group of the running wave block; the enemy, or null when the pool is full.
C_ZakoObj* SpawnInWave(const StageState& s, int routine, int kind, int polarity, int grace, int moveParam, double x,
                       double y, double speed, double angle, double moveValue);
// The player at (x, y), its buttons ignored for `frames` frames of a glide by (vx, vy).
void PlacePlayer(double x, double y, int frames, double vx, double vy);
// A glide from where the player stands to (tx, ty) in `frames` frames.
void GlidePlayer(double tx, double ty, int frames);
// White for the first n steps of a wave (counted from 1), Black for the next n, and so on.
int AlternateEvery(int step, int n);

}  // namespace qv
