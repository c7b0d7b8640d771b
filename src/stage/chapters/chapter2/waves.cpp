#include "stage/chapters/chapter2/waves.h"

#include "enemies/zako.h"
#include "objects/obj_base.h"
#include "persist/random.h"
#include "stage/chapters/chapter2/constants.h"
#include "stage/script_kit.h"

namespace qv::chapter2 {

namespace {

// ---- plain waves: armed at a frame, then one spawn routine per step -----------------------

using SpawnStep = void (*)(const StageState& s, int step);

struct Wave {
  int group, armFrame, total, firstFrame, interval;
  SpawnStep spawn;
};

double RandomX() { return 210 + Random(380); }

// -- the forest's edge, before the drift --

// Fur balls from the top corners curving in towards the far side.
void CornerCurves(const StageState& s, int) {
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, kWhite, 120, 30, 230, -20, 2.5, 90, 0);
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, kBlack, 120, 30, 570, -20, 2.5, 90, 0);
}

// Fairies opening out in a V, aiming rice at the player.
void FairyVee(const StageState& s, int step) {
  double dx = 22.0 * step;
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 200, 0, 400 - dx, -30, 2.2, 90, 0);
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, 1 - step % 2, 200, 0, 400 + dx, -30, 2.2, 90, 0);
}

// Fur balls dropping in the middle that swerve up and out to both sides.
void Swervers(const StageState& s, int step) {
  double x = step % 2 == 1 ? 350 : 450;
  SpawnInWave(s, kMoveSwerveOut, kAnimKedama, AlternateEvery(step, 3), 120, 0, x, -20, 3.2, 90, 0);
}

void TwinRingOrbs(const StageState& s, int) {
  SpawnInWave(s, kMoveRingOrb, kAnimYousei2, kWhite, 420, 0, 280, -40, 2.5, 90, 0);
  SpawnInWave(s, kMoveRingOrb, kAnimYousei2, kBlack, 420, 0, 520, -40, 2.5, 90, 0);
}

// Streams from both sides crossing over the top of the field.
void CrossStreams(const StageState& s, int step) {
  bool left = step % 2 == 1;
  double y = 70 + 6.0 * step;
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, left ? kWhite : kBlack, 90, 0, left ? 180 : 620, y, 3, left ? 18 : 162,
      0);
}

// Fairies that come down, then cross the field in an X, shooting.
void CrossingTurners(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveTurnAndDrift, kAnimYousei, left ? kWhite : kBlack, 240, 0, left ? 260 : 540, -30, 3, 90,
      left ? 15 : 165);
}

void Rain(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimKedama, AlternateEvery(step, 4), 60, 0, RandomX(), -20, 2.4, 90, 0);
}

void TitleFairies(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 120, 0, RandomX(), -30, 2, 90, 0);
}

// A row of fairies coming in slowly just before the ground starts to move.
void SlowRow(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 200, 0, 250 + 60.0 * (step - 1), -30, 1.8, 90, 0);
}

// Two big fairies gliding in while they grow, holding and closing rice fans until their
// grace, then drifting on. On a moving map they hold less long: the ground carries them.
void GrowerPair(const StageState& s, double x1, double y1, double x2, double y2, double angle, int grace) {
  SpawnInWave(s, kMoveConvergeFans, kAnimYousei2, kWhite, grace, 0, x1, y1, 0, angle, 0);
  SpawnInWave(s, kMoveConvergeFans, kAnimYousei2, kBlack, grace, 0, x2, y2, 0, angle, 0);
}
void TopGrowers(const StageState& s, int) { GrowerPair(s, 280, -40, 520, -40, 90, 400); }
void DriftingTopGrowers(const StageState& s, int) { GrowerPair(s, 280, -40, 520, -40, 90, 200); }
void RightGrowers(const StageState& s, int) { GrowerPair(s, 650, 150, 650, 380, 180, 300); }
void RisingGrowers(const StageState& s, int) { GrowerPair(s, 280, 650, 520, 650, -90, 400); }

void LaserPair(const StageState& s, int) {
  SpawnInWave(s, kMoveChargeLaserFans, kAnimYousei2, kBlack, 300, 0, 300, -40, 2, 90, 0);
  SpawnInWave(s, kMoveChargeLaserFans, kAnimYousei2, kWhite, 300, 0, 500, -40, 2, 90, 0);
}

// -- the drift down: everything comes from the top, faster than the ground --

void DivingPairs(const StageState& s, int step) {
  double dx = 12.0 * (step % 5);
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 200, 0, 270 + dx, -30, 3, 90, 0);
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, 1 - step % 2, 200, 0, 530 - dx, -30, 3, 90, 0);
}

void LaserFairies(const StageState& s, int step) {
  const double xs[4] = {280, 520, 340, 460};
  SpawnInWave(s, kMoveChargeLaserFans, kAnimYousei2, step % 2, 360, 0, xs[step - 1], -40, 2, 90, 0);
}

void DenseCorners(const StageState& s, int step) {
  int polarity = AlternateEvery(step, 6);
  double dx = 4.0 * step;
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, polarity, 120, 20, 210 + dx, -20, 3, 90, 0);
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, polarity, 120, 20, 590 - dx, -20, 3, 90, 0);
}

// Fairies that flash in over the canopy, stream rice behind them and dive.
void Streamers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveFlashDive, kAnimYousei, left ? kWhite : kBlack, 90, 0, left ? 250 : 550, 70 + 10.0 * step, 4,
      90, 0);
}

void Crossers(const StageState& s, int step) {
  SpawnInWave(s, kMoveRiceCrosses, kAnimKedama, AlternateEvery(step, 5), 120, 0, 220 + 36.0 * step, -20, 2.2, 90, 0);
}

// Fairies flying in from the right edge, dropping rice below their path.
void RightFliers(const StageState& s, int step) {
  SpawnInWave(s, kMoveSideRice, kAnimYousei, step % 2, 200, 0, 630, 80 + 25.0 * (step % 4), 2.6, 170, 0);
}


void Fallers(const StageState& s, int step) {
  SpawnInWave(s, kMoveAcceleratingFall, kAnimKedama, AlternateEvery(step, 5), 90, 0, RandomX(), -20, 1, 90, 0);
}

// Fairies guarding the great tree's flanks: down the sides, then across, shooting.
void TreeGuards(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveTurnAndDrift, kAnimYousei, left ? kBlack : kWhite, 240, 0, left ? 210 : 590, -30, 3, 90,
      left ? 30 : 150);
}

void LeftAimers(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 200, 0, 170, 70 + 25.0 * (step % 4), 2.6, 10, 0);
}

// Big fairies slowing in from the top and holding, lobbing orbs that burst into rings.
void TopBurstHolders(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveProgrammeTurret, kAnimYousei2, left ? kWhite : kBlack, 300, 3, left ? 270 : 530, -40, 3, 90, 0);
}

// -- the clearing --

void MidBossSupport(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, left ? kWhite : kBlack, 200, 0, left ? 200 : 600, 50, 2,
      left ? 30 : 150, 0);
}

// -- the drift left: everything comes from the right --

void RightRiceFliers(const StageState& s, int step) {
  SpawnInWave(s, kMoveSideRice, kAnimYousei, AlternateEvery(step, 2), 240, 0, 640, 70 + 40.0 * (step % 5), 2.5, 180, 0);
}

void Rushers(const StageState& s, int step) {
  SpawnInWave(s, kMoveLevelRush, kAnimKedama, step % 2, 120, 0, 240 + Random(320), -20, 4, 90, 0);
}

void ClosingFans(const StageState& s, int step) {
  SpawnInWave(s, kMoveSweepingFans, kAnimYousei2, step % 2, 240, 0, 650, step == 1 ? 140 : 320, 4, 180, 0);
}

void RightKedama(const StageState& s, int step) {
  SpawnInWave(s, kMoveRiceCrosses, kAnimKedama, AlternateEvery(step, 3), 200, 0, 630, 60 + Random(400), 2.2, 180, 0);
}

// Big fairies flashing in over the right half, turning out rings as the ground carries them.
void RingTurner(const StageState& s, int) {
  SpawnInWave(s, kMoveTurningRings, kAnimYousei2, kBlack, 90, 0, 560, 200, 0, 180, 7);
}

void RightRingOrbs(const StageState& s, int step) {
  SpawnInWave(s, kMoveRingOrb, kAnimYousei2, step % 2, 400, 0, 650, step == 1 ? 150 : 350, 2, 180, 0);
}

// -- the drift up: everything comes from below, carried up past the player --

void RisingFairies(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 300, 0, 240 + 40.0 * ((step - 1) % 9), 660, 1.5, -90, 0);
}

void BurstHolders(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveProgrammeTurret, kAnimYousei2, left ? kWhite : kBlack, 360, 3, left ? 260 : 540, 680, 4, -90, 0);
}

void RisingSwervers(const StageState& s, int step) {
  double x = step % 2 == 1 ? 330 : 470;
  SpawnInWave(s, kMoveSwerveOut, kAnimKedama, AlternateEvery(step, 4), 160, 0, x, 660, 3, -90, 0);
}

void RisingLasers(const StageState& s, int step) {
  const double xs[4] = {280, 520, 340, 460};
  SpawnInWave(s, kMoveChargeLaserFans, kAnimYousei2, step % 2, 300, 0, xs[step - 1], 660, 2, -90, 0);
}

void BottomCurves(const StageState& s, int step) {
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, step % 2, 160, 20, 230, 640, 2.6, -90, 0);
  SpawnInWave(s, kMoveCurveAcross, kAnimKedama, 1 - step % 2, 160, 20, 570, 640, 2.6, -90, 0);
}

void RisingRain(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimKedama, AlternateEvery(step, 3), 200, 0, RandomX(), 660, 1.2, -90, 0);
}

constexpr Wave kWaves[] = {
    // the forest's edge
    {1, 100, 8, 110, 16, CornerCurves},
    {2, 300, 10, 310, 20, FairyVee},
    {3, 600, 12, 610, 10, Swervers},
    {4, 700, 1, 710, 0, TopGrowers},
    {5, 1100, 1, 1110, 0, TwinRingOrbs},
    {6, 1250, 16, 1260, 10, CrossStreams},
    {7, 1550, 8, 1560, 30, CrossingTurners},
    {8, 1750, 1, 1760, 0, LaserPair},
    {9, 1850, 20, 1860, 15, Rain},
    {10, 2100, 6, 2110, 30, Streamers},
    {11, 2310, 10, 2320, 40, TitleFairies},
    {12, 2480, 6, 2490, 25, SlowRow},
    {45, 2580, 1, 2590, 0, TwinRingOrbs},  // they stop, and the ground takes them
    // the drift down
    {13, 2800, 12, 2810, 20, DivingPairs},
    {14, 3100, 4, 3110, 60, LaserFairies},
    {15, 3350, 10, 3360, 20, Crossers},
    {16, 3500, 24, 3510, 8, DenseCorners},
    {17, 3800, 1, 3810, 0, DriftingTopGrowers},
    {20, 4000, 6, 4010, 45, Streamers},
    {21, 4200, 16, 4210, 15, DivingPairs},
    {22, 4650, 6, 4660, 40, TreeGuards},
    {23, 4900, 16, 4910, 15, RightFliers},
    {24, 5150, 16, 5160, 15, LeftAimers},
    {25, 5450, 4, 5460, 60, TopBurstHolders},
    {26, 5800, 30, 5810, 10, Fallers},
    {27, 6150, 22, 6160, 12, DivingPairs},
    // the clearing
    {29, 6800, 12, 6810, 60, MidBossSupport},
    {46, 7100, 1, 7110, 0, TwinRingOrbs},
    // the drift left
    {30, 8260, 14, 8270, 20, RightRiceFliers},
    {31, 8500, 1, 8510, 0, RightGrowers},
    {32, 8650, 20, 8660, 12, Rushers},
    {33, 9100, 2, 9110, 90, ClosingFans},
    {34, 9300, 1, 9310, 0, RingTurner},
    {35, 9500, 18, 9510, 12, RightKedama},
    {36, 9780, 2, 9790, 40, RightRingOrbs},
    // before the drift turns up
    {37, 10200, 1, 10210, 0, TopGrowers},
    {47, 10300, 12, 10310, 30, Rain},
    // the drift up
    {38, 11000, 16, 11010, 20, RisingFairies},
    {39, 11300, 6, 11310, 50, BurstHolders},
    {40, 11700, 24, 11710, 10, RisingSwervers},
    {41, 11900, 1, 11910, 0, RisingGrowers},
    {42, 12100, 4, 12110, 60, RisingLasers},
    {43, 12450, 20, 12460, 12, BottomCurves},
    {44, 12700, 10, 12710, 20, RisingRain},
    {48, 12550, 1, 12560, 0, RisingGrowers},
};

// ---- the mid-boss and the filler after it ----------------------------------------------------

constexpr int kMidBossGrace = 900, kFillerEvery = 30;

void FillerPair(const StageState& s, int step) {
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, step % 2, 160, 0, 260, -30, 2, 90, 0);
  SpawnInWave(s, kMoveDriftRice, kAnimYousei, 1 - step % 2, 160, 0, 540, -30, 2, 90, 0);
}

// ---- the lunging fairies: four a step at random places along the top ----------------------

constexpr int kFairiesEvery = 100, kFairiesPerStep = 4;

void FourLungers(const StageState& s, int step) {
  for (int k = 0; k < kFairiesPerStep; ++k)
    SpawnInWave(s, kMoveLunges, kAnimYousei, (k + step) % 2, UntilFrame(s, kFairiesDeadline), 0, RandomX(), -30, 0,
        90, 0);
}

}  // namespace

void RunWaves(StageState& s) {
  for (const Wave& w : kWaves) {
    if (s.stageFrame == w.armFrame) ArmWave(s, w.group, w.total, w.firstFrame, w.interval);
    if (int step = WaveStep(s, w.group)) w.spawn(s, step);
  }
}

// The clearing's guardian; shot down early, fur ball pairs fill the clearing up to its end.
void MidBoss(StageState& s) {
  if (s.stageFrame == kMidBossFrame) ArmWave(s, kGroupMidBoss, 1, kMidBossFrame, 0);
  if (WaveStep(s, kGroupMidBoss))
    SpawnInWave(s, kMoveBeamMidBoss, kAnimYousei2, kBlack, kMidBossGrace, 0, 400, 170, 0, 90, 0);
  if (WaveCleared(s, kGroupMidBoss)) FillUpTo(s, kGroupMidBossFiller, kMidBossFillDeadline, kFillerEvery);
  if (int step = WaveStep(s, kGroupMidBossFiller)) FillerPair(s, step);
}

void LungingFairies(StageState& s) {
  if (s.stageFrame == kFairiesFrom) {
    int steps = (kFairiesTo - kFairiesFrom) / kFairiesEvery + 1;
    ArmWave(s, kGroupRandomFairies, steps, kFairiesFrom, kFairiesEvery);
  }
  if (int step = WaveStep(s, kGroupRandomFairies)) FourLungers(s, step);
}

}  // namespace qv::chapter2
