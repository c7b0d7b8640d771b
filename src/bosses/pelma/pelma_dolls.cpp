#include "bosses/pelma/pelma_dolls.h"

#include <iterator>

#include "assets/asset_ids.h"
#include "bosses/pelma/pelma.h"
#include "enemies/routine_kit.h"
#include "objects/game_math.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv::pelma {

namespace {

constexpr int kDollGroup = 0;

// ---- the cycle dolls -----------------------------------------------------------------------

// Each cycle's post beside her, in x from the middle of the field, and its colour in the
// first pass: a doll of each colour in turn, so every cycle asks for a switch.
constexpr double kPostOffset[kCyclesPerPass] = {0, 75, -75, 150, -150};
constexpr int kPassColours[kCyclesPerPass] = {kWhite, kBlack, kWhite, kBlack, kWhite};
constexpr double kPostCentreX = 400, kPostY = 50;
constexpr int kFirstPassGrace = 300;

// From the second pass on, each doll's grace ends with the pass, so the last of them go
// together.
int CycleGrace(int pass, int k) { return pass == 0 ? kFirstPassGrace : 600 - 120 * k; }

// ---- the bloom formations ------------------------------------------------------------------

constexpr int kSendTicks = 100, kSendEvery = 5;
constexpr double kBirthRadius = 30;

// One shape per programme: arms sent round her, how far each send turns them, the turn of
// each doll's orbit a tick, and whether neighbouring arms take the other colour.
struct Shape {
  int arms;
  int everyNthSend;  // an arm's dolls stand apart enough to slip between
  double stepTurn;
  double orbitTurn;
  bool mixedArms;
};
constexpr Shape kShapes[5] = {
    {4, 3, 9.0, 0.5, false},    // 0: four spiral arms; each doll streams back at her once far out
    {4, 3, -6.0, -0.6, true},   // 1: four arms of both colours trailing rows of ellipses outwards
    {2, 4, 9.0, 0.4, true},     // 2: a pinwheel of beams pointing out from the dolls
    {4, 3, -5.0, -0.5, false},  // 3: four arms laying still orbs of both colours that set off later
    {2, 6, 12.0, 0.3, false},   // 4: two arms of dolls each dragging a beam of either colour across
};

}  // namespace

int SendCycleDoll(C_BossObj& b) {
  const C_PelmaObj& p = Pelma(b);
  int k = p.cyclesInPass, pass = p.pass;
  int polarity = kPassColours[k];
  // The third pass and after: her colour decides which way round the pattern runs.
  if (pass >= 2 && b.polarity == kBlack) polarity = 1 - polarity;
  int param = pass == 1 ? 1 : 0;
  int slot = routines::SpawnLinked(&b, kDollGroup, {.routine = kMoveDollCycle, .kind = kAnimDoll,
                                                    .polarity = polarity, .grace = CycleGrace(pass, k),
                                                    .moveParam = param, .x = b.x, .y = b.y,
                                                    .speed = kPostCentreX + kPostOffset[k], .angle = kPostY,
                                                    .moveValue = double(k)});
  PlaySe(400, kSeSummon);
  return slot;
}

void PlacePassDolls(C_BossObj& b, int cycleTicks) {
  C_PelmaObj& p = Pelma(b);
  for (int k = 0; k < kCyclesPerPass; ++k) {
    p.cyclesInPass = k;
    C_ZakoObj* doll = ZakoAt(SendCycleDoll(b));
    if (!doll) continue;
    // Back at its post, as old as the rest of the pass has kept it since it was sent.
    doll->x = kPostCentreX + kPostOffset[k];
    doll->y = kPostY;
    doll->age = (kCyclesPerPass - k) * cycleTicks;
  }
  p.cyclesInPass = 0;
}

void PlaceSpellDolls(C_BossObj& b) {
  constexpr double kRadius = 150;
  for (int k = 0; k < 6; ++k) {
    double a = 60.0 * k;
    int slot = routines::SpawnLinked(&b, kDollGroup, {.routine = kMoveDollEllipse, .kind = kAnimDoll, .polarity = k % 2,
                                                      .grace = kForever, .moveParam = k,
                                                      .x = b.x + Cos(a * kDegToRad) * kRadius,
                                                      .y = b.y + Sin(a * kDegToRad) * kRadius, .angle = a});
    C_ZakoObj* doll = ZakoAt(slot);
    if (!doll) continue;
    doll->hp = 1800;
    doll->size = 2;
    doll->itemCount = 100;
    doll->killScore = 100000;
    doll->animStep = 5;
    doll->layer = 3;
  }
}

void SendBloomFormations(C_BossObj& b, int cycle) {
  int t = b.age;
  if (t >= kSendTicks || t % kSendEvery != 0) return;
  int programme = cycle % int(std::size(kShapes));
  const Shape& s = kShapes[programme];
  int send = t / kSendEvery;
  if (send % s.everyNthSend != 0) return;
  // Every fifth cycle the same shape comes back turning the other way.
  double hand = (cycle / 5) % 2 == 0 ? 1 : -1;
  double first = 90 + hand * s.stepTurn * send;
  for (int arm = 0; arm < s.arms; ++arm) {
    double a = first + 360.0 / s.arms * arm;
    int polarity = s.mixedArms && arm % 2 == 1 ? 1 - b.polarity : b.polarity;
    routines::SpawnLinked(&b, kDollGroup, {.routine = kMoveDollSpiralAway, .kind = kAnimDoll, .polarity = polarity,
                                           .grace = kForever, .moveParam = programme,
                                           .x = b.x + Cos(a * kDegToRad) * kBirthRadius,
                                           .y = b.y + Sin(a * kDegToRad) * kBirthRadius, .angle = a,
                                           .moveValue = hand * s.orbitTurn});
  }
}

}  // namespace qv::pelma
