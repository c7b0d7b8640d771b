// The great tree's two routines: the pageant while the countdown runs (the chapter's script
// ends it), and the bloom it wakes into, which asks for the good ending.
#include "bosses/dravel/dravel.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/dravel/dravel_pageant.h"
#include "bosses/orvane/orvane_attacks.h"
#include "effects/effects.h"
#include "game/game_state.h"
#include "objects/game_math.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "scenery/bg3d.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int { kPageant = 0, kBloom = 1, kBloomed = 2 };

void Pageant(C_BossObj& b);
void Bloom(C_BossObj& b);
void Bloomed(C_BossObj& b);

constexpr double kHeartX = 400, kHeartY = 140;
constexpr int kHeartHit = 40;
constexpr int kArrive = 120;

constexpr float kOpacityPerBeat = 0.08f;

// The bloom: the tree opens without the ship, the ship glides back, two storms of petals
// with a change of colour between them, then the ending.
constexpr int kShowEnds = 600, kShipReturns = 480, kShipGlide = 120;
constexpr int kStormTurn = 840, kStormsEnd = 1080, kEndingAt = 1148;
// The disc of the colour change grows and closes over twice this: the window to switch.
constexpr int kTurnDiscGrace = 40;
constexpr double kShipX = 400, kShipY = 450;

// The bloom's timer counts its length down, so that a practice of it shows how long is left.
constexpr Phase kPhases[] = {
    {.routine = kPageant, .role = PhaseRole::kAttacks, .hp = 99999, .name = "pageant", .step = Run<Pageant>},
    {.routine = kBloom, .role = PhaseRole::kLastSpell, .hp = 3600, .time = kEndingAt,
     .name = "開花「大樹の目覚め」",
     .step = Run<Bloom>, .enter = StartPhase},
    {.routine = kBloomed, .role = PhaseRole::kDefeat, .name = "bloomed", .step = Run<Bloomed>},
};

C_BGObj_3D* Tree() {
  C_BGObj_3D* t = BG3DSlot(kGreatTreeSlot);
  return t && t->alive ? t : nullptr;
}

// At each beat it sways a little more awake: brighter, a ring from its heart, a sound.
void BeatTell(C_BossObj& b) {
  if (C_BGObj_3D* t = Tree()) SetBG3DOpacity(kGreatTreeSlot, std::min(1.0f, t->opacity + kOpacityPerBeat));
  Rings(b, 2);
  PlaySe(b.x, kSeChargeLong);
}

void SettleTree() {
  C_BGObj_3D* t = Tree();
  if (t && t->pos[1] <= kGreatTreeRestY) t->vel[1] = 0;
}

void Pageant(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    dravel::BuildTimelines();
    b.hp = PhaseOf(kPhases, kPageant).hp;
    b.untargetable = true;
    b.auraAngle = 1;
    b.EaseMove(kArrive, kHeartX, kHeartY);
  }
  SettleTree();
  for (int beat : dravel::kBeats)
    if (t == beat) BeatTell(b);
  // It plays for the ship while the countdown runs, and for nobody after.
  if (game.stageCountdown > 0) dravel::Pageant(b, t);
  b.age += 1;
}

// The ship, carried off at the countdown's end, glides back in for the bloom, its buttons
// ignored on the way.
void ShipGlidesBack() {
  player.autoMove = kShipGlide;
  player.autoVx = (kShipX - player.x) / kShipGlide;
  player.autoVy = (kShipY - player.y) / kShipGlide;
}

// Woken: the tree in full bloom, the heart open to the ship's shots.
void Wakes(C_BossObj& b) {
  CancelShots();
  ClearZako();
  StartMusic(kMusicBloom, true, false);
  b.untargetable = false;
  b.hitW = kHeartHit;
  if (Tree()) {
    SetBG3DOpacity(kGreatTreeSlot, 1);
    Tree()->vel[1] = 0;
  }
  Rings(b, 7);
}

void Bloom(C_BossObj& b) {
  int t = b.age;
  if (t == 0) Wakes(b);
  if (t < kShowEnds && t % 30 == 0) Burst(24, 90, b.x, b.y, 300, 2.0, b.polarity);
  if (t == kShipReturns) ShipGlidesBack();
  if (t == kStormTurn - 20) {
    CancelShots();
    // The new colour comes as a disc of it, closing on the ship: switch with the tree.
    orvane::Disc(b.x, b.y, kTurnDiscGrace, 1 - b.polarity);
  }
  if (t == kStormTurn) SwitchPolarity(b);
  bool storming = t >= kShowEnds && t < kStormsEnd && !(t >= kStormTurn - 20 && t < kStormTurn);
  if (storming) dravel::BloomStorm(b, t - kShowEnds);
  if (t == kStormsEnd) {
    CancelShots();
    Burst(120, 150, b.x, b.y, 500, 2.5, b.polarity);
  }
  // Played out: the chapter takes it from here (the good ending, or a practice's result).
  if (t == kEndingAt - 1) {
    b.routineNo = kBloomed;
    b.age = 0;
    return;
  }
  b.age += 1;
}

// In full bloom, while the ending fades in.
void Bloomed(C_BossObj& b) { b.age += 1; }

// The heart's size by how awake the tree is.
double HeartScale(const C_BossObj& b) {
  if (b.routineNo != kPageant) return 1.1 + 0.1 * Sin(b.age * 3.0 * kDegToRad);
  return 0.35 + 0.07 * dravel::BeatsPassed(b.age);
}

}  // namespace

void C_DravelObj::Draw() {
  int row = hit != 0 ? kAttrDamage : polarity;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, 200);
  plat::DrawRota(x, y, HeartScale(*this), auraAngle * kDegToRad, AnimHandle(kAnimCircle, 0, row, 0), true);
  plat::SetBlend(plat::kBlendAdd, 160);
  plat::DrawRota(x, y, HeartScale(*this) * 0.5, -auraAngle * kDegToRad, AnimHandle(kAnimCircle, 0, kWhite, 0), true);
}

namespace {

// The great tree is a scene, not a target: no hit size, though it can be touched.
void SetUp(C_BossObj& b, int, int) { b.hitW = b.hitH = 0; }

// What the pageant and the countdown leave for the bloom: the heart where it came to rest,
// and the ship carried off below the field, to be glided back in.
void PracticeSetUp(C_BossObj& b, const Phase&) {
  b.x = kHeartX;
  b.y = kHeartY;
  b.auraAngle = 1;
  player.x = kCarriedX;
  player.y = kCarriedY;
  player.autoMove = kCarriedFrames;
  player.autoVx = player.autoVy = 0;
}

}  // namespace

constinit const BossDescriptor kDravelBoss = {
    .name = "Dravel",
    .x = 400, .y = 0, .polarity = kBlack, .body = kAnimNone,
    .phases = kPhases,
    .make = MakeBoss<C_DravelObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
};

void WakeGreatTree(C_BossObj& tree) {
  const Phase& bloom = PhaseOf(kPhases, kBloom);
  bloom.enter(tree, bloom);
}

bool GreatTreeBloomed(const C_BossObj& tree) { return tree.routineNo == kBloomed; }

}  // namespace qv
