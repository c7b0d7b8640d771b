#include "stage/chapters/chapter2/waves.h"

#include "enemies/routine_kit.h"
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
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = kWhite, .grace = 120, .moveParam = 30,
                  .x = 230, .y = -20, .speed = 2.5, .angle = 90});
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = kBlack, .grace = 120, .moveParam = 30,
                  .x = 570, .y = -20, .speed = 2.5, .angle = 90});
}

// Fairies opening out in a V, aiming rice at the player.
void FairyVee(const StageState& s, int step) {
  double dx = 22.0 * step;
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 200, .x = 400 - dx,
                  .y = -30, .speed = 2.2, .angle = 90});
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = 1 - step % 2, .grace = 200, .x = 400 + dx,
                  .y = -30, .speed = 2.2, .angle = 90});
}

// Fur balls dropping in the middle that swerve up and out to both sides.
void Swervers(const StageState& s, int step) {
  double x = step % 2 == 1 ? 350 : 450;
  SpawnInWave(s, {.routine = kMoveSwerveOut, .kind = kAnimKedama, .polarity = AlternateEvery(step, 3), .grace = 120,
                  .x = x, .y = -20, .speed = 3.2, .angle = 90});
}

void TwinRingOrbs(const StageState& s, int) {
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kWhite, .grace = 420, .x = 280, .y = -40,
                  .speed = 2.5, .angle = 90});
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kBlack, .grace = 420, .x = 520, .y = -40,
                  .speed = 2.5, .angle = 90});
}

// Streams from both sides crossing over the top of the field.
void CrossStreams(const StageState& s, int step) {
  bool left = step % 2 == 1;
  double y = 70 + 6.0 * step;
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = left ? kWhite : kBlack, .grace = 90,
                  .x = left ? 180.0 : 620.0, .y = y, .speed = 3, .angle = left ? 18.0 : 162.0});
}

// Fairies that come down, then cross the field in an X, shooting.
void CrossingTurners(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kAnimYousei, .polarity = left ? kWhite : kBlack, .grace = 240,
                  .x = left ? 260.0 : 540.0, .y = -30, .speed = 3, .angle = 90, .moveValue = left ? 15.0 : 165.0});
}

void Rain(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimKedama, .polarity = AlternateEvery(step, 4), .grace = 60,
                  .x = RandomX(), .y = -20, .speed = 2.4, .angle = 90});
}

void TitleFairies(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 120, .x = RandomX(),
                  .y = -30, .speed = 2, .angle = 90});
}

// A row of fairies coming in slowly just before the ground starts to move.
void SlowRow(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 200,
                  .x = 250 + 60.0 * (step - 1), .y = -30, .speed = 1.8, .angle = 90});
}

// Two big fairies gliding in while they grow, holding and closing rice fans until their
// grace, then drifting on. On a moving map they hold less long: the ground carries them.
void GrowerPair(const StageState& s, double x1, double y1, double x2, double y2, double angle, int grace) {
  SpawnInWave(s, {.routine = kMoveConvergeFans, .kind = kAnimYousei2, .polarity = kWhite, .grace = grace, .x = x1,
                  .y = y1, .angle = angle});
  SpawnInWave(s, {.routine = kMoveConvergeFans, .kind = kAnimYousei2, .polarity = kBlack, .grace = grace, .x = x2,
                  .y = y2, .angle = angle});
}
void TopGrowers(const StageState& s, int) { GrowerPair(s, 280, -40, 520, -40, 90, 400); }
void DriftingTopGrowers(const StageState& s, int) { GrowerPair(s, 280, -40, 520, -40, 90, 200); }
void RightGrowers(const StageState& s, int) { GrowerPair(s, 650, 150, 650, 380, 180, 300); }
void RisingGrowers(const StageState& s, int) { GrowerPair(s, 280, 650, 520, 650, -90, 400); }

void LaserPair(const StageState& s, int) {
  SpawnInWave(s, {.routine = kMoveChargeLaserFans, .kind = kAnimYousei2, .polarity = kBlack, .grace = 300, .x = 300,
                  .y = -40, .speed = 2, .angle = 90});
  SpawnInWave(s, {.routine = kMoveChargeLaserFans, .kind = kAnimYousei2, .polarity = kWhite, .grace = 300, .x = 500,
                  .y = -40, .speed = 2, .angle = 90});
}

// -- the drift down: everything comes from the top, faster than the ground --

void DivingPairs(const StageState& s, int step) {
  double dx = 12.0 * (step % 5);
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 200, .x = 270 + dx,
                  .y = -30, .speed = 3, .angle = 90});
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = 1 - step % 2, .grace = 200, .x = 530 - dx,
                  .y = -30, .speed = 3, .angle = 90});
}

void LaserFairies(const StageState& s, int step) {
  const double xs[4] = {280, 520, 340, 460};
  SpawnInWave(s, {.routine = kMoveChargeLaserFans, .kind = kAnimYousei2, .polarity = step % 2, .grace = 360,
                  .x = xs[step - 1], .y = -40, .speed = 2, .angle = 90});
}

void DenseCorners(const StageState& s, int step) {
  int polarity = AlternateEvery(step, 6);
  double dx = 4.0 * step;
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 20,
                  .x = 210 + dx, .y = -20, .speed = 3, .angle = 90});
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 20,
                  .x = 590 - dx, .y = -20, .speed = 3, .angle = 90});
}

// Fairies that flash in over the canopy, stream rice behind them and dive.
void Streamers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveFlashDive, .kind = kAnimYousei, .polarity = left ? kWhite : kBlack, .grace = 90,
                  .x = left ? 250.0 : 550.0, .y = 70 + 10.0 * step, .speed = 4, .angle = 90});
}

void Crossers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveRiceCrosses, .kind = kAnimKedama, .polarity = AlternateEvery(step, 5), .grace = 120,
                  .x = 220 + 36.0 * step, .y = -20, .speed = 2.2, .angle = 90});
}

// Fairies flying in from the right edge, dropping rice below their path.
void RightFliers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveSideRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 200, .x = 630,
                  .y = 80 + 25.0 * (step % 4), .speed = 2.6, .angle = 170});
}


void Fallers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveAcceleratingFall, .kind = kAnimKedama, .polarity = AlternateEvery(step, 5),
                  .grace = 90, .x = RandomX(), .y = -20, .speed = 1, .angle = 90});
}

// Fairies guarding the great tree's flanks: down the sides, then across, shooting.
void TreeGuards(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kAnimYousei, .polarity = left ? kBlack : kWhite, .grace = 240,
                  .x = left ? 210.0 : 590.0, .y = -30, .speed = 3, .angle = 90, .moveValue = left ? 30.0 : 150.0});
}

void LeftAimers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 200, .x = 170,
                  .y = 70 + 25.0 * (step % 4), .speed = 2.6, .angle = 10});
}

// Big fairies slowing in from the top and holding, lobbing orbs that burst into rings.
void TopBurstHolders(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveProgrammeTurret, .kind = kAnimYousei2, .polarity = left ? kWhite : kBlack,
                  .grace = 300, .moveParam = routines::kBurstShortOfShip, .x = left ? 270.0 : 530.0, .y = -40,
                  .speed = 3, .angle = 90});
}

// -- the clearing --

void MidBossSupport(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = left ? kWhite : kBlack, .grace = 200,
                  .x = left ? 200.0 : 600.0, .y = 50, .speed = 2, .angle = left ? 30.0 : 150.0});
}

// -- the drift left: everything comes from the right --

void RightRiceFliers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveSideRice, .kind = kAnimYousei, .polarity = AlternateEvery(step, 2), .grace = 240,
                  .x = 640, .y = 70 + 40.0 * (step % 5), .speed = 2.5, .angle = 180});
}

void Rushers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveLevelRush, .kind = kAnimKedama, .polarity = step % 2, .grace = 120,
                  .x = double(240 + Random(320)), .y = -20, .speed = 4, .angle = 90});
}

void ClosingFans(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveSweepingFans, .kind = kAnimYousei2, .polarity = step % 2, .grace = 240, .x = 650,
                  .y = step == 1 ? 140.0 : 320.0, .speed = 4, .angle = 180});
}

void RightKedama(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveRiceCrosses, .kind = kAnimKedama, .polarity = AlternateEvery(step, 3), .grace = 200,
                  .x = 630, .y = double(60 + Random(400)), .speed = 2.2, .angle = 180});
}

// Big fairies flashing in over the right half, turning out rings as the ground carries them.
void RingTurner(const StageState& s, int) {
  SpawnInWave(s, {.routine = kMoveTurningRings, .kind = kAnimYousei2, .polarity = kBlack, .grace = 90, .x = 560,
                  .y = 200, .angle = 180, .moveValue = 7});
}

void RightRingOrbs(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = step % 2, .grace = 400, .x = 650,
                  .y = step == 1 ? 150.0 : 350.0, .speed = 2, .angle = 180});
}

// -- the drift up: everything comes from below, carried up past the player --

void RisingFairies(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 300,
                  .x = 240 + 40.0 * ((step - 1) % 9), .y = 660, .speed = 1.5, .angle = -90});
}

void BurstHolders(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveProgrammeTurret, .kind = kAnimYousei2, .polarity = left ? kWhite : kBlack,
                  .grace = 360, .moveParam = routines::kBurstShortOfShip, .x = left ? 260.0 : 540.0, .y = 680,
                  .speed = 4, .angle = -90});
}

void RisingSwervers(const StageState& s, int step) {
  double x = step % 2 == 1 ? 330 : 470;
  SpawnInWave(s, {.routine = kMoveSwerveOut, .kind = kAnimKedama, .polarity = AlternateEvery(step, 4), .grace = 160,
                  .x = x, .y = 660, .speed = 3, .angle = -90});
}

void RisingLasers(const StageState& s, int step) {
  const double xs[4] = {280, 520, 340, 460};
  SpawnInWave(s, {.routine = kMoveChargeLaserFans, .kind = kAnimYousei2, .polarity = step % 2, .grace = 300,
                  .x = xs[step - 1], .y = 660, .speed = 2, .angle = -90});
}

void BottomCurves(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = step % 2, .grace = 160, .moveParam = 20,
                  .x = 230, .y = 640, .speed = 2.6, .angle = -90});
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = 1 - step % 2, .grace = 160,
                  .moveParam = 20, .x = 570, .y = 640, .speed = 2.6, .angle = -90});
}

void RisingRain(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimKedama, .polarity = AlternateEvery(step, 3), .grace = 200,
                  .x = RandomX(), .y = 660, .speed = 1.2, .angle = -90});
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
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = step % 2, .grace = 160, .x = 260,
                  .y = -30, .speed = 2, .angle = 90});
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimYousei, .polarity = 1 - step % 2, .grace = 160, .x = 540,
                  .y = -30, .speed = 2, .angle = 90});
}

// ---- the lunging fairies: four a step at random places along the top ----------------------

constexpr int kFairiesEvery = 100, kFairiesPerStep = 4;

void FourLungers(const StageState& s, int step) {
  for (int k = 0; k < kFairiesPerStep; ++k)
    SpawnInWave(s, {.routine = kMoveLunges, .kind = kAnimYousei, .polarity = (k + step) % 2,
                    .grace = UntilFrame(s, kFairiesDeadline), .x = RandomX(), .y = -30, .angle = 90});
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
    SpawnInWave(s, {.routine = kMoveBeamMidBoss, .kind = kAnimYousei2, .polarity = kBlack, .grace = kMidBossGrace,
                    .x = 400, .y = 170, .angle = 90});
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
