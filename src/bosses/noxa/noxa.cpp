// Noxa's fight, routine by routine: the swirling entrance, the attack cycles with a small
// spell after every few, the hand-over into the spell, the spell, the defeat, the bonus
// entrance and the bonus phase.
#include "bosses/noxa/noxa.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/noxa/noxa_attacks.h"
#include "effects/effects.h"
#include "enemies/zako_support.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kAttacks = 1,
  kGate = 2,      // small spell 0
  kLanterns = 3,  // small spell 2
  kBells = 4,     // small spell 1
  kNightfall = 5,
  kDefeat = 6,
  kBonusEntrance = 7,
  kBonus = 8,
};
constexpr BossTitle kTitle = BossTitle::kNoxa;
constexpr int kCutIn = kSysCutInNoxa2, kBonusCutIn = kSysCutInNoxa3;

void Entrance(C_BossObj& b);
void Attacks(C_BossObj& b);
bool EndOfAttacks(C_BossObj& b, const Phase&);
bool NightfallEnds(C_BossObj& b, const Phase& p);
void EnterNightfall(C_BossObj& b, const Phase& p);
void Defeat(C_BossObj& b);
void ReturnForTheBloom(C_BossObj& b);
void Bonus(C_BossObj& b);
void EnterBloom(C_BossObj& b, const Phase& p);

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    // the attack cycles run until 25 s are left
    {.routine = kAttacks, .role = PhaseRole::kAttacks, .hp = 2160, .time = 6060, .endHp = 360, .endSeconds = 24,
     .name = "attack cycles", .step = Run<Attacks>},
    {.routine = kGate, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 0, .name = "宵符「黄昏の門」",
     .step = SmallSpellStep, .attack = noxa::DuskGate, .ends = EndOfAttacks, .next = kAttacks,
     .ticks = noxa::kSmallSpellTicks},
    {.routine = kBells, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 1, .name = "鐘符「二つの晩鐘」",
     .step = SmallSpellStep, .attack = noxa::TwoBells, .ends = EndOfAttacks, .next = kAttacks,
     .ticks = noxa::kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kLanterns, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 2, .name = "灯符「種火の提灯」",
     .step = SmallSpellStep, .attack = noxa::SeedLanterns, .ends = EndOfAttacks, .next = kAttacks,
     .ticks = noxa::kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kNightfall, .role = PhaseRole::kLastSpell, .hp = 360, .time = kKeepTimer, .endSeconds = 0, .spell = 3,
     .name = "夜符「ナイトフォール」", .step = SpellStep, .attack = noxa::Nightfall, .ends = NightfallEnds,
     .enter = EnterNightfall},
    {.routine = kDefeat, .role = PhaseRole::kDefeat, .name = "defeat", .step = Run<Defeat>},
    {.routine = kBonusEntrance, .role = PhaseRole::kBonusEntrance, .name = "bonus entrance",
     .step = Run<ReturnForTheBloom>},
    {.routine = kBonus, .role = PhaseRole::kBonus, .hp = 1080, .time = 1860, .endHp = kNoHpTest, .endSeconds = 0,
     .spell = 4, .name = "開花「宵暗に咲く百花」", .step = Run<Bonus>, .enter = EnterBloom},
};
const Phase& AttackPhase() { return PhaseOf(kPhases, kAttacks); }

constexpr int kEntranceTicks = 501;
constexpr int kFirstCycles = 3;
constexpr int kTransitionTicks = 225, kTransitionInvincible = 999;
// The small spells in their first order; later ones are drawn at random.
constexpr int kSmallSpellOrder[3] = {kGate, kBells, kLanterns};
constexpr double kPostX = 400, kPostY = 150;

// ---- the entrance ----------------------------------------------------------------------

// A swirl of petals arcs out of the left of the field, then the wisp drops in from above.
void Entrance(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    noxa::BuildTimelines();
    b.x = 180;
    b.y = 200;
    b.vx = 5;
    b.vy = -5;
  }
  if (t < 150) {
    b.x += b.vx;
    b.y += b.vy;
    b.vx -= 0.05;
    b.vy += 0.1;
    if (t % 3 == 0) FadeImage(40, kImgColourBall, plat::kBlendAdd, b.x, b.y, RandAngle(), 0.5, 0.8, b.polarity);
  }
  if (t == 150) b.Stop();
  if (t == 250) {
    b.scale = 1;
    b.x = kPostX;
    b.y = -100;
    b.alpha = 255;
    b.MoveTo(90, kPostX, kPostY);
  }
  if (t == 350) BossArrives(b);
  if (t == 450) ShowCutIn(b);
  if (t == kEntranceTicks - 1) {
    StartPhase(b, AttackPhase());
    Noxa(b).cyclesBeforeSmallSpell = kFirstCycles;
    return;
  }
  b.age += 1;
}

// ---- the attack phase ------------------------------------------------------------------

// The phase's end: the small spell running is cut short on the same tick, the shots go, and
// the hand-over into the spell begins.
bool EndOfAttacks(C_BossObj& b, const Phase&) {
  if (!PhaseOver(b, AttackPhase())) return false;
  if (b.routineNo != kAttacks) EndSpell();
  CancelShots();
  HandOver(b, AttackPhase(), kAttacks, kTransitionInvincible);
  Noxa(b).intoSpell = true;
  return true;
}

void EnterNightfall(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 1.5);
  ShowCutIn(b);
}

// 225 ticks back to her post with the field cleared, then the spell.
void IntoTheSpell(C_BossObj& b) {
  if (!IntoSpellStep(b, kPostX, kPostY, kTransitionTicks, 120)) return;
  Noxa(b).intoSpell = false;
  const Phase& spell = PhaseOf(kPhases, kNightfall);
  spell.enter(b, spell);
}

void NextSmallSpell(C_BossObj& b) {
  C_NoxaObj& n = Noxa(b);
  int next = n.smallSpells < 3 ? kSmallSpellOrder[n.smallSpells] : kGate + Random(2);
  n.smallSpells += 1;
  n.cyclesSinceSmallSpell = 0;
  n.cyclesBeforeSmallSpell = Random(1) + 1;
  b.routineNo = next;
  b.age = 0;
}

void Attacks(C_BossObj& b) {
  C_NoxaObj& n = Noxa(b);
  if (n.intoSpell) {
    IntoTheSpell(b);
    return;
  }
  if (EndOfAttacks(b, AttackPhase())) return;
  int t = b.age;
  if (t == 0 && n.cycle > 0) {
    double ty = RandReal(120, 170), tx = RandReal(300, 500);  // y drawn first, as recorded
    b.EaseMove(60, tx, ty);
  }
  switch (n.cycle % 3) {
    case 0: noxa::DuskFans(b, t); break;
    case 1: noxa::TwinLanes(b, t); break;
    default: noxa::StillRings(b, t); break;
  }
  if (t < noxa::kCycleTicks - 1) {
    b.age += 1;
    return;
  }
  b.age = 0;
  n.cyclesSinceSmallSpell += 1;
  n.cycle += 1;
  if (n.cyclesSinceSmallSpell >= n.cyclesBeforeSmallSpell) NextSmallSpell(b);
}

// ---- the spell -------------------------------------------------------------------------

bool NightfallEnds(C_BossObj& b, const Phase& p) {
  if (!PhaseOver(b, p)) return false;
  EndSpell();
  CancelShots();
  ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  b.hp = 0;
  b.routineNo = kDefeat;
  b.invincible = kForever;
  b.age = 0;
  return true;
}

// ---- the end and the bonus -------------------------------------------------------------

void Defeat(C_BossObj& b) { DefeatStep(b, {AchievementId::kChapter1Cleared, AchievementId::kChapter1EverySpring}); }

BonusEntrance BloomEntrance() {
  const Phase& bonus = PhaseOf(kPhases, kBonus);
  return {kPostX, kPostY, kBonusCutIn, kTitle, bonus.spell, bonus.hp, bonus.time};
}

void ReturnForTheBloom(C_BossObj& b) { BonusEntranceStep(b, BloomEntrance()); }

void EnterBloom(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  OpenBonus(b, BloomEntrance());
}

void Bonus(C_BossObj& b) { BonusStep(b, PhaseOf(kPhases, kBonus).hp, AchievementId::kNoxaBloom, noxa::BloomFlowers); }



constexpr AchievementId kAchievements[] = {AchievementId::kChapter1Cleared, AchievementId::kChapter1EverySpring,
                                           AchievementId::kNoxaBloom};
constexpr GalleryFight kFights[] = {{.name = "Noxa"}};

// She arrives unseen and small, in the first body's place whatever the slot.
void SetUp(C_BossObj& b, int, int) {
  b.index = 0;
  b.scale = 0.5;
  b.alpha = 0;
}

// What her entrance leaves: her timelines, her full size and colour, at her post, her cut-in.
void PracticeSetUp(C_BossObj& b, const Phase&) {
  noxa::BuildTimelines();
  b.scale = 1;
  b.alpha = 255;
  b.x = kPostX;
  b.y = kPostY;
  ShowCutIn(b);
}

}  // namespace

constinit const BossDescriptor kNoxaBoss = {
    .name = "Noxa",
    .x = 400, .y = 150, .polarity = kBlack, .body = kAnimNoxa, .noContact = true,
    .portrait = kCutIn,
    .title = kTitle,
    .card = {.name = kSysNoxaName, .cutIn = kSysCutInNoxa2, .cutInFrame = 1},
    .spells = {.names = kSysNoxaSpell, .overlay = kSysNoxaSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_NoxaObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
