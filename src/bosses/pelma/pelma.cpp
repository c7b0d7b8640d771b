// Pelma's fight, routine by routine: she sinks in, sends a doll a cycle in three passes with
// a small spell after every five, flies up out of the field into her spell while the forest
// closes over the screen, turns through her spell among six dolls, falls, and returns for
// her bloom.
#include "bosses/pelma/pelma.h"

#include <algorithm>
#include <iterator>

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/pelma/pelma_dolls.h"
#include "bosses/pelma/pelma_scenery.h"
#include "effects/effects.h"
#include "enemies/routine_kit.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kDollCycles = 1,
  kRingDance = 2,
  kIntoTheSpell = 3,
  kSixStrings = 4,
  kDefeat = 5,
  kBonusEntrance = 6,
  kBloom = 7,
  kStrings = 8,
  kTangledStrings = 9,
};
// The small spells' routines by choice (1..3): the routine running names the spell.
constexpr int kSmallSpellRoutines[] = {kRingDance, kStrings, kTangledStrings};
constexpr int kSmallSpellTicks = 241, kChoiceAt = 30;
constexpr BossTitle kTitle = BossTitle::kPelma;
constexpr int kCutIn = kSysCutInPelma1, kBonusCutIn = kSysCutInPelma2;

void Entrance(C_BossObj& b);
void DollCycles(C_BossObj& b);
void Reprogramme(C_BossObj& b, int t);
bool SmallSpellEnds(C_BossObj& b, const Phase&);
void IntoTheSpell(C_BossObj& b);
void SixStrings(C_BossObj& b);
void Defeat(C_BossObj& b);
void ReturnForTheBloom(C_BossObj& b);
void Bloom(C_BossObj& b);
void EnterSixStrings(C_BossObj& b, const Phase& p);
void EnterBloom(C_BossObj& b, const Phase& p);

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    {.routine = kDollCycles, .role = PhaseRole::kAttacks, .hp = 2880, .time = 6060, .endHp = 1080, .endSeconds = 30,
     .name = "doll cycles", .step = Run<DollCycles>},
    // Three small spells, one programme each for every doll on the field; she turns after each.
    {.routine = kRingDance, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .endHp = 1080, .spell = 0,
     .name = "輪符「人形の輪舞」", .step = SmallSpellStep, .attack = Reprogramme, .ends = SmallSpellEnds,
     .next = kDollCycles, .ticks = kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kStrings, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .endHp = 1080, .spell = 1,
     .name = "糸符「操り糸」", .step = SmallSpellStep, .attack = Reprogramme, .ends = SmallSpellEnds,
     .next = kDollCycles, .ticks = kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kTangledStrings, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .endHp = 1080, .spell = 2,
     .name = "糸符「もつれ糸」", .step = SmallSpellStep, .attack = Reprogramme, .ends = SmallSpellEnds,
     .next = kDollCycles, .ticks = kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kIntoTheSpell, .role = PhaseRole::kHandOver, .hp = 1080, .time = kKeepTimer, .name = "into the spell",
     .step = Run<IntoTheSpell>},
    {.routine = kSixStrings, .role = PhaseRole::kLastSpell, .hp = 1080, .time = kKeepTimer, .endSeconds = 0,
     .spell = 3, .name = "人形劇「六本の糸」", .step = Run<SixStrings>, .enter = EnterSixStrings},
    {.routine = kDefeat, .role = PhaseRole::kDefeat, .name = "defeat", .step = Run<Defeat>},
    {.routine = kBonusEntrance, .role = PhaseRole::kBonusEntrance, .name = "bonus entrance",
     .step = Run<ReturnForTheBloom>},
    {.routine = kBloom, .role = PhaseRole::kBonus, .hp = 360, .time = 1800, .endHp = kNoHpTest, .endSeconds = 0,
     .spell = 4, .name = "開花「万華鏡の人形市」", .step = Run<Bloom>, .enter = EnterBloom},
};
const Phase& DollPhase() { return PhaseOf(kPhases, kDollCycles); }

constexpr int kEntranceTicks = 241;
// She sinks a pixel a tick for two seconds from the field's top edge to her post.
constexpr int kSinkTicks = 120;
constexpr double kPostY = kSinkTicks;
constexpr int kCycleTicks = 121, kLastPass = 2;
using pelma::kCyclesPerPass;
constexpr int kFirstSmallSpells = 3;
constexpr int kHandOverInvincible = 999, kFlightInvincible = 9999, kReturnInvincible = 210;
constexpr int kSwitchFirst = 660, kSwitchEvery = 720, kSpellAgeWrap = 9999;
constexpr double kPostX = 400, kSpellPostY = 150;
// The flight into the spell: the forest closes over the screen, she returns from above the
// field, declares, places her dolls, and the spell begins.
constexpr int kCanopyOverAt = 240, kFieldSweptAt = 260, kCanopyBelowAt = 270, kReturnAt = 310, kDeclareAt = 370,
              kDollsAt = 430, kSpellFrom = 460;
constexpr double kAboveTheField = -50;
constexpr double kBonusX = 400, kBonusY = 300;

// ---- the entrance --------------------------------------------------------------------------

// She sinks into the field from its top edge, a pixel a tick, and stops after two seconds.
void Entrance(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    b.x = kPostX;
    b.y = 0;
    b.MoveTo(999, kPostX, 999);
  }
  if (t == kSinkTicks) {
    b.Stop();
    BossArrives(b);
  }
  if (t == 220) ShowCutIn(b);
  if (t == kEntranceTicks - 1) {
    StartPhase(b, DollPhase());
    return;
  }
  b.age += 1;
}

// ---- the doll cycles and the small spells ----------------------------------------------

// The attack phase has ended: whatever runs stops on this tick and the flight into the spell
// begins, with every doll of the phase gone (they explode below the phase's threshold).
bool IsSmallSpell(int routine) {
  return std::find(std::begin(kSmallSpellRoutines), std::end(kSmallSpellRoutines), routine) != std::end(kSmallSpellRoutines);
}

void IntoTheSpellNow(C_BossObj& b) {
  if (IsSmallSpell(b.routineNo)) EndSpell();
  HandOver(b, DollPhase(), kIntoTheSpell, kHandOverInvincible);
  b.moveParam = pelma::kNoChoice;
}

// The first three small spells come in order, later ones at random.
int SmallSpellChoice(const C_PelmaObj& p) {
  return p.smallSpells < kFirstSmallSpells ? p.smallSpells + 1 : Random(2) + 1;
}

void DollCycles(C_BossObj& b) {
  if (PhaseOver(b, DollPhase())) {
    IntoTheSpellNow(b);
    return;
  }
  if (b.age == 0) pelma::SendCycleDoll(b);
  if (b.age < kCycleTicks - 1) {
    b.age += 1;
    return;
  }
  b.age = 0;
  C_PelmaObj& p = Pelma(b);
  p.cyclesInPass += 1;
  if (p.cyclesInPass < kCyclesPerPass) return;
  if (p.pass < kLastPass) p.pass += 1;
  p.cyclesInPass = 0;
  b.routineNo = kSmallSpellRoutines[SmallSpellChoice(p) - 1];
}

// Only the hit points end the phase here: a small spell is never timed out.
bool SmallSpellEnds(C_BossObj& b, const Phase&) {
  if (b.hp > DollPhase().endHp) return false;
  IntoTheSpellNow(b);
  return true;
}

int ChoiceOf(int routine) {
  return int(std::find(std::begin(kSmallSpellRoutines), std::end(kSmallSpellRoutines), routine) - std::begin(kSmallSpellRoutines)) + 1;
}

// Her small spell's one act: every doll on the field takes up its programme at once, and
// leaves it as the spell ends.
void Reprogramme(C_BossObj& b, int t) {
  if (t == kSmallSpellTicks - 1) b.moveParam = pelma::kNoChoice;
  if (t != kChoiceAt) return;
  Pelma(b).smallSpells += 1;
  b.moveParam = ChoiceOf(b.routineNo);
}

// ---- into the spell ------------------------------------------------------------------------

// A shock wave, a flinch up and back while the field is swept and her body flashes, then she
// swells and flies off the top; the forest closes over the screen, and she drops back in to
// declare her spell among six dolls.
void IntoTheSpell(C_BossObj& b) {
  int t = b.age;
  b.workReal = routines::Aim(b);  // the dolls ride the line from her to the player
  if (t == 0) {
    ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
    PlaySe(b.x, kSeExplosion);
    b.MoveTo(5, b.x, b.y - 100);
    b.invincible = kFlightInvincible;
  }
  if (t == 5) b.MoveTo(145, b.x, b.y + 100);
  if (t <= 150 && t % 4 == 0) CancelShots();
  if (t < 150) b.blendMode = t % 4 < 2 ? plat::kBlendAdd : plat::kBlendAlpha;
  if (t == 150) {
    b.blendMode = plat::kBlendAlpha;
    PlaySe(b.x, kSeChargeLong);
  }
  if (t >= 150 && t <= 210) {
    b.MoveTo(60, b.x, b.y - 400);
    b.scale += 0.1;
  }
  if (t == kCanopyOverAt) pelma::CanopyOverTheField();
  if (t == kFieldSweptAt) {
    ClearZako();
    CancelShots();
  }
  if (t == kCanopyBelowAt) pelma::CanopyBelowTheField();
  if (t == kReturnAt) {
    b.scale = 1;
    b.y = kAboveTheField;
    b.invincible = kReturnInvincible;
    b.MoveTo(kDeclareAt - kReturnAt, b.x, kSpellPostY);
  }
  if (t == kDeclareAt) {
    Charge(60, b.Position(), 4, false, b.polarity);
    PlaySe(b.x, kSeChargeLong);
    DeclareSpell(b, kTitle, PhaseOf(kPhases, kSixStrings).spell, 1.5);
  }
  if (t == kDollsAt) pelma::PlaceSpellDolls(b);
  if (t == kSpellFrom) {
    b.routineNo = kSixStrings;
    b.age = 0;
    return;
  }
  b.age += 1;
}

// ---- the spell -----------------------------------------------------------------------------

// She only turns, every twelve seconds, swapping her dolls' roles; the spell runs on what is
// left of the fight's first timer.
void SixStrings(C_BossObj& b) {
  if (PhaseOver(b, PhaseOf(kPhases, kSixStrings))) {
    EndSpell();
    ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
    PlaySe(b.x, kSeExplosion);
    b.hp = 0;
    b.routineNo = kDefeat;
    b.invincible = kForever;
    b.age = 0;
    return;
  }
  // The dolls keep following her line to the player through the spell.
  b.workReal = routines::Aim(b);
  if (b.age >= kSwitchFirst && (b.age - kSwitchFirst) % kSwitchEvery == 0) SwitchPolarity(b);
  b.age = b.age >= kSpellAgeWrap ? 0 : b.age + 1;
}

// ---- the bloom -------------------------------------------------------------------------------

BonusEntrance BloomEntrance() {
  const Phase& bloom = PhaseOf(kPhases, kBloom);
  return {kBonusX, kBonusY, kBonusCutIn, kTitle, bloom.spell, bloom.hp, bloom.time};
}

void ReturnForTheBloom(C_BossObj& b) { BonusEntranceStep(b, BloomEntrance()); }

void Defeat(C_BossObj& b) { DefeatStep(b, {AchievementId::kChapter2Cleared}); }

void Bloom(C_BossObj& b) {
  BonusStep(b, PhaseOf(kPhases, kBloom).hp, AchievementId::kPelmaBloom, pelma::SendBloomFormations);
}



constexpr AchievementId kAchievements[] = {AchievementId::kChapter2Cleared, AchievementId::kPelmaBloom};
constexpr GalleryFight kFights[] = {{.name = "Pelma"}};

// Her dolls find her as the first body whatever the slot.
void SetUp(C_BossObj& b, int, int) { b.index = 0; }

// What the passes before a small spell leave: her colour turned once per small spell before
// it, and the last pass's five dolls on the field for the spell to re-programme.
void LeaveThePasses(C_BossObj& b, int smallSpellsBefore) {
  C_PelmaObj& pelma = Pelma(b);
  if (smallSpellsBefore % 2 == 1) b.polarity = b.colour = 1 - b.polarity;
  pelma.smallSpells = smallSpellsBefore;
  pelma.pass = std::min(smallSpellsBefore, kLastPass);
  pelma::PlacePassDolls(b, kCycleTicks);
  pelma.pass = std::min(smallSpellsBefore + 1, kLastPass);
}

// What her entrance leaves (at her post, her cut-in), and what the phases before `p` leave.
void PracticeSetUp(C_BossObj& b, const Phase& p) {
  b.x = kPostX;
  b.y = kPostY;
  ShowCutIn(b);
  if (p.role == PhaseRole::kSmallSpell) LeaveThePasses(b, p.spell);
  if (p.role == PhaseRole::kBonus) pelma::AfterTheFlight();
}

// From the moment the forest closes over the screen: the field is swept, she returns from
// above and declares among her six dolls as she does in the fight.
void EnterSixStrings(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  b.routineNo = kIntoTheSpell;
  b.age = kCanopyOverAt;
  b.y = kAboveTheField;
  b.invincible = kFlightInvincible;
}

void EnterBloom(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  OpenBonus(b, BloomEntrance());
}

}  // namespace

constinit const BossDescriptor kPelmaBoss = {
    .name = "Pelma",
    .x = 400, .y = 150, .polarity = kWhite, .body = kAnimPelma,
    .portrait = kCutIn,
    .title = kTitle,
    .card = {.name = kSysPelmaName, .cutIn = kSysCutInPelma1},
    .spells = {.names = kSysPelmaSpell, .overlay = kSysPelmaSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_PelmaObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
