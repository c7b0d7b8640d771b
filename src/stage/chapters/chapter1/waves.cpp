// Chapter 1's waves between the listed beats: fur balls and fairies of rising density, the
// formations with their invisible turrets, the stationary fairies and the re-arming lanes.
#include "stage/chapters/chapter1/waves.h"

#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "stage/chapters/chapter1/constants.h"
#include "stage/script_kit.h"

namespace qv::chapter1 {

namespace {

// ---- plain waves: armed at a frame, then one spawn routine per step -----------------------


// Opening pairs: fur balls from the top (or the bottom) that curve across to the far side.
void CurvingPair(const StageState& s, double x, bool fromTop, int polarity) {
  double y = fromTop ? -20 : 620, angle = fromTop ? 90 : -90;
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 20,
                  .x = x, .y = y, .speed = 2.5, .angle = angle});
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 20,
                  .x = 800 - x, .y = y, .speed = 2.5, .angle = angle});
}
void OpeningPairs1(const StageState& s, int) { CurvingPair(s, 230, true, kWhite); }
void OpeningPairs2(const StageState& s, int) { CurvingPair(s, 300, true, kBlack); }
void OpeningPairs3(const StageState& s, int) { CurvingPair(s, 230, false, kWhite); }
void OpeningPairs4(const StageState& s, int) { CurvingPair(s, 300, false, kBlack); }

// Twelve pairs closing in from the sides, the colour changing every three pairs.
void ClosingPairs(const StageState& s, int step) {
  int polarity = AlternateEvery(step, 3);
  double dx = 10.0 * step;
  SpawnInWave(s, {.routine = kMoveDrift, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 1,
                  .x = 240 + dx, .y = -20, .speed = 2.2, .angle = 80});
  SpawnInWave(s, {.routine = kMoveDrift, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .moveParam = 1,
                  .x = 560 - dx, .y = -20, .speed = 2.2, .angle = 100});
}

void RingFairy(const StageState& s, int) {
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kBlack, .grace = 500, .x = 400, .y = -50,
                  .speed = 2, .angle = 90});
}

// A light drizzle while the stage title shows.
void TitleDrizzle(const StageState& s, int step) {
  double x = 220 + Random(360);
  SpawnInWave(s, {.routine = kMoveDriftAimed, .kind = kAnimKedama, .polarity = step % 2, .grace = 60, .x = x, .y = -20,
                  .speed = 2, .angle = 90});
}

// Three-armed spirals out of the centre, turning one way and then the other.
void Spiral(const StageState& s, double turn, int polarity) {
  for (double angle : {-90.0, 30.0, 150.0})
    SpawnInWave(s, {.routine = kMoveFadeInCircle, .kind = kAnimKedama, .polarity = polarity, .grace = 300, .x = 400,
                    .y = 300, .speed = turn, .angle = angle});
}
void Spiral1(const StageState& s, int) { Spiral(s, 3.3, kWhite); }
void Spiral2(const StageState& s, int) { Spiral(s, -3.3, kBlack); }
void Spiral3(const StageState& s, int) { Spiral(s, 3.3, kWhite); }
void Spiral4(const StageState& s, int) { Spiral(s, -3.3, kBlack); }

// Fairies closing in on arcs over the top of the field; the later ones leave sooner, so the
// whole arc backs out together.
void ClosingArc(const StageState& s, int step, double startAngle, int polarity) {
  double speed = RandReal(5.5, 7.5);
  SpawnInWave(s, {.routine = kMoveClosingOrbit, .kind = kAnimYousei, .polarity = polarity, .grace = 360 - 15 * step,
                  .x = 400, .y = 300, .speed = speed, .angle = startAngle - 15 * (step - 1)});
}
void ClosingArc1(const StageState& s, int step) { ClosingArc(s, step, -15, kWhite); }
void ClosingArc2(const StageState& s, int step) { ClosingArc(s, step, -7.5, kBlack); }

// Fairies that stop at the top, then drift out sideways shooting at the player.
void SideDrifters(const StageState& s, int step) {
  int polarity = step % 2;
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kAnimYousei, .polarity = polarity, .grace = 240, .x = 260,
                  .y = -30, .speed = 3, .angle = 90, .moveValue = 170});
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kAnimYousei, .polarity = polarity, .grace = 240, .x = 540,
                  .y = -30, .speed = 3, .angle = 90, .moveValue = 10});
}

// Six orbs growing out of the centre on a turning ellipse.
void OrreryRing(const StageState& s, int) {
  for (int k = 0; k < 6; ++k) SpawnInWave(s, {.routine = kMoveGrowingOrbit, .kind = kAnimOrrery, .polarity = k % 2,
                                              .grace = 240, .x = 400, .y = 300, .speed = 1.2, .angle = 60.0 * k});
}

// Fur balls falling from the middle that bounce up and out.
void BounceOut(const StageState& s, int step) {
  double dx = 60 + 14.0 * step;
  SpawnInWave(s, {.routine = kMoveSwerveOut, .kind = kAnimKedama, .polarity = step % 2, .grace = 90, .x = 400 - dx,
                  .y = -20, .speed = 2.5, .angle = 90});
  SpawnInWave(s, {.routine = kMoveSwerveOut, .kind = kAnimKedama, .polarity = 1 - step % 2, .grace = 90, .x = 400 + dx,
                  .y = -20, .speed = 2.5, .angle = 90});
}

// Fairies holding still at the top, each with four fur balls circling it, until 5600.
void Stationary(const StageState& s, int step) {
  const double xs[3] = {260, 540, 400};
  SpawnInWave(s, {.routine = kMoveBeamGatherer, .kind = kAnimYousei2, .polarity = (step + 1) % 2,
                  .grace = UntilFrame(s, 5600), .moveParam = 1, .x = xs[step - 1], .y = -40, .speed = 2.5, .angle = 90,
                  .moveValue = 4});
}
void StationaryBurst(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kMoveBeamGatherer, .kind = kAnimYousei2, .polarity = step % 2,
                  .grace = UntilFrame(s, 5600), .moveParam = 1, .x = 150 + 100.0 * step, .y = -40, .speed = 2.5,
                  .angle = 90, .moveValue = 3});
}

// Streams from the sides, aiming at the player.
void SideStreams(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveDriftRice, .kind = kAnimKedama, .polarity = left ? kWhite : kBlack, .grace = 60,
                  .x = left ? 180.0 : 620.0, .y = 60 + 8.0 * step, .speed = 2.2, .angle = left ? 15.0 : 165.0});
}

void Rain(const StageState& s, int step) {
  double x = 210 + Random(380);
  SpawnInWave(s, {.routine = kMoveRiceCrosses, .kind = kAnimKedama, .polarity = AlternateEvery(step, 4), .grace = 60,
                  .x = x, .y = -20, .speed = 2.5, .angle = 90});
}

// Fairies that dart at the player four times.
void Hunters(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveLunges, .kind = kAnimYousei, .polarity = left ? kBlack : kWhite, .grace = 240,
                  .x = left ? 240.0 : 560.0, .y = -30, .angle = 90});
}

// Pairs on opposite sides of a circle round the centre, the circle turning 20 degrees a step:
// they close to half the radius, hold, and cross the centre.
void ConvergingPairs(const StageState& s, int step) {
  double angle = 20.0 * (step - 1);
  SpawnInWave(s, {.routine = kMoveCrossCentre, .kind = kAnimKedama, .polarity = kWhite, .grace = 90, .x = 400, .y = 300,
                  .angle = angle});
  SpawnInWave(s, {.routine = kMoveCrossCentre, .kind = kAnimKedama, .polarity = kBlack, .grace = 90, .x = 400, .y = 300,
                  .angle = angle + 180});
}

void CrossDrifters(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kMoveTurnAndDrift, .kind = kAnimYousei, .polarity = left ? kWhite : kBlack, .grace = 240,
                  .x = left ? 300.0 : 500.0, .y = -30, .speed = 3, .angle = 90, .moveValue = left ? 170.0 : 10.0});
}

void SideSweep(const StageState& s, int step) {
  bool left = step % 2 == 1;
  double y = 60 + Random(200);
  SpawnInWave(s, {.routine = kMoveSideRice, .kind = kAnimKedama, .polarity = left ? kWhite : kBlack, .grace = 60,
                  .x = left ? 180.0 : 620.0, .y = y, .speed = 2.5, .angle = left ? 0.0 : 180.0});
}

void KedamaRing(const StageState& s, int) {
  for (int k = 0; k < 8; ++k)
    SpawnInWave(s, {.routine = kMoveGrowingOrbit, .kind = kAnimKedama, .polarity = k % 2, .grace = 200, .x = 400,
                    .y = 300, .speed = -1.5, .angle = 45.0 * k});
}

void DenseCurves(const StageState& s, int step) {
  int polarity = AlternateEvery(step, 6);
  double dx = 6.0 * step;
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .x = 210 + dx,
                  .y = -20, .speed = 3, .angle = 90});
  SpawnInWave(s, {.routine = kMoveCurveAcross, .kind = kAnimKedama, .polarity = polarity, .grace = 120, .x = 590 - dx,
                  .y = -20, .speed = 3, .angle = 90});
}

void RingPair(const StageState& s, int) {
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kWhite, .grace = 300, .x = 300, .y = -50,
                  .speed = 2, .angle = 90});
  SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kBlack, .grace = 300, .x = 500, .y = -50,
                  .speed = 2, .angle = 90});
}

// Fur balls thrown up from below the field that fall back.
void Throws(const StageState& s, int step) {
  double x = 220 + Random(360);
  SpawnInWave(s, {.routine = kMoveAcceleratingFall, .kind = kAnimKedama, .polarity = step % 2, .grace = 120, .x = x,
                  .y = 600, .speed = 7, .angle = -90});
}

// Fur balls in mirrored pairs, each taking an aimed shot at the ship: the pace of the
// opening minute, and the filler of the lull before the lanes, closer together each time.
void DrizzlePair(const StageState& s, int step) {
  double dx = 40 + Random(150);
  int polarity = step % 2;
  for (double x : {400 - dx, 400 + dx})
    SpawnInWave(s, {.routine = kMoveDriftAimed, .kind = kAnimKedama, .polarity = polarity, .grace = 60, .x = x,
                    .y = -20, .speed = 2, .angle = 90});
}

constexpr TimedWave kWaves[] = {
    {.group = 46, .armFrame = 1100, .total = 20, .firstFrame = 1150, .interval = 40, .spawn = DrizzlePair},
    {.group = 47, .armFrame = 2090, .total = 19, .firstFrame = 2100, .interval = 30, .spawn = DrizzlePair},
    {.group = 48, .armFrame = 5750, .total = 22, .firstFrame = 5760, .interval = 25, .spawn = DrizzlePair},
    {.group = 1, .armFrame = 1000, .total = 6, .firstFrame = 1100, .interval = 20, .spawn = OpeningPairs1},
    {.group = 2, .armFrame = 1000, .total = 6, .firstFrame = 1250, .interval = 20, .spawn = OpeningPairs2},
    {.group = 3, .armFrame = 1000, .total = 6, .firstFrame = 1350, .interval = 20, .spawn = OpeningPairs3},
    {.group = 4, .armFrame = 1000, .total = 6, .firstFrame = 1500, .interval = 20, .spawn = OpeningPairs4},
    {.group = 5, .armFrame = 1000, .total = 12, .firstFrame = 1700, .interval = 20, .spawn = ClosingPairs},
    {.group = kGroupYousei2, .armFrame = 1000, .total = 1, .firstFrame = 1380, .interval = 0, .spawn = RingFairy},
    {.group = 8, .armFrame = 2050, .total = 10, .firstFrame = 2060, .interval = 50, .spawn = TitleDrizzle},
    {.group = 9, .armFrame = 2680, .total = 8, .firstFrame = 2690, .interval = 6, .spawn = Spiral1},
    {.group = 10, .armFrame = 2680, .total = 8, .firstFrame = 2780, .interval = 6, .spawn = Spiral2},
    {.group = 11, .armFrame = 2680, .total = 8, .firstFrame = 2870, .interval = 6, .spawn = Spiral3},
    {.group = 12, .armFrame = 2680, .total = 8, .firstFrame = 2960, .interval = 6, .spawn = Spiral4},
    {.group = 13, .armFrame = 3020, .total = 12, .firstFrame = 3030, .interval = 15, .spawn = ClosingArc1},
    {.group = 14, .armFrame = 3200, .total = 12, .firstFrame = 3210, .interval = 15, .spawn = ClosingArc2},
    {.group = 15, .armFrame = 3440, .total = 8, .firstFrame = 3450, .interval = 45, .spawn = SideDrifters},
    {.group = 16, .armFrame = 3790, .total = 1, .firstFrame = 3800, .interval = 0, .spawn = OrreryRing},
    {.group = 17, .armFrame = 3950, .total = 10, .firstFrame = 3960, .interval = 15, .spawn = BounceOut},
    {.group = kGroupStationary, .armFrame = 4790, .total = 3, .firstFrame = 4800, .interval = 100, .spawn = Stationary},
    {.group = 23, .armFrame = 4850, .total = 12, .firstFrame = 4860, .interval = 30, .spawn = SideStreams},
    {.group = 24, .armFrame = 5370, .total = 16, .firstFrame = 5380, .interval = 15, .spawn = Rain},
    {.group = 25, .armFrame = 5440, .total = 4, .firstFrame = 5450, .interval = 60, .spawn = Hunters},
    {.group = 26, .armFrame = 5650, .total = 42, .firstFrame = 5660, .interval = 15, .spawn = ConvergingPairs},
    {.group = 27, .armFrame = 5890, .total = 6, .firstFrame = 5900, .interval = 60, .spawn = CrossDrifters},
    {.group = 40, .armFrame = 6490, .total = 20, .firstFrame = 6500, .interval = 20, .spawn = SideSweep},
    {.group = 41, .armFrame = 6940, .total = 1, .firstFrame = 6950, .interval = 0, .spawn = KedamaRing},
    {.group = 42, .armFrame = 7190, .total = 24, .firstFrame = 7200, .interval = 10, .spawn = DenseCurves},
    {.group = 43, .armFrame = 7440, .total = 4, .firstFrame = 7450, .interval = 40, .spawn = Hunters},
    {.group = 44, .armFrame = 7840, .total = 1, .firstFrame = 7850, .interval = 0, .spawn = RingPair},
    {.group = 45, .armFrame = 7890, .total = 16, .firstFrame = 7900, .interval = 15, .spawn = Throws},
};


// ---- beats with conditions ----------------------------------------------------------------



// ---- formations: a fairy leading invisible turrets linked to it ----------------------------

struct Formation {
  int group, frame;
  double x;
  int members, polarity;
};
constexpr Formation kFormations[3] = {
    {18, 4150, 270, 5, kWhite},
    {19, 4150, 530, 6, kBlack},
    {20, 4350, 400, 7, kWhite},
};

void SpawnFormation(StageState& s, const Formation& f) {
  C_ZakoObj* leader = SpawnInWave(s, {.routine = kMoveFormation, .kind = kAnimYousei, .polarity = f.polarity,
                                      .grace = 700, .moveParam = 1, .x = f.x, .y = -40, .speed = 1.5, .angle = 90});
  if (!leader) return;
  s.waves[size_t(f.group)].userWord = ZakoRef::To(leader);
  for (int k = 0; k < f.members; ++k) {
    double a = 360.0 / f.members * k * kDegToRad;
    C_ZakoObj* m =
        SpawnInWave(s, {.routine = kMoveFormation, .kind = kAnimNone, .polarity = f.polarity, .grace = 700,
                        .x = f.x + Cos(a) * 50, .y = -40 + Sin(a) * 30, .speed = 1.5, .angle = 90});
    if (m) LinkToLeader(m->index, leader);
  }
}

// The leader and its members share one velocity: they descend, hold, then leave outwards.
void SteerFormation(const Formation& f, C_ZakoObj& leader) {
  double vx = 0, vy = 0;
  if (leader.age == 110) {
    vx = vy = 0;
  } else if (leader.age == 420) {
    vx = f.x < 400 ? -1.2 : f.x > 400 ? 1.2 : 0;
    vy = f.x == 400 ? -1.2 : -0.3;
  } else {
    return;
  }
  leader.vx = vx;
  leader.vy = vy;
  for (C_ZakoObj& e : zakoPool.objects) {
    if (e.alive && &e != &leader && Leader(e) == &leader) {
      e.vx = vx;
      e.vy = vy;
    }
  }
}


// ---- the re-arming lanes: a White and a Black fairy take turns on each lane --------------

constexpr double kLaneX[3] = {250, 400, 550};
constexpr int kFirstLaneGroup = 30, kLaneStart = 6330, kLaneRearmLimit = 7600, kLaneDeadline = 7800;

}  // namespace

void RunWaves(StageState& s) { RunTimedWaves(s, kWaves); }

// A ring fairy shot down early is followed by a second one that leaves at 2000.
void SecondRingFairy(StageState& s) {
  if (s.stageFrame < 1850 && WaveCleared(s, kGroupYousei2)) ArmWave(s, kGroupSecondYousei2, 1, s.stageFrame, 0);
  if (WaveStep(s, kGroupSecondYousei2))
    SpawnInWave(s, {.routine = kMoveRingOrb, .kind = kAnimYousei2, .polarity = kWhite, .grace = UntilFrame(s, 2000),
                    .x = 400, .y = -50, .speed = 2, .angle = 90});
}

// All three stationary fairies down by 5360: four more in quick succession.
void StationaryBurstBeat(StageState& s) {
  if (s.stageFrame == 5360 && WaveCleared(s, kGroupStationary)) ArmWave(s, kGroupBurst, 4, 5360, 6);
  if (int step = WaveStep(s, kGroupBurst)) StationaryBurst(s, step);
}

void Formations(StageState& s) {
  for (const Formation& f : kFormations) {
    if (s.stageFrame == f.frame) ArmWave(s, f.group, 1, f.frame, 0);
    if (WaveStep(s, f.group)) SpawnFormation(s, f);
    C_ZakoObj* leader = s.waves[size_t(f.group)].userWord.Get();
    if (leader && leader->alive) SteerFormation(f, *leader);
  }
}

void Lanes(StageState& s) {
  for (int i = 0; i < 3; ++i) {
    int white = kFirstLaneGroup + 2 * i, black = white + 1;
    if (s.stageFrame == kLaneStart + 60 * i) ArmWave(s, white, 1, s.stageFrame, 0);
    if (!RearmOnClear(s, white, black, kLaneRearmLimit, 1, 0)) RearmOnClear(s, black, white, kLaneRearmLimit, 1, 0);
    for (int g : {white, black}) {
      if (WaveStep(s, g))
        SpawnInWave(s, {.routine = kMoveConvergeFans, .kind = kAnimYousei2, .polarity = g == white ? kWhite : kBlack,
                        .grace = UntilFrame(s, kLaneDeadline), .x = kLaneX[i], .y = -30, .speed = 3.6, .angle = 90});
    }
  }
}

}  // namespace qv::chapter1
