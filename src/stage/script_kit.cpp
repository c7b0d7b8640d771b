#include "stage/script_kit.h"

#include "enemies/zako.h"
#include "objects/obj_base.h"
#include "player/player.h"

namespace qv {

C_ZakoObj* SpawnInWave(const StageState& s, const ZakoSpawn& z) {
  int slot = SpawnZako(s.groupCursor, z);
  return slot < 0 ? nullptr : &zakoPool.objects[size_t(slot)];
}

void PlacePlayer(double x, double y, int frames, double vx, double vy) {
  player.x = x;
  player.y = y;
  player.autoMove = frames;
  player.autoVx = vx;
  player.autoVy = vy;
}

void GlidePlayer(double tx, double ty, int frames) {
  // Without frames to glide in, the player jumps straight to the target; this also avoids dividing
  // by zero below.
  if (frames <= 0) return PlacePlayer(tx, ty, 0, 0, 0);
  PlacePlayer(player.x, player.y, frames, (tx - player.x) / frames, (ty - player.y) / frames);
}

void RunTimedWaves(StageState& s, std::span<const TimedWave> waves) {
  for (const TimedWave& w : waves) {
    if (s.stageFrame == w.armFrame) ArmWave(s, w.group, w.total, w.firstFrame, w.interval);
    // A step of 0 means nothing is due this tick.
    if (int step = WaveStep(s, w.group)) w.spawn(s, step);
  }
}

// With n = 3, steps 1 to 3 are white, 4 to 6 black and 7 white again; n must not be 0.
int AlternateEvery(int step, int n) { return ((step - 1) / n) % 2 == 0 ? kWhite : kBlack; }

}  // namespace qv
