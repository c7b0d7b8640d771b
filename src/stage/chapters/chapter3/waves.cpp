// Chapter 3's plain waves: armed at a frame, then one spawn routine per step. They rise
// from single divers and fallers through turrets holding the river to crossfire from
// several at once, each stretch denser than the one before.
#include "stage/chapters/chapter3/waves.h"

#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/obj_base.h"
#include "persist/random.h"
#include "stage/chapters/chapter3/constants.h"
#include "stage/chapters/chapter3/formation.h"
#include "stage/script_kit.h"

namespace qv::chapter3 {

namespace {

using SpawnStep = void (*)(const StageState& s, int step);

struct Wave {
  int group, armFrame, total, firstFrame, interval;
  SpawnStep spawn;
};

int Alternate(int step) { return step % 2 == 0 ? kWhite : kBlack; }
bool OddStep(int step) { return step % 2 == 1; }
double Flank(int step, double left, double right) { return OddStep(step) ? left : right; }

// ---- the valley ---------------------------------------------------------------------------

// Fur balls falling faster and faster down both banks, closing in step by step.
void FallerPairs(const StageState& s, int step) {
  double dx = 12.0 * step;
  SpawnInWave(s, {.routine = kFaller, .kind = kKedama, .polarity = Alternate(step), .grace = 120, .x = 230 + dx,
                  .y = -20, .speed = 1, .angle = 90});
  SpawnInWave(s, {.routine = kFaller, .kind = kKedama, .polarity = Alternate(step), .grace = 120, .x = 570 - dx,
                  .y = -20, .speed = 1, .angle = 90});
}

void Rushers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kRusher, .kind = kYousei, .polarity = Alternate(step), .grace = 600,
                  .x = Flank(step, 240, 560), .y = -30, .speed = 2.5, .angle = 90});
}

// Fairies flashing into view over the river, streaming backwards, then diving at the ship.
void Flash(const StageState& s, int step, int grace) {
  int x = Random(300);
  int y = Random(100);
  SpawnInWave(s, {.routine = kFlash, .kind = kYousei, .polarity = Alternate(step), .grace = grace, .x = double(250 + x),
                  .y = double(80 + y), .speed = 4, .angle = 90});
}
void Flashes(const StageState& s, int step) { Flash(s, step, 75); }
void SlowFlashes(const StageState& s, int step) { Flash(s, step, 105); }

// A watcher and the satellite that shields it from below.
void Watcher(const StageState& s, double x, int polarity) {
  C_ZakoObj* w = SpawnInWave(s, {.routine = kWatcher, .kind = kYousei, .polarity = polarity, .grace = 200,
                                 .moveParam = kLeader, .x = x, .y = -30, .speed = 3, .angle = 90});
  if (!w) return;
  C_ZakoObj* shield = SpawnInWave(s, {.routine = kWatcher, .kind = kEmitter, .polarity = 1 - polarity, .grace = 200,
                                      .moveParam = kSatellite, .x = x, .y = -30, .angle = 90});
  if (shield) LinkToLeader(shield->index, w);
}
void Watchers(const StageState& s, int step) {
  constexpr double kXs[6] = {260, 540, 330, 470, 400, 400};
  Watcher(s, kXs[(step - 1) % 6], Alternate(step));
}

// Turrets turning out rings, two spinning each way.
void RingTurrets(const StageState& s, int step) {
  constexpr double kXs[4] = {260, 540, 330, 470};
  double turn = OddStep(step) ? 7 : -7;
  SpawnInWave(s, {.routine = kRingTurret, .kind = kYousei2, .polarity = Alternate(step), .grace = 300,
                  .x = kXs[(step - 1) % 4], .y = 100, .speed = 1, .angle = 90, .moveValue = turn});
}

// Fur balls drifting in from the banks across the river.
void SideDrifters(const StageState& s, int step) {
  bool left = OddStep(step);
  SpawnInWave(s, {.routine = kDrifter, .kind = kKedama, .polarity = left ? kWhite : kBlack, .grace = 300,
                  .x = left ? 180.0 : 620.0, .y = 60 + 7.0 * step, .speed = 1.6, .angle = left ? 15.0 : 165.0});
}

void Sweepers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kSweeper, .kind = kYousei2, .polarity = Alternate(step), .grace = 360, .moveParam = kFans,
                  .x = Flank(step, 270, 530), .y = -40, .speed = 4, .angle = 90});
}

// ---- the rapids -----------------------------------------------------------------------------

void FallerStream(const StageState& s, int step) {
  int x = Random(360);
  SpawnInWave(s, {.routine = kFaller, .kind = kKedama, .polarity = Alternate(step), .grace = 120, .x = double(220 + x),
                  .y = -20, .speed = 1, .angle = 90});
}

// Droppers falling in fast, then easing back to posts across the river and sinking.
void Droppers(const StageState& s, int step) {
  double x = 240 + 64.0 * ((step - 1) % 6);
  SpawnInWave(s, {.routine = kDropper, .kind = kYousei, .polarity = Alternate(step), .grace = 25, .moveParam = step,
                  .x = x, .y = -20, .angle = 90, .moveValue = x});
}

void Gunners(const StageState& s, int step, int programme) {
  SpawnInWave(s, {.routine = kGunner, .kind = kYousei2, .polarity = Alternate(step), .grace = 420,
                  .moveParam = programme, .x = Flank(step, 300, 500), .y = -40, .speed = 4, .angle = 90});
}
void SweepGunners(const StageState& s, int step) { Gunners(s, step, kSweepingRice); }
void AimGunners(const StageState& s, int step) { Gunners(s, step, kAimedRice); }
void BurstGunners(const StageState& s, int step) { Gunners(s, step, kBurstingBalls); }

// Untouchable bubbles drifting downstream that wipe out the bullets they meet.
void Erasers(const StageState& s, int step) {
  int x = Random(340);
  SpawnInWave(s, {.routine = kEraser, .kind = kKedama, .polarity = Alternate(step), .grace = 60, .x = double(230 + x),
                  .y = -20, .speed = 1.2, .angle = 90});
}

void SprayTurret(const StageState& s, int) { SpawnInWave(s, {.routine = kSprayTurret, .kind = kYousei2,
                                                             .polarity = kWhite, .grace = 300, .x = 400, .y = 110,
                                                             .angle = 90}); }
void DuskSprayTurret(const StageState& s, int) {
  SpawnInWave(s, {.routine = kSprayTurret, .kind = kYousei2, .polarity = kBlack, .grace = 240, .x = 400, .y = 110,
                  .angle = 90});
}

// Two small columns, four shields each, one down each bank.
constexpr Shield kSmallColumn[4] = {{-40, 0}, {40, 0}, {0, -40}, {0, 40}};
void BankColumns(const StageState& s, int step) {
  SpawnColumn(s, Flank(step, 280, 520), -60, Alternate(step), 260, kSmallColumn);
}

void RushersBoth(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kRusher, .kind = kYousei, .polarity = kWhite, .grace = 600, .x = 230 + 8.0 * step,
                  .y = -30, .speed = 3, .angle = 90});
  SpawnInWave(s, {.routine = kRusher, .kind = kYousei, .polarity = kBlack, .grace = 600, .x = 570 - 8.0 * step,
                  .y = -30, .speed = 3, .angle = 90});
}

// ---- the waterfall ----------------------------------------------------------------------

// Fur balls tumbling over the falls while the title shows.
void Drizzle(const StageState& s, int step) {
  int x = Random(380);
  SpawnInWave(s, {.routine = kDrifter, .kind = kKedama, .polarity = Alternate(step), .grace = 60, .x = double(210 + x),
                  .y = -20, .speed = 1.5, .angle = 90});
}

void LaserSweepers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kSweeper, .kind = kYousei2, .polarity = Alternate(step), .grace = 420,
                  .moveParam = kLasers, .x = Flank(step, 280, 520), .y = -40, .speed = 4, .angle = 90});
}

void HighRingTurrets(const StageState& s, int step) {
  constexpr double kPosts[4][2] = {{300, 90}, {500, 90}, {400, 150}, {400, 60}};
  const double* p = kPosts[(step - 1) % 4];
  SpawnInWave(s, {.routine = kRingTurret, .kind = kYousei2, .polarity = Alternate(step), .grace = 300, .x = p[0],
                  .y = p[1], .speed = 1, .angle = 90, .moveValue = OddStep(step) ? 9.0 : -9.0});
}

// Fallers down alternating banks, two at a time.
void BankFallers(const StageState& s, int step) {
  double x = Flank(step, 250, 550);
  SpawnInWave(s, {.routine = kFaller, .kind = kKedama, .polarity = Alternate(step), .grace = 120, .x = x - 25, .y = -20,
                  .speed = 1.5, .angle = 90});
  SpawnInWave(s, {.routine = kFaller, .kind = kKedama, .polarity = Alternate(step), .grace = 120, .x = x + 25, .y = -20,
                  .speed = 1.5, .angle = 90});
}

// ---- dusk --------------------------------------------------------------------------------

void ColumnPair(const StageState& s, int step) {
  constexpr Shield kWide[6] = {{-45, 0}, {45, 0}, {-25, -40}, {25, -40}, {-25, 40}, {25, 40}};
  SpawnColumn(s, Flank(step, 280, 520), -60, Alternate(step), 300, kWide);
}

void DuskRingTurrets(const StageState& s, int step) {
  constexpr double kXs[6] = {250, 550, 320, 480, 400, 400};
  SpawnInWave(s, {.routine = kRingTurret, .kind = kYousei2, .polarity = Alternate(step), .grace = 300,
                  .x = kXs[(step - 1) % 6], .y = 80 + 12.0 * step, .speed = 1, .angle = 90,
                  .moveValue = OddStep(step) ? 11.0 : -11.0});
}

void SweeperPair(const StageState& s, int) {
  SpawnInWave(s, {.routine = kSweeper, .kind = kYousei2, .polarity = kWhite, .grace = 420, .moveParam = kFans, .x = 260,
                  .y = -40, .speed = 4, .angle = 90});
  SpawnInWave(s, {.routine = kSweeper, .kind = kYousei2, .polarity = kBlack, .grace = 420, .moveParam = kFans, .x = 540,
                  .y = -40, .speed = 4, .angle = 90});
}
void MiddleLaserSweeper(const StageState& s, int) {
  SpawnInWave(s, {.routine = kSweeper, .kind = kYousei2, .polarity = kWhite, .grace = 360, .moveParam = kLasers,
                  .x = 400, .y = -40, .speed = 4, .angle = 90});
}

void FlankDrifters(const StageState& s, int step) {
  bool left = OddStep(step);
  SpawnInWave(s, {.routine = kDrifter, .kind = kYousei, .polarity = left ? kBlack : kWhite, .grace = 300,
                  .x = left ? 180.0 : 620.0, .y = 50 + 5.0 * step, .speed = 2, .angle = left ? 25.0 : 155.0});
}

// Rushers and fallers in turn, the river's last push before the weaving column.
void RushersAndFallers(const StageState& s, int step) {
  if (OddStep(step)) SpawnInWave(s, {.routine = kRusher, .kind = kYousei, .polarity = kBlack, .grace = 600,
                                     .x = Flank(step / 2, 230, 570), .y = -30, .speed = 3.5, .angle = 90});
  else FallerStream(s, step);
}

// A gunner turning out fast rings at the middle of the river.
void RingGunner(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kGunner, .kind = kYousei2, .polarity = Alternate(step), .grace = 300,
                  .moveParam = kFastRings, .x = 400, .y = -40, .speed = 4, .angle = 90});
}

// Rushers down the middle, the ship's height their cue.
void MiddleRushers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kRusher, .kind = kYousei, .polarity = Alternate(step), .grace = 600,
                  .x = 340 + 15.0 * ((step - 1) % 8), .y = -30, .speed = 3, .angle = 90});
}

constexpr Wave kWaves[] = {
    // the valley
    {2, 150, 12, 160, 30, FallerPairs},
    {3, 400, 8, 420, 60, Rushers},
    {4, 700, 10, 720, 45, Flashes},
    {5, 1000, 6, 1020, 90, Watchers},
    {6, 1480, 4, 1500, 120, RingTurrets},
    {7, 1600, 24, 1610, 25, SideDrifters},
    {8, 1880, 2, 1900, 60, Sweepers},
    // the rapids
    {9, 2280, 18, 2300, 22, FallerStream},
    {10, 2650, 6, 2660, 60, Droppers},
    {36, 2500, 2, 2520, 120, RingTurrets},
    {11, 2980, 2, 3000, 30, SweepGunners},
    {37, 3080, 2, 3100, 90, LaserSweepers},
    {38, 3180, 14, 3200, 25, FallerStream},
    {12, 3280, 10, 3300, 50, Erasers},
    {13, 3480, 12, 3500, 30, Flashes},
    {39, 3580, 16, 3600, 30, MiddleRushers},
    {40, 3680, 1, 3700, 0, RingGunner},
    {14, 3880, 1, 3900, 0, SprayTurret},
    {41, 4080, 10, 4100, 30, SlowFlashes},
    {15, 4240, 2, 4260, 140, BankColumns},
    {51, 4280, 2, 4300, 150, SweepGunners},
    {53, 4380, 4, 4400, 90, HighRingTurrets},
    {46, 4280, 12, 4300, 25, BankFallers},
    {17, 4480, 10, 4500, 40, RushersBoth},
    {18, 4700, 8, 4710, 45, Droppers},
    {47, 4780, 4, 4800, 100, AimGunners},
    // the waterfall and the title
    {19, 5140, 16, 5150, 45, Drizzle},
    {48, 5380, 4, 5400, 110, RingTurrets},
    {49, 5600, 2, 5620, 90, SweepGunners},
    {20, 5880, 2, 5900, 60, LaserSweepers},
    {21, 6000, 4, 6010, 90, HighRingTurrets},
    {22, 6280, 16, 6300, 20, BankFallers},
    {23, 6600, 8, 6610, 30, SlowFlashes},
    {42, 6430, 2, 6450, 60, SweepGunners},
    {52, 7880, 3, 7900, 120, RingTurrets},
    // dusk
    {24, 8380, 2, 8400, 45, AimGunners},
    {25, 8480, 8, 8500, 60, Droppers},
    {45, 8580, 12, 8600, 30, Flashes},
    {26, 8780, 2, 8800, 150, ColumnPair},
    {27, 8900, 20, 8910, 20, FlankDrifters},
    {43, 9000, 16, 9010, 25, BankFallers},
    {28, 9240, 6, 9250, 100, DuskRingTurrets},
    {29, 9380, 1, 9400, 0, SweeperPair},
    {30, 9580, 1, 9600, 0, MiddleLaserSweeper},
    {31, 9680, 20, 9700, 30, Flashes},
    {32, 9930, 1, 9950, 0, DuskSprayTurret},
    {33, 10180, 16, 10200, 25, RushersAndFallers},
    {35, 10230, 2, 10250, 30, BurstGunners},
    {44, 10280, 2, 10300, 60, HighRingTurrets},
    // turrets on the banks while the column weaves down the middle
    {50, 10700, 4, 10720, 150, DuskRingTurrets},
};

}  // namespace

void RunWaves(StageState& s) {
  for (const Wave& w : kWaves) {
    if (s.stageFrame == w.armFrame) ArmWave(s, w.group, w.total, w.firstFrame, w.interval);
    if (int step = WaveStep(s, w.group)) w.spawn(s, step);
  }
}

}  // namespace qv::chapter3
