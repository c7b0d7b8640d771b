// What every chapter timeline uses beyond the wave idioms: tables of plain waves, spawning in
// the running wave block's group, placing the player, alternating colours.
#pragma once
#include <span>

#include "enemies/zako.h"
#include "world/stage_state.h"

namespace qv {

// One step of a wave: its spawns, given the step's number (1 for the first).
using SpawnStep = void (*)(const StageState& s, int step);

// A plain wave: armed at a frame, then one spawn step every `interval` frames.
struct TimedWave {
  int group, armFrame, total, firstFrame, interval;
  SpawnStep spawn;
};
// Arms each wave of the table at its frame and runs the step due this tick.
void RunTimedWaves(StageState& s, std::span<const TimedWave> waves);

// SpawnZako in the group of the running wave block; the enemy, or null when the pool is full.
C_ZakoObj* SpawnInWave(const StageState& s, const ZakoSpawn& z);
// The player at (x, y), its buttons ignored for `frames` frames of a glide by (vx, vy).
void PlacePlayer(double x, double y, int frames, double vx, double vy);
// A glide from where the player stands to (tx, ty) in `frames` frames.
void GlidePlayer(double tx, double ty, int frames);
// White for the first n steps of a wave (counted from 1), Black for the next n, and so on.
int AlternateEvery(int step, int n);

}  // namespace qv
