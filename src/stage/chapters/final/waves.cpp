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
  SpawnInWave(s, {.routine = kMovePhantomRows, .kind = kPhantom, .polarity = AlternateEvery(step, 10), .grace = 90,
                  .x = x, .y = -20, .angle = 90});
}

// Fur balls from the top corners curving over to the far side.
void CurvingKedama(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kKedama, .polarity = AlternateEvery(step, 6), .grace = 120,
                  .moveParam = 20, .x = left ? 200.0 : 600.0, .y = -20, .speed = 2.6, .angle = left ? 80.0 : 100.0});
}

// Cherry cores growing in round the centre with six leaves throwing balls where they look.
void OrbitCores(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveSpiralCore, .kind = kCore, .polarity = AlternateEvery(step, 3), .grace = 300,
                  .x = 400, .y = 300, .speed = 1.2, .angle = 30.0 * step});
}

// Fairies that drift in and turn aside, shooting at the ship.
void TurningFairies(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kYousei, .polarity = Alternate(step), .grace = 300,
                  .x = left ? 280.0 : 520.0, .y = -30, .speed = 3, .angle = 90, .moveValue = left ? 160.0 : 20.0});
}

// ---- the early road ----------------------------------------------------------------------

// A row of magic-circle fairies, each holding its place and throwing rings.
void RingFairies(const StageState& s, int step) {
  double x = 240 + 64.0 * (step - 1);
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kYousei2, .polarity = Alternate(step), .grace = 360, .x = x,
                  .y = -30, .speed = 2, .angle = 90});
}

// Phantoms from the two top corners that fly at the ship, dropping ellipses that speed up.
void DivingPhantoms(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveAccelDropper, .kind = kPhantom, .polarity = left ? kWhite : kBlack, .grace = 60,
                  .x = left ? 200.0 : 600.0, .y = -20, .speed = 2.5, .angle = 999});
}

// Fur balls raining straight down, aiming rice at the ship.
void AimedRain(const StageState& s, int step) {
  double x = 210 + Random(380);
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kKedama, .polarity = AlternateEvery(step, 5), .grace = 60, .x = x,
                  .y = -20, .speed = 2.2, .angle = 90});
}

// ---- the middle road ---------------------------------------------------------------------

// Cherry cores that settle, open six leaves and dash at the ship, leaving a trail.
void DashingCores(const StageState& s, int step) {
  double x = 240 + Random(320);
  SpawnInWave(s, {.routine = kMoveDashingCore, .kind = kCore, .polarity = Alternate(step), .grace = 200, .x = x,
                  .y = -30, .angle = 90});
}

// Two big fairies throwing mirrored fans of lasers.
void LaserFairies(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveChargeLaserFans, .kind = kYousei2, .polarity = step == 1 ? kWhite : kBlack,
                  .grace = 480, .x = step == 1 ? 280.0 : 520.0, .y = -40, .speed = 1.5, .angle = 90});
}

// Phantoms easing to posts on an arc, then backing away behind rings that stop and restart.
void RingPhantoms(const StageState& s, int step) {
  double px = 240 + 80.0 * (step - 1), py = 90 + 25.0 * (step % 2);
  SpawnInWave(s, {.routine = kMovePhantomRings, .kind = kPhantom, .polarity = Alternate(step), .grace = 240, .x = px,
                  .y = -20, .speed = px, .angle = py});
}

// A large fairy in the middle sending out rings of spiralling fur balls.
void SpiralFairy(const StageState& s, int) { SpawnInWave(s, {.routine = kMoveSpiralSpawner, .kind = kYousei2,
                                                             .polarity = kBlack, .grace = 420, .x = 400, .y = 40,
                                                             .angle = 90}); }

// Fairies that slow in and run one of four programmes in turn.
void ProgrammeFairies(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveProgrammeTurret, .kind = kYousei, .polarity = Alternate(step), .grace = 300,
                  .moveParam = step - 1, .x = left ? 300.0 : 500.0, .y = -30, .speed = 3, .angle = 90});
}

// Magic-circle fairies gliding in from the sides, throwing closing rice fans back the way
// they came.
void GlidingCircles(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveConvergeFans, .kind = kYousei2, .polarity = Alternate(step), .grace = 300,
                  .moveParam = 1, .x = left ? 180.0 : 620.0, .y = 90 + 30.0 * (step % 3),
                  .angle = left ? 20.0 : 160.0});
}

// ---- the late road -----------------------------------------------------------------------

// Fairies crossing the top that leave still balls behind, bursting into orb fans.
void BurstDroppers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveBurstDropper, .kind = kYousei, .polarity = left ? kBlack : kWhite, .grace = 60,
                  .x = left ? 180.0 : 620.0, .y = 70 + 15.0 * step, .speed = 2.4, .angle = left ? 0.0 : 180.0});
}

// Flashes that turn out rings of balls, each ring turned a little further.
void RingTurners(const StageState& s, int step) {
  double x = 260 + Random(280), y = 90 + Random(100);
  SpawnInWave(s, {.routine = kMoveTurningRings, .kind = kYousei, .polarity = Alternate(step), .grace = 240, .x = x,
                  .y = y, .angle = 90, .moveValue = step % 2 == 0 ? 7.0 : -7.0});
}

// ---- after the familiars -----------------------------------------------------------------

// Cores with five leaves, curving as they fall, streaming ellipses at the ship.
void LeafStreams(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveLeafCore, .kind = kCore, .polarity = Alternate(step), .grace = 240,
                  .x = left ? 260.0 : 540.0, .y = -30, .speed = 2, .angle = 90, .moveValue = left ? -0.4 : 0.4});
}

// Fairies falling faster and faster with a short aimed burst, a breath before Orvane.
void FallingShooters(const StageState& s, int step) {
  double x = 230 + Random(340);
  SpawnInWave(s, {.routine = kMoveAcceleratingFall, .kind = kYousei, .polarity = Alternate(step), .grace = 60, .x = x,
                  .y = -30, .angle = 90});
}

constexpr Wave kWaves[] = {
    // The hundred come at every difficulty: each throws one column straight down.
    {kGroupOpening, kOpeningFrame, kOpeningPhantoms, kOpeningFrame, 10, OpeningPhantoms},
    {2, 390, 30, 400, 20, CurvingKedama},
    // The spiralling cores on the open early road, where the ship has the room to let them
    // pass; among the late waves they pinned it in a corner.
    {17, 590, 12, 600, 15, OrbitCores, 2},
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
