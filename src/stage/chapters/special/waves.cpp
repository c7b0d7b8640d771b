// The special chapter's waves: falling leaves, cherry cores that stream at the ship, cores
// that dash and leave still petals that scatter, rings of cores spiralling out of the
// centre, cores that open twelve leaves spraying petals, and the lanes. Each stretch between
// Calith's appearances is denser than the one before.
#include "stage/chapters/special/waves.h"

#include "assets/asset_ids.h"
#include "enemies/zako_moves.h"
#include "objects/obj_base.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "stage/script_kit.h"

namespace qv::special {

namespace {

using SpawnStep = void (*)(const StageState& s, int step);

struct Wave {
  int group, armFrame, total, firstFrame, interval;
  SpawnStep spawn;
};

constexpr double kTopY = kFieldTop - 20;

// A leaf falling from anywhere along the top, of random drift and speed.
void Leaf(const StageState& s, int step) {
  double x = kFieldLeft + 10 + Random(400);
  double speed = RandReal(1.0, 2.2);
  double angle = RandReal(75, 105);
  SpawnInWave(s, {.routine = kMoveFallingLeaf, .kind = kAnimSakuraLeaf, .polarity = step % 2, .grace = 60, .x = x,
                  .y = kTopY, .speed = speed, .angle = angle});
}

// Cherry cores from the top corners, curving in towards the middle, each streaming Daen at
// where the ship was.
void CornerCores(const StageState& s, int step) {
  int polarity = step % 2;
  SpawnInWave(s, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = polarity, .grace = 180, .x = 230,
                  .y = kTopY, .speed = 1.8, .angle = 80, .moveValue = 0.12});
  SpawnInWave(s, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = 1 - polarity, .grace = 180, .x = 570,
                  .y = kTopY, .speed = 1.8, .angle = 100, .moveValue = -0.12});
}

// A core that settles, dashes at the ship and leaves a trail of still petals that fly off
// in directions of their own.
void Dasher(const StageState& s, int step) {
  double x = step % 2 == 1 ? 250 + Random(100) : 450 + Random(100);
  SpawnInWave(s, {.routine = kMoveDashingCore, .kind = kAnimSakuraCore, .polarity = AlternateEvery(step, 2),
                  .grace = 120, .x = x, .y = kTopY, .angle = 90});
}
void DasherPair(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDashingCore, .kind = kAnimSakuraCore, .polarity = kWhite, .grace = 120, .x = 260,
                  .y = kTopY, .angle = 90});
  SpawnInWave(s, {.routine = kMoveDashingCore, .kind = kAnimSakuraCore, .polarity = kBlack, .grace = 120, .x = 540,
                  .y = kTopY, .angle = 90});
  (void)step;
}

// Four cores growing out of the centre on a widening ellipse, their leaves throwing petals.
void SpiralRing(const StageState& s, int step) {
  double turn = step % 2 == 1 ? 0.9 : -0.9;
  for (int k = 0; k < 4; ++k)
    SpawnInWave(s, {.routine = kMoveSpiralCore, .kind = kAnimSakuraCore, .polarity = k % 2, .grace = 400, .x = 400,
                    .y = 300, .speed = turn, .angle = 90.0 * k + 45 * step});
}

// A large core easing down and opening twelve leaves that spray petals of its colour at
// the ship: a meal for the right colour, a wall for the other.
void Sprayer(const StageState& s, int step) {
  double x = step % 2 == 1 ? 300 : 500;
  SpawnInWave(s, {.routine = kMoveRisingCore, .kind = kAnimSakuraCore, .polarity = step % 2, .grace = 60, .x = x,
                  .y = kTopY, .angle = 90, .moveValue = 1.0});
}
// Cores straight down the sides, streaming at the ship.
void SideCores(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = left ? kWhite : kBlack, .grace = 300,
                  .x = left ? 215.0 : 585.0, .y = kTopY, .speed = 1.5, .angle = 90});
}

constexpr Wave kWaves[] = {
    // the silent fall, then the music
    {1, 280, 12, 300, 36, Leaf},
    {2, 790, 8, 800, 55, CornerCores},
    {3, 1190, 6, 1200, 90, CornerCores},
    // with the lanes, thickening towards the first pass
    {4, 1790, 8, 1800, 150, Dasher},
    {8, 2190, 6, 2200, 60, SideCores},
    {5, 2590, 1, 2600, 0, SpiralRing},
    {6, 2990, 10, 3000, 45, SideCores},
    {9, 3190, 4, 3200, 120, Sprayer},
    {7, 1790, 15, 1800, 120, Leaf},
    // after the first pass
    {10, 4490, 4, 4500, 360, Sprayer},
    {11, 4590, 12, 4600, 120, Dasher},
    {12, 4490, 20, 4500, 90, Leaf},
    {13, 5190, 1, 5200, 0, SpiralRing},
    {14, 5590, 14, 5600, 50, CornerCores},
    // after the second pass: the densest stretch
    {20, 7090, 4, 7100, 400, Sprayer},
    {21, 7240, 8, 7250, 160, DasherPair},
    {22, 7090, 25, 7100, 70, Leaf},
    {23, 7690, 2, 7700, 450, SpiralRing},
    {24, 8090, 8, 8100, 80, SideCores},
    {25, 7390, 6, 7400, 150, CornerCores},
};

// ---- the lanes: three columns of cores, each re-armed in the other colour when its core
// is gone, until 3600; every new core counts a cycle ---------------------------------------

constexpr double kLaneX[3] = {260, 400, 540};
constexpr int kFirstLaneGroup = 30, kLaneStart = 1350, kLaneLimit = 3600;
constexpr double kLaneSpeed = 2.0, kLaneSpeedStep = 0.05;

}  // namespace

void RunWaves(StageState& s) {
  for (const Wave& w : kWaves) {
    if (s.stageFrame == w.armFrame) ArmWave(s, w.group, w.total, w.firstFrame, w.interval);
    if (int step = WaveStep(s, w.group)) w.spawn(s, step);
  }
}

void Lanes(StageState& s) {
  for (int i = 0; i < 3; ++i) {
    int white = kFirstLaneGroup + 2 * i, black = white + 1;
    if (s.stageFrame == kLaneStart + 50 * i) ArmWave(s, i % 2 == 0 ? white : black, 1, s.stageFrame + 10, 0);
    if (RearmOnClear(s, white, black, kLaneLimit, 1, 0) || RearmOnClear(s, black, white, kLaneLimit, 1, 0))
      s.scratchInt[0] += 1;
    // Each cycle the cores come down the lanes a little faster.
    double speed = kLaneSpeed + kLaneSpeedStep * (s.scratchInt[0] < 12 ? s.scratchInt[0] : 12);
    for (int g : {white, black}) {
      if (WaveStep(s, g))
        SpawnInWave(s, {.routine = kMoveLeafCore, .kind = kAnimSakuraCore, .polarity = g == white ? kWhite : kBlack,
                        .grace = 420, .x = kLaneX[i], .y = kTopY, .speed = speed, .angle = 90});
    }
  }
}

}  // namespace qv::special
