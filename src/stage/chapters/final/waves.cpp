// The final chapter's waves between its beats: phantoms, fairies, fur balls and cherry cores
// with their leaves, denser and more varied than any chapter before, in both colours, with a
// breath before each of the listed beats.
#include "stage/chapters/final/waves.h"

#include "enemies/zako_moves.h"
#include "objects/obj_base.h"
#include "persist/game_kinds.h"
#include "persist/random.h"
#include "stage/chapters/final/constants.h"
#include "stage/game_flow.h"
#include "stage/script_kit.h"

namespace qv::chapter_final {

namespace {

using SpawnStep = void (*)(const StageState& s, int step);

struct Wave {
  int group, armFrame, total, firstFrame, interval;
  SpawnStep spawn;
  int easyEvery = 1;  // at Syosin only every n-th step spawns: the same wave, fewer strokes
};

int Alternate(int step) { return step % 2 == 0 ? kWhite : kBlack; }

// ---- the opening: a hundred phantoms and the fur balls among them ------------------------

// Phantoms drop in to a post, throw a column of ellipses down and leave; ten of a colour,
// then ten of the other.
void OpeningPhantoms(const StageState& s, int step) {
  double x = 220 + Random(360);
  SpawnInWave(s, kMovePhantomRows, kPhantom, AlternateEvery(step, 10), 90, 0, x, -20, 0, 90, 0);
}

// Fur balls from the top corners curving over to the far side.
void CurvingKedama(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveCurveAcross, kKedama, AlternateEvery(step, 6), 120, 20, left ? 200 : 600, -20, 2.6, left ? 80 : 100, 0);
}

// Fairies that drift in and turn aside, shooting at the ship.
void TurningFairies(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveTurnAndDrift, kYousei, Alternate(step), 300, 0, left ? 280 : 520, -30, 3, 90, left ? 160 : 20);
}

// ---- the early road ----------------------------------------------------------------------

// A row of magic-circle fairies, each holding its place and throwing rings.
void RingFairies(const StageState& s, int step) {
  double x = 240 + 64.0 * (step - 1);
  SpawnInWave(s, kMoveRingOrb, kYousei2, Alternate(step), 360, 0, x, -30, 2, 90, 0);
}

// Phantoms from the two top corners that fly at the ship, dropping ellipses that speed up.
void DivingPhantoms(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveAccelDropper, kPhantom, left ? kWhite : kBlack, 60, 0, left ? 200 : 600, -20, 2.5, 999, 0);
}

// Fur balls raining straight down, aiming rice at the ship.
void AimedRain(const StageState& s, int step) {
  double x = 210 + Random(380);
  SpawnInWave(s, kMoveDriftRice, kKedama, AlternateEvery(step, 5), 60, 0, x, -20, 2.2, 90, 0);
}

// ---- the middle road ---------------------------------------------------------------------

// Cherry cores that settle, open six leaves and dash at the ship, leaving a trail.
void DashingCores(const StageState& s, int step) {
  double x = 240 + Random(320);
  SpawnInWave(s, kMoveDashingCore, kCore, Alternate(step), 200, 0, x, -30, 0, 90, 0);
}

// Two big fairies throwing mirrored fans of lasers.
void LaserFairies(const StageState& s, int step) {
  SpawnInWave(s, kMoveChargeLaserFans, kYousei2, step == 1 ? kWhite : kBlack, 480, 0, step == 1 ? 280 : 520, -40, 1.5, 90, 0);
}

// Phantoms easing to posts on an arc, then backing away behind rings that stop and restart.
void RingPhantoms(const StageState& s, int step) {
  double px = 240 + 80.0 * (step - 1), py = 90 + 25.0 * (step % 2);
  SpawnInWave(s, kMovePhantomRings, kPhantom, Alternate(step), 240, 0, px, -20, px, py, 0);
}

// A large fairy in the middle sending out rings of spiralling fur balls.
void SpiralFairy(const StageState& s, int) { SpawnInWave(s, kMoveSpiralSpawner, kYousei2, kBlack, 420, 0, 400, 40, 0, 90, 0); }

// Fairies that slow in and run one of four programmes in turn.
void ProgrammeFairies(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveProgrammeTurret, kYousei, Alternate(step), 300, step - 1, left ? 300 : 500, -30, 3, 90, 0);
}

// Magic-circle fairies gliding in from the sides, throwing closing rice fans back the way
// they came.
void GlidingCircles(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveConvergeFans, kYousei2, Alternate(step), 300, 1, left ? 180 : 620, 90 + 30.0 * (step % 3), 0, left ? 20 : 160,
              0);
}

// ---- the late road -----------------------------------------------------------------------

// Fairies crossing the top that leave still balls behind, bursting into orb fans.
void BurstDroppers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveBurstDropper, kYousei, left ? kBlack : kWhite, 60, 0, left ? 180 : 620, 70 + 15.0 * step, 2.4, left ? 0 : 180,
              0);
}

// Flashes that turn out rings of balls, each ring turned a little further.
void RingTurners(const StageState& s, int step) {
  double x = 260 + Random(280), y = 90 + Random(100);
  SpawnInWave(s, kMoveTurningRings, kYousei, Alternate(step), 240, 0, x, y, 0, 90, step % 2 == 0 ? 7 : -7);
}

// Cherry cores growing in round the centre with six leaves throwing balls where they look.
void OrbitCores(const StageState& s, int step) {
  SpawnInWave(s, kMoveSpiralCore, kCore, AlternateEvery(step, 3), 300, 0, 400, 300, 1.2, 30.0 * step, 0);
}

// ---- after the familiars -----------------------------------------------------------------

// Cores with five leaves, curving as they fall, streaming ellipses at the ship.
void LeafStreams(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kMoveLeafCore, kCore, Alternate(step), 240, 0, left ? 260 : 540, -30, 2, 90, left ? -0.4 : 0.4);
}

// Fairies falling faster and faster with a short aimed burst, a breath before Orvane.
void FallingShooters(const StageState& s, int step) {
  double x = 230 + Random(340);
  SpawnInWave(s, kMoveAcceleratingFall, kYousei, Alternate(step), 60, 0, x, -30, 0, 90, 0);
}

constexpr Wave kWaves[] = {
    {kGroupOpening, kOpeningFrame, 100, kOpeningFrame, 10, OpeningPhantoms, 2},
    {2, 390, 30, 400, 20, CurvingKedama},
    {3, 690, 8, 700, 40, TurningFairies},
    {4, 1100, 6, 1110, 40, RingFairies},
    {5, 1290, 6, 1300, 40, DivingPhantoms, 2},
    {6, 1390, 20, 1400, 12, AimedRain},
    {7, 1500, 8, 1510, 45, DashingCores},
    {8, 1700, 2, 1710, 60, LaserFairies},
    {9, 1800, 5, 1820, 40, RingPhantoms, 2},
    {12, 2040, 4, 2050, 90, ProgrammeFairies},
    {13, 2140, 1, 2150, 0, SpiralFairy},
    {14, 2250, 6, 2260, 40, GlidingCircles, 2},
    {15, 2400, 6, 2410, 50, BurstDroppers, 2},
    {16, 2550, 4, 2560, 60, RingTurners},
    {17, 2690, 12, 2700, 15, OrbitCores, 2},
    {18, 4450, 6, 4460, 60, LeafStreams},
    {19, 4700, 12, 4710, 25, FallingShooters},
};

}  // namespace

void RunWaves(StageState& s) {
  for (const Wave& w : kWaves) {
    if (s.stageFrame == w.armFrame) ArmWave(s, w.group, w.total, w.firstFrame, w.interval);
    int step = WaveStep(s, w.group);
    bool thinned = game.category == kSyosin && (step - 1) % w.easyEvery != 0;
    if (step && !thinned) w.spawn(s, step);
  }
}

}  // namespace qv::chapter_final
