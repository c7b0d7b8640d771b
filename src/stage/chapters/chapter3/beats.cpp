// Chapter 3's beats that are more than a plain wave: the opening formation, the weaving
// column, the two mid-bosses with the waves that fill up the time after them, and the
// river's current.
#include "enemies/zako.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "persist/random.h"
#include "stage/chapters/chapter3/constants.h"
#include "stage/chapters/chapter3/formation.h"
#include "stage/chapters/chapter3/waves.h"
#include "stage/script_kit.h"

namespace qv::chapter3 {

namespace {

// The nine shields in a V over the core, and one straight above it.
constexpr Shield kOpeningShields[9] = {{-160, -48}, {-120, -36}, {-80, -24}, {-40, -12}, {40, -12},
                                       {80, -24},   {120, -36},  {160, -48}, {0, -44}};
constexpr int kOpeningGrace = 280;

constexpr double kWeaveTurn = 14.4, kWeaveHalfWidth = 100, kWeaveNarrowing = 1.3;

constexpr int kAfterFirstEvery = 30;
constexpr double kMidBossSpeed = 5;  // it slows in from above to about y 110

// The river's current, pixels a tick downwards.
constexpr double kCurrent = 0.5;
constexpr int kRapidsFrom = 2280, kRapidsUntil = 3000;

void SetCurrent(double down) {
  zakoState.fieldDriftX = 0;
  zakoState.fieldDriftY = down;
}

}  // namespace

void OpeningFormation(StageState& s) {
  if (s.stageFrame == kOpeningFrame) ArmWave(s, kGroupOpening, 1, kOpeningFrame, 0);
  if (WaveStep(s, kGroupOpening)) SpawnColumn(s, 400, -40, kWhite, kOpeningGrace, kOpeningShields);
}

void WeavingColumn(StageState& s) {
  if (s.stageFrame == kWeaveFrame) ArmWave(s, kGroupWeave, kWeaveSpawns, kWeaveFrame, kWeaveEvery);
  int step = WaveStep(s, kGroupWeave);
  if (!step) return;
  double angle = kWeaveTurn * (step - 1), halfWidth = kWeaveHalfWidth - kWeaveNarrowing * (step - 1);
  double sway = Sin(angle * kDegToRad);
  // Its colour tells which way it is swinging.
  SpawnInWave(s, {.routine = kFaller, .kind = kYousei, .polarity = sway < 0 ? kWhite : kBlack, .grace = 120,
                  .x = 400 + halfWidth * sway, .y = -20, .speed = 1, .angle = 90});
}

// QVD, then fur balls drifting in from the banks until 8400 however soon it went.
void FirstMidBoss(StageState& s) {
  if (s.stageFrame == kFirstMidBossFrame) ArmWave(s, kGroupFirstMidBoss, 1, kFirstMidBossFrame, 0);
  if (WaveStep(s, kGroupFirstMidBoss))
    SpawnInWave(s, {.routine = kFirstMidBoss, .kind = kQvd, .polarity = kWhite, .grace = kFirstMidBossGrace, .x = 400,
                    .y = -40, .speed = kMidBossSpeed, .angle = 90});
  if (WaveCleared(s, kGroupFirstMidBoss)) FillUpTo(s, kGroupAfterFirst, kAfterFirstUntil, kAfterFirstEvery);
  if (int step = WaveStep(s, kGroupAfterFirst)) {
    bool left = step % 2 == 1;
    SpawnInWave(s, {.routine = kDrifter, .kind = kYousei, .polarity = left ? kWhite : kBlack, .grace = 300,
                    .x = left ? 180.0 : 620.0, .y = 70 + 4.0 * (step % 20), .speed = 1.8,
                    .angle = left ? 20.0 : 160.0});
  }
}

// Fenrik; once it has been gone a while, fairies flash in at random places every 15
// frames until 12800 while the current carries them, however soon it went.
void SecondMidBoss(StageState& s) {
  if (s.stageFrame == kSecondMidBossFrame) ArmWave(s, kGroupSecondMidBoss, 1, kSecondMidBossFrame, 0);
  if (WaveStep(s, kGroupSecondMidBoss))
    SpawnInWave(s, {.routine = kSecondMidBoss, .kind = kFenrik, .polarity = kWhite, .grace = kSecondMidBossGrace,
                    .x = 400, .y = -40, .speed = kMidBossSpeed, .angle = 90});
  if (s.waves[kGroupSecondMidBoss].sinceCleared > kGoneFor &&
      FillUpTo(s, kGroupAfterSecond, kAfterSecondUntil, kAfterSecondEvery))
    SetCurrent(kCurrent);
  if (int step = WaveStep(s, kGroupAfterSecond)) {
    int x = Random(300);
    int y = Random(100);
    SpawnInWave(s, {.routine = kFlash, .kind = kYousei, .polarity = step % 2 == 1 ? kWhite : kBlack, .grace = 60,
                    .x = double(250 + x), .y = double(100 + y), .speed = 4, .angle = 90});
  }
}

void Current(StageState& s) {
  if (s.stageFrame == kRapidsFrom) SetCurrent(kCurrent);
  if (s.stageFrame == kRapidsUntil || s.stageFrame == kBossFrame) SetCurrent(0);
}

}  // namespace qv::chapter3
